/*
 * Draws a card that leads the player somewhere else, to the workshop, a purchase window, a quarter
 * to upgrade or the academy, and handles its tap. Init() stores the panel type and the section and
 * dresses the card for them; the tap later switches on those stored values, so Init() has to come
 * first and may be repeated to give the card another purpose. Texts, silhouette and workshop
 * section are all chosen by the section. For the academy the office is also picked in Init(), but
 * whether it is open is asked again at the tap.
 */
#include "game/windows/fleet/cards/UIItemPanel.h"

#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/QuarterType.h"
#include "game/common/ids/TextureIds.h"
#include "game/content/DynamicContentProvider.h"
#include "game/core/util/DelayedActionController.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/gui/controls/display/UISpritePlus.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/items/UIBaseImagePlus.h"
#include "game/gui/windows/WindowKit.h"
#include "game/quests/guide/Guide.h"
#include "game/windows/fleet/UICraftWindowContext.h"

namespace
{
using Type = UIItemPanel::UIItemPanelType;

/// The ship that the Water section's gold card offers in the workshop, and the train sold in a window of its own.
constexpr int kGoldShipItemId = 5;
constexpr int kGoldTrainItemId = 13;
constexpr Vec3 kPictureScale{256, 256, 1};

/// A key by section: Water, Train, Wagon, Air. Any other section has the empty key.
std::string_view BySection(DepoSection section, std::array<std::string_view, 4> keys)
{
    // The section's own enum value is the position in the array, as it is in SetImage(), so
    // reordering DepoSection would silently swap texts and pictures. A negative value turns into a
    // huge index and is caught by the size test. Administrator is excluded by name, whatever its
    // value.
    const auto index = static_cast<std::size_t>(section);
    return section == DepoSection::Administrator || index >= keys.size() ? "" : keys.at(index);
}

// The fallback serves sections without a workshop page of their own, such as Administrator. Buying
// falls back to Train and assembling to Recipe.
CraftWindowSection CraftSectionOf(DepoSection section, CraftWindowSection otherwise)
{
    switch (section)
    {
    case DepoSection::Water: return CraftWindowSection::Water;
    case DepoSection::Train: return CraftWindowSection::Train;
    case DepoSection::Wagon: return CraftWindowSection::Wagon;
    case DepoSection::Air: return CraftWindowSection::Air;
    default: return otherwise;
    }
}

void OpenCraft(UICraftWindowContext context)
{
    WindowsManager::Instance()->OpenWindow("UICraftWindow", context, true);
}

/// Offices of all towns, the lowest level first, then the town that opens earliest.
Ref<BaseQuarterLogic> FirstOffice()
{
    const auto offices = CityScreenManager::Instance()->GetAllQuarterList(QuarterType::Office);
    // Null when no town has an office; Init() then hides the button.
    return offices.empty() ? nullptr : offices.front();
}

// The office itself must be working and its town available. An office without a town counts as
// closed.
bool IsOpenOffice(const BaseQuarterLogic& office)
{
    const Ref<CityScreenLogic> city = office.GetCityScreenLogic();
    return office.State() == QuarterState::Working && city && city->IsAvailable();
}
} // namespace

void UIItemPanel::Describe(Fields<UIItemPanel>& fields)
{
    fields.Required("m_buttonMain", &UIItemPanel::m_buttonMain);
    fields.Required("m_buttonLabel", &UIItemPanel::m_buttonLabel);
    fields.Required("m_buttonSprite", &UIItemPanel::m_buttonSprite);
    fields.Required("m_topLabel", &UIItemPanel::m_topLabel);
    fields.Required("m_bottomLabel", &UIItemPanel::m_bottomLabel);
    fields.Required("m_image", &UIItemPanel::m_image);
    fields.Required("m_GoldPanel", &UIItemPanel::m_GoldPanel);
    fields.Required("m_BluePanel", &UIItemPanel::m_BluePanel);
    fields.Required("m_InfoPanel", &UIItemPanel::m_InfoPanel);
    fields.Required("m_InfoLabel", &UIItemPanel::m_InfoLabel);
    fields.Optional("m_TopCableFix", &UIItemPanel::m_TopCableFix);
}
REGISTER_CLASS(UIItemPanel);

