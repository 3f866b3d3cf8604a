#pragma once

#include "engine/scene/Routine.h"
#include "game/gui/windows/UIBaseWindow.h"

#include <array>
#include <optional>

class UIBaseButton;
class UIGridPlus;
class UILargeItemPanel;

/// For developers: opens a number of crates on paper and shows what they held in all, one tile an item; where they
/// held engine parts, the tiles are those of every part, the parts not won with 0. The context is a `Content`; nothing
/// of the game makes one.
class UICrateTest final : public UIBaseWindow
{
public:
    struct Content
    {
        /// Of the crate's item.
        int m_ID = 0;
        int m_Amount = 0;
    };

    static void Describe(Fields<UICrateTest>& fields);

    /// The parts, in the order of their tiles.
    static constexpr std::array<int, 25> kDetalIDs{3282, 3280, 3463, 3281, 3464, 3467, 3466, 3465, 3468,
                                                   3469, 3472, 3471, 3470, 3475, 3474, 3476, 3479, 3477,
                                                   3478, 3480, 3484, 3483, 3482, 3481, 3485};

private:
    void OnOpened(const Any& context) override;
    Routine OpenCrates(Content content);
    void AddRow(int itemId, int amount);

    Ref<UILargeItemPanel> m_RowTemplate;
    Ref<UIGridPlus> m_Grid;
    Ref<UIBaseButton> m_closeButton;
    std::optional<Content> m_Content;
    /// Names the rows, over the window's whole life.
    int m_Counter = 0;
};
