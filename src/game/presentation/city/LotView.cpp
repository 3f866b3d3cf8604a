/*
 * Holds the picture and shield of a lot and puts both back to a neutral look for reuse. A tap
 * reaches the subclass's OnClick by two ways, the lot's own message and the shield's event. The
 * shield's shift is not stored but read back from its anchor's position, measured from the home
 * noted at creation.
 */
#include "game/presentation/city/LotView.h"

#include "engine/scene/Fields.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/quests/guide/BaseGuide.h"
#include "toolkit/sprites/SpriteCollection.h"

void LotView::Describe(Fields<LotView>& fields)
{
    fields.Required("m_shieldPosition", &LotView::m_shieldPosition);
    fields.Message("OnClick", &LotView::OnClick);
}
REGISTER_CLASS(LotView);

void LotView::WhenCreated()
{
    // Noted before anything shifts the anchor, since each later shift is counted from here.
    m_shieldHome = m_shieldPosition->LocalPosition();
    m_Shield = MapShield::Create(*m_shieldPosition);
    if (m_Shield)
        m_Shield->OnShieldClick.Add(this, &LotView::OnClick);
}

void LotView::ShowPicture(UITexturePlus& texture, std::string_view pictureName)
{
    texture.SetTextureName(
        pictureName.empty() ? ""
                            : fmt::format("Textures/Quarters/{}/{}", SpriteCollection::CurrentPlatform(), pictureName));
}

Vec2 LotView::ShieldShift() const
{
    return Vec2(m_shieldPosition->LocalPosition() - m_shieldHome);
}

void LotView::SetShieldShift(Vec2 shift)
{
    if (shift == ShieldShift())
        return;
    // The shift is added to the home and not to the present place, so repeated calls do not add
    // up. The depth stays the template's.
    m_shieldPosition->SetLocalPosition(m_shieldHome + Vec3(shift, 0));
    if (m_Shield)
        m_Shield->SitOnAnchor();
}

void LotView::ClearLook()
{
    // Ends any shift left by the town's layout, which would otherwise pass to the next user.
    SetShieldShift({});
    ShowPicture(*m_Picture, {});
    OnHover(false);
    if (m_Shield)
        m_Shield->SetState(ShieldState::Hiden);
    if (const auto guide = GetComponent<BaseGuide>())
        guide->HideGuide();
}

Ref<BaseGuide> LotView::ShowGuide(float time)
{
    return BaseGuide::ShowOn(*this, time);
}

void LotView::OnHover(bool hover)
{
    // Only the colour changes. The alpha is carried over, so hovering does not undo a fade.
    m_Picture->SetTextureColor((hover ? MapLook::HoverColor() : Colors::kWhite).WithAlpha(m_Picture->TextureColor().a));
}
