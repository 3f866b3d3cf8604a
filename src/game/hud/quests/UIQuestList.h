#pragma once

#include "engine/scene/Component.h"

class Quest;
class UIQuestItem;
class UIWidget;

enum class UIQuestListState
{
    Closed = 0,
    Opening = 1,
    Opened = 2,
    Closing = 3,
    Removing = 4,
    Inserting = 5
};

/// A column of quest rows, which it owns. Rows slide in and out in batches, one batch at a time.
class UIQuestList final : public Component
{
public:
    static constexpr float ANIMATION_DURATION = 0.3f;
    static constexpr float ANIMATION_DELAY = 0.1f;
    static constexpr float ANIMATION_INTERVAL = 0.05f;

    static void Describe(Fields<UIQuestList>& fields);

    Event<Ref<UIQuestList>> Opened, Closed, InsertStart, InsertComplete;

    /// From the top down.
    [[nodiscard]] const std::vector<Ref<UIQuestItem>>& Items() const { return m_Items; }
    [[nodiscard]] UIQuestListState State() const { return m_State; }
    /// The pitch of the rows.
    [[nodiscard]] float ItemsInterval() const
    {
        return m_ActualItemsInterval != 0 ? m_ActualItemsInterval : m_ItemsInterval;
    }

    /// The quests to show from the next frame on.
    void Display(const std::vector<Ref<Quest>>& quests);
    /// False, and nothing happens, unless it is closed.
    bool Open();
    /// False, and nothing happens, unless it is open.
    bool Close();
    /// Where the widgets of its first row are drawn, or would be while it has none, in the world of the interface.
    [[nodiscard]] std::vector<std::pair<Ref<UIWidget>, Affine>> FirstRowWidgets() const;
    /// Shows or hides the text of every row.
    void ShowQuestInfo(bool show);

    /// Takes the smaller pitch when `clipHeight` is short.
    void UpdateItemInterval(float clipHeight, float scale = 1);
    void SetQuestIntervalToDefault() { m_ActualItemsInterval = m_ItemsInterval; }
    /// Of rows made from now on.
    void SetItemScale(float scale) { m_ItemScale = scale; }

private:
    void EachFrame() override;
    void ProcessRemovals();
    void ProcessInsertions();
    Routine SlideOut(std::vector<Ref<UIQuestItem>> rows);
    void SettleAfter(float seconds, UIQuestListState state, Event<Ref<UIQuestList>>& event);
    UIQuestItem& CreateQuestItem(Ref<Quest> quest);
    void DestroyRows(const std::vector<Ref<UIQuestItem>>& rows);
    void PlaceRows();
    [[nodiscard]] Vec3 Slot(std::size_t index) const;

    Ref<UIQuestItem> m_ItemPrefab;
    float m_ItemsInterval = 145;
    float m_minItemsInterval = 130;
    float m_ActualItemsInterval = 0;
    float m_ItemScale = 1;
    UIQuestListState m_State = UIQuestListState::Opened;
    std::vector<Ref<UIQuestItem>> m_Items, m_PendingRemoveQuestItems;
    std::vector<Ref<Quest>> m_PendingInsertQuests;
    bool m_ShowInfo = true;
};