// Returns null when the prefab cannot be loaded, so callers have to check. The card and everything
// below it take the layer of the parent. It has no type or section of its own choosing until
// Init() is called.
Ref<UIItemPanel> UIItemPanel::CreatePanel(SceneObject& parent)
{
    const Ptr<SceneObject> original =
        DynamicContentProvider::Load<SceneObject>("Prefabs/GUI/Windows/GridItems/InventoryPanel");
    if (!original)
        return nullptr;
    const Ref<SceneObject> card = Instantiate(original, parent);
    card->SetLayerRecursively(parent.Layer());
    return card->GetComponent<UIItemPanel>();
}

void UIItemPanel::Init(UIItemPanelType panelType, DepoSection section)
{
    // These resets matter when a card is used again: the academy case may hide the button, show
    // the info panel and set the target, and none of the other cases undoes that.
    m_TargetQuarter = nullptr;
    my_inventorySection = section;
    m_PanelType = panelType;
    m_buttonMain->SetActive(true);
    ShowInfo(false);
    switch (panelType)
    {
    case Type::buygold:
        SetImage();
        SetGold();
        ShowTextKey(m_buttonLabel, "buy_button");
        ShowTextKey(m_topLabel, HeaderText());
        ShowTextKey(m_bottomLabel, BuyGoldText());
        break;
    case Type::buysilver:
    // Buying for silver and assembling look the same and differ only in the caption and the bottom
    // text.
    case Type::assemble:
        SetImage();
        SetBlue();
        ShowTextKey(m_buttonLabel, panelType == Type::assemble ? "craft_btn" : "buy_button");
        ShowTextKey(m_topLabel, HeaderText());
        ShowTextKey(m_bottomLabel, panelType == Type::assemble ? GetAssembleText() : BuySilverText());
        break;
    case Type::addslot:
        m_image->SetTextureId(TextureIds::kAddSlot);
        m_image->GetSceneObject().SetLocalScale(kPictureScale);
        SetBlue();
        ShowTextKey(m_buttonLabel, "open_label");
        ShowTextKey(m_topLabel, AddText());
        ShowText(m_bottomLabel, "");
        break;
    case Type::academy:
        m_image->SetTextureId(TextureIds::kAdministrator);
        m_image->GetSceneObject().SetLocalScale(kPictureScale);
        SetBlue();
        ShowTextKey(m_buttonLabel, "change_label");
        ShowTextKey(m_topLabel, "retrain_manager");
        ShowText(m_bottomLabel, "");
        // Three outcomes are possible. Without an office there is the info text and no button;
        // with a closed office there are both, and a tap offers to show the office; with an open
        // one there is only the button.
        m_TargetQuarter = FirstOffice();
        m_buttonMain->SetActive(m_TargetQuarter != nullptr);
        ShowInfo(!m_TargetQuarter || !IsOpenOffice(*m_TargetQuarter));
        break;
    }
}

void UIItemPanel::HideTopCableFix()
{
    // The part is optional in the layout, hence the test.
    if (m_TopCableFix)
        m_TopCableFix->SetActive(false);
}

void UIItemPanel::ShowInfo(bool shown)
{
    m_InfoPanel->SetActive(shown);
    if (shown)
        ShowTextKey(m_InfoLabel, "academy_slot_text");
}

void UIItemPanel::WhenFirstRun()
{
    OnTap(this, m_buttonMain, &UIItemPanel::OnMainButtonClick);
}

void UIItemPanel::OnMainButtonClick()
{
    // Reads what the last Init() stored, so one handler, attached once, serves every type.
    switch (m_PanelType)
    {
    case Type::buygold:
        // A gold card for ships opens the workshop with one particular ship in focus, whereas the
        // other workshop calls below name only a section.
        if (my_inventorySection == DepoSection::Water)
            return OpenCraft({.m_FocusWindowSection = CraftWindowSection::Water, .m_FocusItemId = kGoldShipItemId});
        if (my_inventorySection == DepoSection::Train)
        {
            // A catalogue without the train offers nothing.
            if (const TransportItem* train = FindItem<TransportItem>(kGoldTrainItemId))
                WindowsManager::Instance()->OpenWindow("UIBuyGoldTrainWindow", train, true);
            // Leaves even when the train was not found, so that a gold train card never falls
            // through to the workshop.
            return;
        }
        // Gold cards of the remaining sections, Wagon and Air among them, open the workshop just
        // as silver ones do.
        [[fallthrough]];
    case Type::buysilver:
        return OpenCraft({.m_FocusWindowSection = CraftSectionOf(my_inventorySection, CraftWindowSection::Train)});
    case Type::assemble:
        return OpenCraft({.m_FocusWindowSection = CraftSectionOf(my_inventorySection, CraftWindowSection::Recipe)});
    case Type::addslot:
        // Only the three sections with a transport quarter lead anywhere; a tap in another
        // section, such as Wagon, does nothing.
        if (my_inventorySection == DepoSection::Train)
            Guide::HighlightUpgradeQuarterByQuarterType(QuarterType::TransportTrain);
        else if (my_inventorySection == DepoSection::Water)
            Guide::HighlightUpgradeQuarterByQuarterType(QuarterType::TransportWater);
        else if (my_inventorySection == DepoSection::Air)
            Guide::HighlightUpgradeQuarterByQuarterType(QuarterType::TransportAir);
        return;
    case Type::academy: return OpenAcademy();
    }
}

