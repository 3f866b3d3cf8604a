#pragma once

#include "game/common/IRapidObject.h"
#include "game/economy/Tools.h"

class BaseItem;
struct RapidFinish;

/// A timer that the finish-early window calls "building", whatever is going on.
class RapidBuildObject : public IRapidObject
{
public:
    std::string TitleLabel() const override;
    std::string TimerLabel() const override;
    std::string PriceLabel() const override;
};

/// What mines, bridges, map buildings and map quarters share while a level of theirs is being built.
namespace Construction
{
inline constexpr std::string_view kStartSound = "sfx_025";

[[nodiscard]] float DurationOf(const BaseItem& level);
// Both are empty for null, as beyond the top level.
[[nodiscard]] Pay PriceOf(const BaseItem* level);
[[nodiscard]] Pay RapidPriceOf(const BaseItem* level, float remainingTime);
/// Stops at 0.
void CountDown(float& remainingTime, float seconds);
/// Tells the player in the small window of the game's own notices why something cannot be done.
void Refuse(std::string_view messageKey);
/// Tools::CheckWithdraw(), unless the object is in the wrong state, which the player is told.
bool Check(bool isRightState, const Pay& price, const Tools::ShopPurpose& purpose, Action continueAction);
/// How bridges, and map buildings and map quarters while they are built, report an early finish.
[[nodiscard]] std::function<void(const Pay& price, int boughtGold)> BridgeAccelerationReport(int itemId);
/// RapidFinish::Check(), but the player is told when the object is in the wrong state.
bool CheckRapid(const RapidFinish& finish, Action retry);
// What the price of a level buys, as the screen for missing money names it.
[[nodiscard]] Tools::ShopPurpose BuildPurpose(const BaseItem* level);
[[nodiscard]] Tools::ShopPurpose RapidPurpose(const BaseItem* level, bool isUpgrade);
/// A button that opens a window on the subject, if that still exists.
[[nodiscard]] Action WindowOpener(std::string windowName, Ref<Object> subject);
} // namespace Construction
