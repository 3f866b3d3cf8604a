/*
 * Slides a list of quests between two positions and keeps its rows in step with the quest manager.
 * Open, Close and ToggleOpen all go through SetOpened, which moves the drawer, swaps the handles
 * and tells the listeners. The rows are handled apart from that: Refresh rebuilds them when the
 * game has started and after every change of the actual quests, whether the drawer is open or not.
 */
#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/content/DynamicContentProvider.h"
#include "game/core/GameManager.h"
#include "game/core/TweenerExtentions.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/controls/scrolling/UICustomDraggablePanel.h"
#include "game/gui/windows/WindowKit.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/windows/UIQuestHudPanel.h"

/// A drawer with all actual quests: a plainer choice than UIQuestPanel for a layout with little room.
class QuestPanel final : public Component
{
public:
    static void Describe(Fields<QuestPanel>& fields)
    {
        fields.Optional("m_OpenPosition", &QuestPanel::m_OpenPosition);
        fields.Optional("m_ClosePosition", &QuestPanel::m_ClosePosition);
        fields.Optional("m_OpenSlideButton", &QuestPanel::m_OpenSlideButton);
        fields.Optional("m_CloseSlideButton", &QuestPanel::m_CloseSlideButton);
        fields.Optional("m_QuestWarningIcon", &QuestPanel::m_QuestWarningIcon);
        fields.Optional("m_OpenArrowSprite", &QuestPanel::m_OpenArrowSprite);
        fields.Optional("m_CloseArrowSprite", &QuestPanel::m_CloseArrowSprite);
        // The one required field, because Refresh uses the list without checking it.
        fields.Required("m_QuestList", &QuestPanel::m_QuestList);
        fields.Message("ToggleOpen", &QuestPanel::ToggleOpen);
        fields.Message("Open", &QuestPanel::Open);
        fields.Message("Close", &QuestPanel::Close);
    }

    Event<Ref<QuestPanel>, bool> OpenedChanged;

    [[nodiscard]] bool IsOpened() const { return m_IsOpened; }
    void ToggleOpen() { SetOpened(!m_IsOpened); }
    void Open() { SetOpened(true); }
    void Close() { SetOpened(false); }

    void Refresh()
    {
        const auto& quests = QuestManager::Instance()->ActualQuests();
        RebuildChildren(m_QuestList->GetSceneObject(),
                        DynamicContentProvider::Load<UIQuestHudPanelItem>(UIQuestHudPanelItem::kTemplate), quests,
                        &UIQuestHudPanelItem::SetQuest);
        ShowPart(m_QuestWarningIcon, false);
        // The draggable area grows with the list while its width is kept: five quests with cells
        // 80 high make it 400 high.
        if (const auto area = GetComponentInChildren<UICustomDraggablePanel>())
            area->SetSize({area->Size().x, m_QuestList->cellHeight * static_cast<float>(CountOf(quests))});
    }

private:
    void WhenCreated() override
    {
        // Placed directly, without a slide, to match m_IsOpened, which starts as false.
        GetSceneObject().SetLocalPosition(m_ClosePosition);
        ShowHandles();
        // The quest manager is first used when Started fires, so the drawer has no rows from
        // Refresh before then.
        GameManager::Instance()->Started.Add(this, [this] {
            QuestManager::Instance()->ActualQuestsChanged.Add(this, &QuestPanel::Refresh);
            Refresh();
        });
    }
    void SetOpened(bool opened)
    {
        // The exchange stores the new state and compares the old one, so a second Open in a row
        // moves nothing and raises no event. ShowHandles and the listeners of OpenedChanged
        // already read the new state, and the event does not wait for the slide to finish.
        if (std::exchange(m_IsOpened, opened) == opened)
            return;
        TweenerExtentions::SavedDOLocalMove(this, opened ? m_OpenPosition : m_ClosePosition, 0.5f);
        ShowHandles();
        OpenedChanged(this, opened);
    }
    void ShowHandles()
    {
        ShowPart(m_OpenSlideButton, !m_IsOpened);
        ShowPart(m_OpenArrowSprite, !m_IsOpened);
        ShowPart(m_CloseSlideButton, m_IsOpened);
        ShowPart(m_CloseArrowSprite, m_IsOpened);
    }

    Vec3 m_OpenPosition{}, m_ClosePosition{};
    Ref<UIGridPlus> m_QuestList;
    Ref<SceneObject> m_OpenSlideButton, m_CloseSlideButton, m_QuestWarningIcon, m_OpenArrowSprite, m_CloseArrowSprite;
    bool m_IsOpened = false;
};
REGISTER_CLASS(QuestPanel);
