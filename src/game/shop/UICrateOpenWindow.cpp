/*
 * Reveals the contents of opened crates, one crate at a time. OnOpened copies the rewards from the
 * context, loads the crate's picture, and lets UpdateRewards show the first crate and take it off
 * the list. In the normal mode the rewards start sealed: the open button plays the fades, and the
 * end of a fade swaps that button for the collect button. In instant mode they are shown at once.
 * Collecting sends the items flying and moves on to the next crate, or closes the window after the
 * last.
 */
#include "game/shop/UICrateOpenWindow.h"

#include "engine/render/Texture.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/CrateItem.h"
#include "game/gui/UiUtility.h"
#include "game/gui/items/UIItemView.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/pictures/ImageManager.h"
#include "toolkit/tweens/UITweener.h"
#include "toolkit/widgets/UITexture.h"
#include "toolkit/widgets/layout/UIGrid.h"

void UICrateOpenWindow::Describe(Fields<UICrateOpenWindow>& fields)
{
    fields.Required("m_rewardItemGrid", &UICrateOpenWindow::m_rewardItemGrid);
    fields.Required("m_closeWindow", &UICrateOpenWindow::m_closeWindow);
    fields.Required("m_openButton", &UICrateOpenWindow::m_openButton);
    fields.Required("m_collectButton", &UICrateOpenWindow::m_collectButton);
    fields.Required("m_crateImage", &UICrateOpenWindow::m_crateImage);
    fields.Required("m_WindowCaption", &UICrateOpenWindow::m_WindowCaption);
    fields.Required("m_SealedViewTemplate", &UICrateOpenWindow::m_SealedViewTemplate);
    fields.Required("m_InstantViewTemplate", &UICrateOpenWindow::m_InstantViewTemplate);
    fields.Required("m_CounterObject", &UICrateOpenWindow::m_CounterObject);
    fields.Required("m_CounterLabel", &UICrateOpenWindow::m_CounterLabel);
    fields.Optional("m_ResizebleBackground", &UICrateOpenWindow::m_ResizebleBackground);
    fields.Optional("m_ResizebleBackgroundScales", &UICrateOpenWindow::m_ResizebleBackgroundScales);
}
REGISTER_CLASS(UICrateOpenWindow);

bool UICrateOpenWindow::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int)
{
    // Ties the identifiers of the test hook to the two buttons; the last argument is not used.
    return TestHook::Send(componentIdentifier, eventIdentifier,
                          {{ComponentId::ButtonCollect, m_collectButton}, {ComponentId::ButtonOpen, m_openButton}});
}

Ref<SceneObject> UICrateOpenWindow::LocateWidget(std::string_view tag)
{
    return WidgetByTag(tag, {{"CLOSE", m_closeWindow}, {"OPEN", m_openButton}, {"COLLECT", m_collectButton}});
}

void UICrateOpenWindow::OnOpened(const Any& context)
{
    // A context of another type leaves the window data as it is. If that holds no rewards, the
    // check below closes the window.
    if (context.Is<CrateOpenWindowData>())
        m_windowData = context.Get<CrateOpenWindowData>();
    // UpdateRewards reads the first crate without checking, so an empty list must stop here.
    if (m_windowData.allRewards.empty())
        return Close();
    OnTap(this, m_closeWindow, &UICrateOpenWindow::OnCloseWindowClick);
    OnTap(this, m_collectButton, &UICrateOpenWindow::OnCloseWindowClick);
    OnTap(this, m_openButton, &UICrateOpenWindow::PlayAnim);
    // Must run before UpdateRewards, because the sealed views take the crate's texture when they
    // are created.
    UpdateCrateInfo();
    UpdateRewards();
}

void UICrateOpenWindow::WhenDestroyed()
{
    // Gives back the texture that UpdateCrateInfo took from the ImageManager.
    ImageManager::Instance().ReleaseTexture(m_crateTexture);
}

void UICrateOpenWindow::UpdateCrateInfo()
{
    const CrateItem* crate = m_windowData.crate;
    // The crate may be missing: no texture is then fetched, and the caption falls back to a
    // general text.
    if (crate)
        m_crateTexture = ImageManager::Instance().GetTexture(crate->m_itemId, TextureType::_256);
    m_crateImage->SetMainTexture(m_crateTexture);
    ShowText(m_WindowCaption, crate ? crate->Name() : LocMan::GetStr("crate_window_caption"));
}