void UIItemPanel::OpenAcademy() const
{
    if (!m_TargetQuarter)
        return;
    // The state is asked again because the office may have opened, or its town become available,
    // since Init() drew the card. The info panel is not redrawn here and keeps what Init()
    // decided.
    if (IsOpenOffice(*m_TargetQuarter))
        return WindowsManager::Instance()->OpenWindow("UIAcademyWindow", m_TargetQuarter, true);
    // The button's action holds its own reference to the office instead of the card, since by the
    // time it is pressed the card may be gone or Init() may have cleared m_TargetQuarter.
    const Ref<BaseQuarterLogic> office = m_TargetQuarter;
    UIInfoWindowExButtonData show{.m_ButtonText = LocMan::GetStr("show_btn"), .m_ButtonAction = [office] {
                                      // The guide is not started inside the button's handler but
                                      // handed to the controller, which takes the office along in
                                      // a second copy.
                                      DelayedActionController::Instance()->SetDelayedAction(
                                          [office] { Guide::BuildQuarter(office); });
                                  }};
    WindowsManager::Instance()->OpenWindow(
        "UIInfoWindowEx",
        UIInfoWindowExContext{.m_Message = LocMan::GetStr("academy_window_text"), .m_Buttons = {std::move(show)}},
        true);
}

// Sets both panels, as SetBlue() does, so that a card used again never shows the gold and the blue
// one together.
void UIItemPanel::SetGold()
{
    m_GoldPanel->SetActive(true);
    m_BluePanel->SetActive(false);
    m_buttonSprite->SetSpriteName("gold_button");
}

void UIItemPanel::SetBlue()
{
    m_BluePanel->SetActive(true);
    m_GoldPanel->SetActive(false);
    m_buttonSprite->SetSpriteName("blue_button");
}

void UIItemPanel::SetImage()
{
    static constexpr std::array kSilhouettes{TextureIds::kShipSilhouette, TextureIds::kEngineSilhouette,
                                             TextureIds::kWagonSilhouette, TextureIds::kAircraftSilhouette};
    const auto index = static_cast<std::size_t>(my_inventorySection);
    // A section beyond the four silhouettes keeps the picture it had; the scale is set in either
    // case.
    if (index < kSilhouettes.size())
        m_image->SetTextureId(kSilhouettes.at(index));
    m_image->GetSceneObject().SetLocalScale(kPictureScale);
}

std::string_view UIItemPanel::HeaderText() const
{
    return BySection(my_inventorySection, {"itempanel_header_water", "itempanel_header_train", "itempanel_header_wagon",
                                           "itempanel_header_air"});
}

std::string_view UIItemPanel::BuyGoldText() const
{
    return BySection(my_inventorySection,
                     {"itempanel_buygold_water", "itempanel_buygold_train", "", "itempanel_buygold_air"});
}

std::string_view UIItemPanel::BuySilverText() const
{
    return BySection(my_inventorySection, {"itempanel_buysilver_water", "itempanel_buysilver_train",
                                           "itempanel_buysilver_wagon", "itempanel_buysilver_air"});
}

// Only wagons have a text of their own for assembling. The other three sections use the same keys
// as BuySilverText(), so a change to those texts shows on both kinds of card.
std::string_view UIItemPanel::GetAssembleText() const
{
    return BySection(my_inventorySection, {"itempanel_buysilver_water", "itempanel_buysilver_train",
                                           "itempanel_assemble_wagon", "itempanel_buysilver_air"});
}

std::string_view UIItemPanel::AddText() const
{
    return BySection(my_inventorySection, {"itempanel_add_water", "itempanel_add_train", "", "itempanel_add_air"});
}
