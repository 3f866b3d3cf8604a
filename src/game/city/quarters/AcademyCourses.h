#pragma once

#include "base/Object.h"
#include "game/common/OptionalOut.h"
#include "game/common/Pay.h"

#include <vector>

class AdministratorItem;
class BaseQuarterLogic;
class ContractItem;
class ItemDrop;

/// What the academy teaches: retraining one administrator of a kind for one of another ordinary kind, drawn at
/// random, or training experts of a kind for the course that consumes it. Each costs its course's own start price.
namespace AcademyCourses
{
struct Course
{
    Ref<BaseQuarterLogic> academy;
    const ContractItem* contract = nullptr;
    /// The administrator item to retrain, or whose experts to train.
    int kind = 0;
    bool experts = false;
};

/// The kinds that run mines, as opposed to the experts, by sort index.
[[nodiscard]] std::vector<const AdministratorItem*> OrdinaryKinds();
[[nodiscard]] Pay PriceOf(const Course& course);
/// All but the price: a course and a kind, and for retraining the administrator himself and another trade to draw.
[[nodiscard]] bool CanBegin(const Course& course);
/// As CanBegin (InvalidState if not), and the player holds the price.
bool Check(const Course& course, OptionalOut<GameError> error = nullptr);
/// Checks again, takes the price (and the administrator to retrain) and hands over what the course gives, which it
/// answers, collected, for the window to show. Null when refused, or when an experts' course gives nothing.
Ptr<ItemDrop> Begin(const Course& course);
} // namespace AcademyCourses