// Shows the first crate in allRewards and then removes it, so between calls the list holds only
// the crates still to come. It must not be called with an empty list.
void UICrateOpenWindow::UpdateRewards()
{
    auto& crates = m_windowData.allRewards;
    // Counted before the removal, so the crate on show is included. Three crates show 3, then 2,
    // and for the last one the counter is hidden.
    m_CounterObject->SetActive(crates.size() > 1);
    ShowText(m_CounterLabel, ToText(static_cast<int>(crates.size())));

    m_rewardItemGrid->GetSceneObject().DestroyChildren();
    m_itemViewList.clear();
    for (const ItemPrice& reward : crates.front())
        AddView(reward);
    // Only after the loop, which reads from this element.
    crates.erase(crates.begin());
    m_rewardItemGrid->Reposition();

    // The scale is chosen by the number of views, and the last one serves all larger numbers: with
    // four scales, two views take index 2 and six views take index 3. The list must not be empty,
    // as its size minus one would wrap round.
    if (m_ResizebleBackground && !m_ResizebleBackgroundScales.empty())
        m_ResizebleBackground->SetLocalScale(
            m_ResizebleBackgroundScales[std::min(m_itemViewList.size(), m_ResizebleBackgroundScales.size() - 1)]);
    SetRevealed(m_windowData.isInstantMode);
}

void UICrateOpenWindow::AddView(const ItemPrice& reward)
{
    // Rewards whose item is unknown get no view, so there can be fewer views than rewards. It also
    // means that the item of a listed view is never null.
    const BaseItem* item = FindItem(reward.m_ItemId);
    if (!item)
        return;
    const bool isSealed = !m_windowData.isInstantMode;
    // The reference is to the view itself and not to its place in the list, so it stays valid when
    // the list grows.
    UIItemView& view = *m_itemViewList.emplace_back(
        Instantiate(isSealed ? m_SealedViewTemplate : m_InstantViewTemplate, m_rewardItemGrid->GetSceneObject()));
    // The amount is shown only from 2 upwards; a single item has no number.
    view.Init(item->Name(), item->m_itemId, reward.m_Amount > 1 ? ToText(reward.m_Amount) : "");
    view.Item = item;
    view.Amount = reward.m_Amount;
    view.SetBackgroundType(item->m_InventoryBack == ItemInventoryBack::Gold ? UIItemView::BackgroundType::Gold
                                                                            : UIItemView::BackgroundType::Default);
    if (!isSealed)
        return;
    // The sealed template must contain a "CrateImage" with a UITexture and, somewhere within it, a
    // TweenAlpha.
    view.GetSceneObject().FindDescendant("CrateImage")->GetComponent<UITexture>()->SetMainTexture(m_crateTexture);
    // Each sealed view reports the end of its own fade. The first one brings up the collect
    // button, and the others set the same state again.
    view.GetComponentInChildren<TweenAlpha>()->OnFinished.Add(this, [this] { SetRevealed(true); });
}

// Exactly one of the two buttons is active at a time.
void UICrateOpenWindow::SetRevealed(bool revealed)
{
    m_collectButton->SetActive(revealed);
    m_openButton->SetActive(!revealed);
}

void UICrateOpenWindow::PlayAnim()
{
    // Starts the fades of all views together; the buttons change only when a fade ends.
    for (const Ref<TweenAlpha>& fade : m_rewardItemGrid->GetComponentsInChildren<TweenAlpha>())
        fade->Play();
}

// Serves both the close and the collect button, so closing also moves on to the next crate while
// some are left.
void UICrateOpenWindow::OnCloseWindowClick()
{
    // The animations start before UpdateRewards, which destroys these views and clears the list.
    // They use the full amount, also where the view shows no number.
    for (const Ref<UIItemView>& view : m_itemViewList)
        UiUtility::ShowFlyAnimationForItem(UiUtility::TopLayerPosition(view->EmitObject()), view->Amount,
                                           view->Item->m_itemId);
    if (m_windowData.allRewards.empty())
        Close();
    else
        UpdateRewards();
}
