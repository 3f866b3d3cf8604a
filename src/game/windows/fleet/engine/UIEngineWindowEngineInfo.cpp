/*
 * Fills the picture, description and level marks of the window's subject. New data sets everything
 * at once without animation, while an upgrade of the same engine goes through OnUpgraded, which
 * animates the marks and leaves text and image alone. The UpgradeEvent handler moves from the old
 * engine to the new one in OnDataChanging and OnDataChanged.
 */
#include "game/windows/fleet/engine/UIEngineWindowEngineInfo.h"

#include "game/fleet/units/TransportEngine.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/fleet/cards/UIEngineWindowRating.h"
#include "game/windows/fleet/engine/UIEngineWindowInstallAnimation.h"
#include "toolkit/tweens/UITweener.h"

namespace
{
bool IsGoldBacked(const TransportEngine& engine)
{
    return engine.ItemData()->m_InventoryBack == ItemInventoryBack::Gold;
}
} // namespace

void UIEngineWindowEngineInfo::Describe(Fields<UIEngineWindowEngineInfo>& fields)
{
    fields.Required("m_DescriptionLabel", &UIEngineWindowEngineInfo::m_DescriptionLabel);
    fields.Required("m_MainImage", &UIEngineWindowEngineInfo::m_MainImage);
    fields.Required("m_Rating", &UIEngineWindowEngineInfo::m_Rating);
    fields.Required("m_InstallAnimation", &UIEngineWindowEngineInfo::m_InstallAnimation);
}
REGISTER_CLASS(UIEngineWindowEngineInfo);

void UIEngineWindowEngineInfo::OnDataChanging()
{
    if (const Ref<TransportEngine>& engine = Data().engine)
        engine->Modification().UpgradeEvent.RemoveAll(this);
}

void UIEngineWindowEngineInfo::OnDataChanged()
{
    const EngineWindowSubject& subject = Data();
    const Ref<TransportEngine>& engine = subject.engine;
    if (engine)
        engine->Modification().UpgradeEvent.Add(this, &UIEngineWindowEngineInfo::OnUpgraded);
    // May be null; the description is then blank and the image id 0.
    const DeviceItem* item = subject.Item();
    ShowText(m_DescriptionLabel, item ? item->Description() : "");
    m_MainImage->SetTextureId(item ? item->m_itemId : 0);
    // A subject without an engine gets 0 of 0 marks. The three fields are set before Refresh so
    // that it draws them together.
    m_Rating->Value = engine ? engine->Modification().Level() : 0;
    m_Rating->MaxValue = engine ? engine->Modification().MaxLevel() : 0;
    m_Rating->DisplayGoldSprites = engine && IsGoldBacked(*engine);
    m_Rating->Refresh();
}

void UIEngineWindowEngineInfo::OnUpgraded()
{
    const Ref<TransportEngine>& engine = Data().engine;
    if (!engine)
        return;
    m_Rating->SetValueWithAnimation(engine->Modification().Level(), engine->Modification().MaxLevel(),
                                    IsGoldBacked(*engine));
    // The animation info is cached anew for each upgrade, before the animation plays.
    m_InstallAnimation->CacheAnimationInfo();
    m_InstallAnimation->PlayAnimation();
    RestartTweens(m_MainImage->GetSceneObject());
}
