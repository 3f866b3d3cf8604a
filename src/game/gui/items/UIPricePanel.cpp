/*
 * Shows a price as a row of icon and amount lines in a grid. Display gets the line template, fills
 * one line for each part of the price, colours the lines that the player cannot pay, lets the grid
 * place them, and last spreads them to fit the length of their amounts. Lines stay in the grid
 * between calls and are filled again, so whatever one price changes on a line must be reset for
 * the next.
 */
#include "game/gui/items/UIPricePanel.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/common/ids/TextureIds.h"
#include "game/content/DynamicContentProvider.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/UIBaseImagePlus.h"
#include "toolkit/widgets/UILabel.h"

namespace
{
constexpr std::string_view kLinePath = "Prefabs/GUI/Windows/GridItems/PricePanelItem";

// Lines are found by their icon's id, so lacking silver is first turned into an entry with the
// silver texture's id. With 50 silver missing, the list gains {kSilver, 50} and the silver line is
// marked like an item's.
void MarkLack(const std::vector<Ref<UIPricePanelItem>>& lines, const Pay& price)
{
    Pay lack = Tools::GetWithdrawLack(price);
    if (lack.m_GameMoney > 0)
        lack.m_Items.push_back({TextureIds::kSilver, lack.m_GameMoney});
    // An item can be lacking and yet have no line, since CreateLines leaves out unknown items.
    for (const ItemPrice& missing : lack.m_Items)
        if (const Ref<UIPricePanelItem> line = FindBy(lines, &UIPricePanelItem::IconID, missing.m_ItemId))
            line->SetLackColor(true);
}
} // namespace

void UIPricePanelItem::Describe(Fields<UIPricePanelItem>& fields)
{
    fields.Required("m_resourceIcon", &UIPricePanelItem::m_resourceIcon);
    fields.Required("m_resourceLabel", &UIPricePanelItem::m_resourceLabel);
    fields.Optional("m_LackColor", &UIPricePanelItem::m_LackColor);
    fields.Optional("m_BaseColor", &UIPricePanelItem::m_BaseColor);
}
REGISTER_CLASS(UIPricePanelItem);

int UIPricePanelItem::IconID() const
{
    return m_resourceIcon->TextureId();
}

void UIPricePanelItem::SetIconID(int textureId)
{
    m_resourceIcon->SetTextureId(textureId);
}

const std::string& UIPricePanelItem::Amount() const
{
    return m_resourceLabel->Text();
}

void UIPricePanelItem::SetAmount(std::string_view text)
{
    m_resourceLabel->SetText(text);
}

const Color& UIPricePanelItem::GetColor() const
{
    return m_resourceLabel->GetColor();
}

void UIPricePanelItem::SetColor(const Color& color)
{
    m_resourceLabel->SetColor(color);
}

void UIPricePanel::Describe(Fields<UIPricePanel>& fields)
{
    fields.Optional("m_allignedGrid", &UIPricePanel::m_allignedGrid);
    fields.Optional("m_textCharWidth", &UIPricePanel::m_textCharWidth);
}
REGISTER_CLASS(UIPricePanel);

void UIPricePanel::Display(const Pay& price, bool checkLack)
{
    if (!m_allignedGrid)
        return Log::Error("{0}: No grid specified to instance items", GetSceneObject().Name());
    const Ptr<UIPricePanelItem> original = LoadLineTemplate();
    // Without a template the grid is emptied, so that the price shown before does not stay.
    if (!original)
        return m_allignedGrid->GetSceneObject().DestroyChildren();
    const Lines lines = CreateLines(price, original);
    if (checkLack)
        MarkLack(lines, price);
    // Must come before MakeRoomForAmounts, which adds to the positions that the grid sets here.
    m_allignedGrid->Reposition();
    MakeRoomForAmounts(lines);
}

