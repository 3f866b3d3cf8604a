#pragma once

#include "engine/scene/Component.h"

class TransportItem;
class UIBaseImage;
class UIEngineWindowRating;
class UILabel;
struct PlayerProfileTransportInfo;

/// The engines of one item and modification level in a player's profile: picture, name, number and stars. The row's
/// name is its key in the grid, so that trains come before ships and airships, the better engines first.
class UIPlayerProfileTransportItem final : public Component
{
public:
    static void Describe(Fields<UIPlayerProfileTransportItem>& fields);

    void Initialize(const PlayerProfileTransportInfo& info);
    /// The kind of transport, then the higher sort index, the id and the higher level.
    [[nodiscard]] static std::string BuildName(const PlayerProfileTransportInfo& info, const TransportItem& item);

    [[nodiscard]] Ref<UILabel> NameLabel() const { return m_NameLabel; }
    [[nodiscard]] Ref<UIBaseImage> TransportIcon() const { return m_TransportIcon; }
    [[nodiscard]] Ref<UILabel> AmountLabel() const { return m_AmountLabel; }
    [[nodiscard]] Ref<UIEngineWindowRating> Rating() const { return m_Rating; }

private:
    Ref<UILabel> m_NameLabel, m_AmountLabel;
    Ref<UIBaseImage> m_TransportIcon;
    Ref<UIEngineWindowRating> m_Rating;
};
