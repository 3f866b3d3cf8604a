/*
 * Shows a short text in a bubble, then fades it out and switches it off. Init() fades out the
 * bubble shown before, makes itself the current one and starts a delayed fade, which Hide()
 * replaces with a quicker one. Both go through FadeOut(), so a bubble has one running tween.
 */
#include "game/gui/items/UIResourceInfo.h"

#include "base/Statics.h"
#include "engine/scene/Fields.h"
#include "game/economy/ItemManager.h"
#include "game/gui/controls/display/UIResizer.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIPanel.h"

namespace
{
constexpr float kFadeSeconds = 1;
constexpr float kHideSeconds = 0.5f;

Ref<UIResourceInfo>& Current()
{
    return Static<Ref<UIResourceInfo>>();
}
} // namespace

void UIResourceInfo::Describe(Fields<UIResourceInfo>& fields)
{
    fields.Required("label", &UIResourceInfo::m_Label);
    fields.Required("container", &UIResourceInfo::m_Container);
    fields.Optional("resizers", &UIResourceInfo::m_Resizers);
}
REGISTER_CLASS(UIResourceInfo);

Ref<UIResourceInfo> UIResourceInfo::ResourceInfo()
{
    return Current();
}

void UIResourceInfo::HideCurrent()
{
    if (Current())
        Current()->Hide();
}

void UIResourceInfo::Init(std::string_view text)
{
    if (Current() != this)
        HideCurrent();
    Current() = this;

    m_Label->SetText(text);
    for (const Ref<UIResizer>& resizer : m_Resizers)
        resizer->UpdateSize();
    m_Container->SetAlpha(1);
    // Has to come before SetActive(true): that may run WhenCreated(), which hides the bubble
    // unless a fade is already playing. With 3 s of delay and 1 s of fading, the bubble is gone
    // after about 4 s.
    FadeOut(kFadeSeconds).SetDelay(kStaySeconds);
    SetActive(true);
}

void UIResourceInfo::Init(int itemId)
{
    if (const BaseItem* item = FindItem(itemId))
        Init(item->Name());
}

void UIResourceInfo::Hide()
{
    FadeOut(kHideSeconds);
}

void UIResourceInfo::WhenCreated()
{
    // A bubble that its layout leaves switched off is created by its first Init().
    if (m_Fade.IsPlaying())
        return;
    m_Container->SetAlpha(0);
    SetActive(false);
}

Tween UIResourceInfo::FadeOut(float seconds)
{
    // Otherwise the old tween and the new one would both drive the alpha.
    m_Fade.Kill();
    m_Fade = Tweens::Property(m_Container, &UIPanel::Alpha, &UIPanel::SetAlpha, 0, seconds);
    return m_Fade.OnComplete(this, [this] { SetActive(false); });
}