Ptr<UIPricePanelItem> UIPricePanel::LoadLineTemplate()
{
    // Only a successful load is kept: after a failure this stays empty, and the next Display tries
    // and logs again.
    if (m_LineTemplate)
        return Ptr<UIPricePanelItem>(m_LineTemplate);
    const Ptr<Object> asset = DynamicContentProvider::Load(kLinePath);
    const Ptr<UIPricePanelItem> line = Assets::Cast<UIPricePanelItem>(asset);
    // Tells a prefab that is not there from one without the expected component.
    if (!asset)
        Log::Error("{0}: Could not find prefab \"{1}\"!", GetSceneObject().Name(), kLinePath);
    else if (!line)
        Log::Error("{0}: Wrong prefab!", GetSceneObject().Name());
    m_LineTemplate = line;
    return line;
}

UIPricePanel::Lines UIPricePanel::CreateLines(const Pay& price, Ref<UIPricePanelItem> original)
{
    // The lines of the prices before are filled again rather than made anew, and those left over wait hidden, as a
    // pooled card shows price after price.
    SceneObject& grid = m_allignedGrid->GetSceneObject();
    Lines spare;
    for (const Ref<SceneObject>& child : grid.Children())
    {
        // A child that is being destroyed can still be listed, and must not be filled again.
        if (child->IsDying())
            continue;
        if (const Ref<UIPricePanelItem> line = child->GetComponent<UIPricePanelItem>())
            spare.push_back(line);
        else
            child->Destroy();
    }
    Lines lines;
    // The grid orders them by name.
    const auto add = [&](std::string name, int textureId, int amount) {
        // The number of lines made so far is the index of the next spare one. With two spare and
        // three parts, the first two are reused and the third is instantiated.
        const Ref<UIPricePanelItem> line =
            lines.emplace_back(lines.size() < spare.size() ? spare[lines.size()] : Instantiate(original, grid));
        // A reused line may have been hidden as surplus or coloured as lacking, so both are undone
        // here.
        line->GetSceneObject().SetActive(true);
        line->SetColor(original->GetColor());
        line->GetSceneObject().SetName(std::move(name));
        line->GetSceneObject().SetLayerRecursively(GetSceneObject().Layer());
        line->SetIconID(textureId);
        line->SetAmount(ToText(amount));
    };
    if (price.m_GameMoney > 0)
        add("000_Silver", TextureIds::kSilver, price.m_GameMoney);
    if (price.m_RealMoney > 0)
        add("111_Gold", TextureIds::kGold, price.m_RealMoney);
    // The name sorts items behind the money, then by kind and id: kind 7 with id 42 becomes
    // "222_007_000042". The zeros make the order of the text that of the numbers.
    for (const auto& [itemId, amount] : price.m_Items)
        if (const BaseItem* item = FindItem(itemId))
            add(Format("222_{0:D3}_{1:D6}", item->m_kindId, itemId), itemId, amount);
    for (const Ref<UIPricePanelItem>& surplus : spare | std::views::drop(lines.size()))
        surplus->GetSceneObject().SetActive(false);
    return lines;
}

// Each character after an amount's first needs m_textCharWidth more room behind its line. With a
// width of 10 and amounts 5, 250 and 40, the rooms are 0, 20 and 10.
void UIPricePanel::MakeRoomForAmounts(const Lines& lines) const
{
    const auto roomOf = [this](Ref<UIPricePanelItem> line) {
        return m_textCharWidth * static_cast<float>(std::max(CountOf(line->Amount()) - 1, 0));
    };
    // Starting at minus half of the total keeps the row centred: in that example the lines move by
    // -15, -15 and 5.
    float shift = -SumOf(lines, roomOf) / 2;
    for (const Ref<UIPricePanelItem>& line : lines)
    {
        line->GetSceneObject().SetLocalX(line->GetSceneObject().LocalPosition().x + shift);
        // Added after the line has moved, so its room pushes only the lines behind it.
        shift += roomOf(line);
    }
}
