#pragma once

#include "engine/scene/Component.h"

#include <optional>

class UIBaseButton;
class UILabel;

/// How many trains, ships and airships are at work, and how many could be. Each counter opens the depot.
class BottomEnginesPanel final : public Component
{
public:
    static void Describe(Fields<BottomEnginesPanel>& fields);

    [[nodiscard]] Ref<UIBaseButton> TrainsButton() const { return m_TrainsButton; }
    [[nodiscard]] Ref<UIBaseButton> ShipsButton() const { return m_ShipsButton; }
    [[nodiscard]] Ref<UIBaseButton> ZeppelinsButton() const { return m_ZeppelinsButton; }

    /// Where it comes to rest in its parent while it slides in, or stands once it is in.
    [[nodiscard]] std::optional<Vec3> ShownPosition() const
    {
        return m_IsShowing ? std::optional(m_ShowPosition + m_OffsetPos) : std::nullopt;
    }

    void ShowPanel();
    void HidePanel();
    /// Added to the shown position from now on.
    void UpdateShowPos(Vec3 offset);

private:
    void WhenCreated() override;
    void EachFrame() override;

    Ref<UILabel> m_TrainsLabel, m_ShipsLabel, m_ZeppelinsLabel;
    Ref<UIBaseButton> m_TrainsButton, m_ShipsButton, m_ZeppelinsButton;
    Vec3 m_ShowPosition{}, m_HidePosition{}, m_OffsetPos{};
    bool m_IsShowing = false;
    bool m_RefreshFlag = false;
};
