/*
 * Shared steps for window code: closing on a tap, showing text on labels and captions, and
 * finishing the copies that RebuildChildren() makes.
 */
#include "game/gui/windows/WindowKit.h"

#include "game/gui/controls/display/UILocalizeLabel.h"
#include "game/quests/guide/ActionQueue.h"
#include "toolkit/widgets/layout/UIGrid.h"

void CloseOnTap(UIBaseWindow* window, std::initializer_list<Ref<UIBaseButton>> buttons)
{
    for (const Ref<UIBaseButton>& button : buttons)
        OnTap(window, button, &UIBaseWindow::Close);
}

void CancelGuideAndCloseOnTap(UIBaseWindow* window, Ref<UIBaseButton> button)
{
    OnTap(window, button, [window] {
        ActionQueue::CancelActionQueue();
        window->Close();
    });
}

void ShowText(Ref<UILabel> label, std::string_view text)
{
    if (!label)
        return;
    // Switched off before the text is set, so that the key's text does not take its place.
    if (const Ref<UILocalizeLabel> key = label->GetComponent<UILocalizeLabel>())
        key->SetEnabled(false);
    label->SetText(text);
}

void ShowText(Ref<UIWindowCaption> caption, std::string_view text)
{
    if (caption)
        caption->SetText(text);
}

// Index 7 is named "007", so "009" comes before "010" as text; the order holds up to 999, as
// "1000" sorts before "999". The child must already have a parent, whose layer it takes.
void detail::ShowAsChild(SceneObject& child, int index)
{
    // Lists and some grids sort by name, as text.
    child.SetName(Format("{0:D3}", index));
    child.SetLayerRecursively(child.Parent()->Layer());
    child.SetLocalXY({0, 0});
    // The original may be a switched-off object, and its copy would stay hidden.
    child.SetActive(true);
}

void detail::LayOut(SceneObject& container)
{
    if (const Ref<CellGrid> grid = container.GetComponent<CellGrid>())
        grid->Reposition();
}
