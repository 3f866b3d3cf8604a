/*
 * Reports the outcome of a dismantling: the item that is gone, two messages and a row of reward
 * entries. OnOpened checks the context, copies the result into the window and then calls
 * ShowReward, which reads that copy and not the context, so the copy has to come first. Both
 * buttons do nothing but close the window, and the reward is only displayed here, not granted.
 */
#include "game/windows/fleet/services/UIDismantleWindow.h"

#include "game/common/ids/TextureIds.h"
#include "game/content/DynamicContentProvider.h"
#include "game/economy/items/FleetItems.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceWidget.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/windows/fleet/UIDismantleWindowContext.h"

void UIDismantleWindow::Describe(Fields<UIDismantleWindow>& fields)
{
    fields.Required("m_WindowCaption", &UIDismantleWindow::m_WindowCaption);
    fields.Required("m_Message1Label", &UIDismantleWindow::m_Message1Label);
    fields.Required("m_Message2Label", &UIDismantleWindow::m_Message2Label);
    fields.Required("m_MainImage", &UIDismantleWindow::m_MainImage);
    fields.Required("m_CloseButton", &UIDismantleWindow::m_CloseButton);
    fields.Required("m_ActionButton", &UIDismantleWindow::m_ActionButton);
    fields.Required("m_RewardContainer", &UIDismantleWindow::m_RewardContainer);
}
REGISTER_CLASS(UIDismantleWindow);

void UIDismantleWindow::OnOpened(const Any& context)
{
    CloseOnTap(this, {m_CloseButton, m_ActionButton});
    const auto* shown = context.As<UIDismantleWindowContext>();
    // The later lines dereference the dismantled item for its name and picture, so a missing
    // context or a result without an item closes the window before any text is set.
    if (!shown || !shown->m_DismantleResult.m_DismantledItem)
        return Close();
    m_DismantleResult = shown->m_DismantleResult;
    const DeviceItem& item = *m_DismantleResult.m_DismantledItem;
    ShowTextKey(m_WindowCaption, "dismantle_window_caption");
    ShowTextKey(m_Message1Label, "dismantle_window_message1", item.Name());
    ShowTextKey(m_Message2Label, "dismantle_window_message2");
    m_ActionButton->SetCaption(LocMan::GetStr("take_reward_button_label"));
    // The item's own id serves as its texture id, as it does for the reward items below.
    m_MainImage->SetTextureId(item.m_itemId);
    ShowReward();
}

void UIDismantleWindow::ShowReward()
{
    const Pay& reward = m_DismantleResult.m_ResultReward;
    // Silver, gold, then the items in the reward's order, each by its picture and what it came to.
    std::vector<std::pair<int, std::string>> entries;
    // An amount of zero adds no entry. A reward of 500 silver, no gold and two of one item gives
    // two entries: silver with the text for 500, then the item with "x2".
    if (reward.m_GameMoney > 0)
        entries.emplace_back(TextureIds::kSilver, ToText(reward.m_GameMoney));
    if (reward.m_RealMoney > 0)
        entries.emplace_back(TextureIds::kGold, ToText(reward.m_RealMoney));
    for (const ItemPrice& part : reward.m_Items)
        entries.emplace_back(part.m_ItemId, Format("x{0}", part.m_Amount));
    const Ref<SceneObject> original = DynamicContentProvider::Load<SceneObject>("Prefabs/GUI/Dismantle/Reward Item");
    // Each pair becomes one copy of the prefab's widget, with the texture id first and the text
    // second.
    RebuildChildren(m_RewardContainer->GetSceneObject(), original->GetComponent<UIResourceWidget>(), entries,
                    [](UIResourceWidget& entry, const auto& shown) { entry.Display(shown.first, shown.second); });
}

void UIDismantleWindow::PlaySoundOnOpen()
{
    SoundManager::Instance()->PlaySound("sfx_001");
}
