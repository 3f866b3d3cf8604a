#pragma once

#include "game/gui/controls/UIDataWidget.h"
#include "game/windows/fleet/engine/EngineWindowSubject.h"

class UIBaseImage;
class UIEngineWindowInstallAnimation;
class UIEngineWindowRating;
class UILabel;

/// The engine window's picture of its subject, with its description and, for an engine of the player's, its
/// modification level in marks. An installed modification flies its price into the picture.
class UIEngineWindowEngineInfo final : public UIDataWidget<EngineWindowSubject, EngineWindowSubject>
{
public:
    static void Describe(Fields<UIEngineWindowEngineInfo>& fields);

    [[nodiscard]] Ref<UILabel> DescriptionLabel() const { return m_DescriptionLabel; }
    [[nodiscard]] Ref<UIBaseImage> MainImage() const { return m_MainImage; }
    [[nodiscard]] Ref<UIEngineWindowRating> Rating() const { return m_Rating; }
    [[nodiscard]] Ref<UIEngineWindowInstallAnimation> InstallAnimation() const { return m_InstallAnimation; }

private:
    void OnDataChanging() override;
    void OnDataChanged() override;
    void OnUpgraded();

    Ref<UILabel> m_DescriptionLabel;
    Ref<UIBaseImage> m_MainImage;
    Ref<UIEngineWindowRating> m_Rating;
    Ref<UIEngineWindowInstallAnimation> m_InstallAnimation;
};
