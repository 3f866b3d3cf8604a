// What the code, the windows and the tutorials presume of the shipped catalogue.

#include "ShippedCatalogue.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Ranges.h"
#include "base/Text.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Assets.h"
#include "game/common/ids/CrateIds.h"
#include "game/common/ids/LocationIds.h"
#include "game/content/GlobalParameters.h"
#include "game/content/LocMan.h"
#include "game/content/profiles/CityScreenProfiles.h"
#include "game/content/profiles/MapObjectProfiles.h"
#include "game/content/profiles/RouteProfile.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/economy/ItemContainer.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManagerSettings.h"
#include "game/economy/items/CityItems.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/CrateItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/LocationItem.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/QuestItem.h"
#include "game/economy/items/QuestTaskItems.h"
#include "game/economy/items/RecipeItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/economy/items/SimpleItems.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "support/EngineTest.h"

#include <map>
#include <set>

namespace
{
// The first tutorial's three hauls must accept both this engine and this wagon, and the start
// stock must hold two of each.
constexpr int kFirstEngine = 14;
constexpr int kFirstWagon = 703;

std::vector<int> IdsOf(const std::vector<ItemPrice>& items)
{
    // The amounts are dropped. Callers that need to know whether enough is there have to work on
    // the Pay itself.
    return Mapped(items, &ItemPrice::m_ItemId);
}

// The contracts an item offers, in the order the item lists them; an item of any other class
// offers none. A map building names a single contract, and its id is passed on as it is, even when
// it is 0.
std::vector<int> ContractsOf(const BaseItem& item)
{
    if (const auto* mine = dynamic_cast<const MineItem*>(&item))
        return mine->m_contractIds;
    if (const auto* quarter = dynamic_cast<const QuarterItem*>(&item))
        return quarter->m_contracts;
    if (const auto* quarter = dynamic_cast<const MapQuarterItem*>(&item))
        return quarter->m_contracts;
    const auto* building = dynamic_cast<const MapBuildingItem*>(&item);
    return building ? std::vector{building->m_contractId} : std::vector<int>();
}

/// What having or running an item costs, and what it can yield.
struct Deal
{
    Pay price;
    // Ids without amounts or chances, and an id may occur twice if it is both a fixed and a random
    // reward.
    std::vector<int> yield;
};

// Puts the differing price and reward fields of the item classes into one form, so that the tests
// can treat the catalogue as one graph of costs and yields. The first class that fits decides.
// What dismantling an engine or wagon gives back is not part of the yield.
Deal DealOf(const BaseItem& item)
{
    // A random reward counts as much as a fixed one here, however small its chance. The tests
    // therefore ask whether something can be had at all, not how long it takes.
    const auto yield = [](const std::vector<ItemPrice>& fixed, const RewardContainer& table) {
        std::vector<int> ids = table.GetRewardItemIds();
        std::ranges::copy(IdsOf(fixed), std::back_inserter(ids));
        return ids;
    };
    if (const auto* contract = dynamic_cast<const ContractItem*>(&item))
        return {contract->GetStartPrice(), yield(contract->m_rewardItems, contract->m_completeRewards)};
    if (const auto* crate = dynamic_cast<const CrateItem*>(&item))
        return {crate->GetPrice(), yield(crate->m_rewardItems, crate->m_completeRewards)};
    if (const auto* recipe = dynamic_cast<const RecipeItem*>(&item))
        return {recipe->GetStartCraftPay(), yield(recipe->m_RewardItemsFixed, recipe->m_RewardItemsRandom)};
    const auto* device = dynamic_cast<const DeviceItem*>(&item);
    // A device that can be assembled costs its parts instead of its shop price. The yield is left
    // out of the braces, so it is an empty list.
    return {device && device->IsAssemblable() ? device->GetAssemblePay() : item.GetPrice()};
}

// Throws, and so fails the calling test, if the mine or the contract is missing or the mine lists
// no contract.
const ContractItem& FirstContract(int mineId)
{
    return Item<ContractItem>(Item<MineItem>(mineId).m_contractIds.at(0));
}

/// Who lends whom its picture.
std::map<std::int64_t, std::int64_t> PictureLenders()
{
    const auto resources = Archive::OpenFile(Files::PackageFolder() / "resources.pak");
    // The settings are read straight from the package's archive as JSON. IndexOf turns the entry's
    // name into the position that Read takes, so the name has to match the one in the archive.
    const Value settings =
        Json::Parse(resources->Read(IndexOf(resources->Names(), "gamedata/settings/imagemanagersettings.asset")));
    // The key is the item that borrows and the value the item it borrows from. If an item is
    // listed twice, the later entry wins.
    std::map<std::int64_t, std::int64_t> lender;
    for (const Value& entry : settings["m_ImageResolveData"].AsList())
        lender[entry["m_DstItemId"].AsInteger()] = entry["m_SrcItemId"].AsInteger();
    return lender;
}

/// The id whose picture an item shows, or -1 if the borrowing goes round in a circle.
std::int64_t PictureOf(const std::map<std::int64_t, std::int64_t>& lender, std::int64_t id)
{
    // Follows the loans until an item has a picture of its own. With 5 borrowing from 7 and 7 from
    // 9, the id goes 5, 7, 9 and 9 is returned. If 5 and 7 borrow from each other, the ten steps
    // end on an id that still borrows, which gives -1; so does a chain of more than ten loans.
    for (int step = 0; step < 10 && lender.contains(id); ++step)
        id = lender.at(id);
    return lender.contains(id) ? -1 : id;
}
} // namespace

TEST_F(ShippedCatalogue, EveryItemIsWholeAndNamed)
{
    // The loops of this test and the others go through the manager's list. An item that the
    // container holds but the manager doesn't would escape them all, so a difference in size ends
    // the test at once.
    ASSERT_EQ(ItemContainer::Instance()->GetAllItems().size(), ItemManager::Instance()->GetItems().size());
    for (const BaseItem* item : ItemManager::Instance()->GetItems())
    {
        SCOPED_TRACE(item->m_itemId);
        EXPECT_TRUE(item->m_itemId > 0 && item->m_itemId < 900000 && item->m_sortIndex >= 0 &&
                    item->m_sortIndex < 1000);
        EXPECT_TRUE(LocMan::IsDefined(item->m_itemNameKey) && LocMan::IsDefined(item->m_itemDescriptionKey));
        // 0 means that there is no further level. Otherwise the next item must be of the same
        // class and exactly one level higher, open no earlier for the player, take time to deliver
        // and have a price for cutting that time short.
        if (item->m_upgradeItemId != 0)
        {
            const BaseItem& next = Item(item->m_upgradeItemId);
            EXPECT_EQ(next.ClassName(), item->ClassName());
            EXPECT_EQ(next.m_itemLevel, item->m_itemLevel + 1);
            EXPECT_GE(next.PlayerLevel(), item->PlayerLevel());
            EXPECT_TRUE(next.m_deliveryTime > 0 && !next.GetFastDeliveryPrice().IsEmpty());
        }
        // Item throws if the minishop itself is missing, and ExpectAll then checks the character
        // that the minishop names.
        if (item->m_MinishopItemId != 0)
            ExpectAll<CharacterItem>({Item<MinishopItem>(item->m_MinishopItemId).m_CharacterItemId});
        // Whatever isn't marked m_cantBuy must be a resource with a positive amount per gold. The
        // marked items are decided by the first half, so the lookup, which throws for anything but
        // a resource, isn't reached for them.
        EXPECT_TRUE(item->m_cantBuy || Item<ResourceItem>(item->m_itemId).m_AmountPerOneGold > 0);
        ExpectAll<ResearchItem>(item->m_LockParametersEx.m_Researches);
        ExpectAll<CityItem>(Mapped(item->m_LockParametersEx.m_CityLevel, &ItemLockParameter::m_Id));
        ExpectAll<ContractItem>(ContractsOf(*item));

        const auto [price, yield] = DealOf(*item);
        ExpectAll<BaseItem>(yield);
        // Adding an empty Pay must leave the item list as it was. A price has to be written in the
        // form that Pay::Add itself produces, because other tests and sums compare and combine
        // such lists.
        EXPECT_EQ(Pay::Add(price, {}).m_Items, price.m_Items);
        // Neither a crate nor glory may be asked for as payment.
        for (const int id : IdsOf(price.m_Items))
            EXPECT_TRUE(Item(id).Type() != BaseItem::ItemType::Crate && id != ResourceIds::kGlory);
        // For items other than crates the loop runs over an empty list. A crate must not yield
        // another crate, so opening one can't lead to a chain of openings.
        for (const int id : item->Type() == BaseItem::ItemType::Crate ? yield : std::vector<int>())
            EXPECT_FALSE(FindItem<CrateItem>(id));
    }
}

TEST_F(ShippedCatalogue, EveryItemHasOrBorrowsAPicture)
{
    const auto pictures =
        AssetBundle::Open(Archive::OpenFile(Files::PackageFolder() / "AssetBundles/ab_dynamic_items"));
    const auto lender = PictureLenders();
    for (const BaseItem* item : ItemManager::Instance()->GetItems())
    {
        // The loans are resolved first, because a borrower has no need of a texture under its own
        // id. The path pads the resulting id to six digits, so an item that ends at 14 needs
        // textures/items/000014_256.
        const std::int64_t id = PictureOf(lender, item->m_itemId);
        EXPECT_NE(id, -1) << "The borrowing of " << item->m_itemId << " goes round in a circle";
        EXPECT_TRUE(pictures->HasPath(fmt::format("textures/items/{:06}_256", id))) << item->m_itemId;
    }
}

TEST_F(ShippedCatalogue, HoldsEveryIdThatTheCodeNames)
{
    // These ids are written into code, so removing or renumbering such an item in the catalogue
    // breaks more than data. The class matters too: an id that exists but belongs to another kind
    // of item fails as well.
    ExpectAll<ResourceItem>({75, 76, 99, 100, 466, 701, 702, 812, 1729, 1730, 1731, 1732, 2597, 3285});
    ExpectAll<CharacterItem>({381, 485, 486, 489, 2720, 3727});
    ExpectAll<CityItem>({31, 259, 1745});
    ExpectAll<LocationItem>({2607});
    ExpectAll<CrateItem>({3066, 3640});
    ExpectAll<TransportItem>({5, 13, 14, 16, 746, 1713, 2294, 2618, 2715, 2845, 2846, 2847, 3094, 3095, 3180, 3503});
    ExpectAll<RecipeIngredientItem>({3282, 3280, 3463, 3281, 3464, 3467, 3466, 3465, 3468, 3469, 3472, 3471, 3470,
                                     3475, 3474, 3476, 3479, 3477, 3478, 3480, 3484, 3483, 3482, 3481, 3485});
    using enum QuarterType;
    // Here the quarter's m_type is compared on top of its class. Two quarters of the same class
    // are told apart by nothing else.
    for (const auto& [type, ids] : std::vector<std::pair<QuarterType, std::vector<int>>>{
             {ControlCenter, {2576}},
             {TransportAir, {342}},
             {Office, {2222}},
             {Science, {413, 3621}},
             {Industrial2, {3643}},
             {Trade, {58, 101, 106, 107}},
             {BonusQuarter, {3089, 3090, 3091, 3092, 3093, 3097, 3098, 3099, 3100, 3101}}})
        for (const int id : ids)
            EXPECT_EQ(Item<QuarterItem>(id).m_type, type) << id;
    // Walks the numeric values of the enum, so a kind added between these two ends must get a
    // quarter in the catalogue as well. It counts on the values between them having no gaps.
    for (int type = ToInt(Administartion); type <= ToInt(Industrial2); ++type)
        EXPECT_TRUE(FindBy(All<QuarterItem>(), &QuarterItem::m_type, static_cast<QuarterType>(type))) << type;

    EXPECT_EQ(Item<ResourceItem>(701).m_ResourceType, ResourceType::Money);
    EXPECT_EQ(Item<MapQuarterItem>(3162).m_contracts.size(), 1u);
    // The first administrator in catalogue order with a positive m_ResorePercent has to be this
    // one. Adding another such administrator ahead of it would change the answer.
    EXPECT_EQ(FindFirst(All<AdministratorItem>(), [](auto* item) { return item->m_ResorePercent > 0; })->m_itemId,
              1395);
    for (const char* key : {"item_name_342", "item_name_2222", "item_name_3162", "item_desc_3503"})
        EXPECT_TRUE(LocMan::IsDefined(key)) << key;
}

TEST_F(ShippedCatalogue, MinesOfferFourRisingContractsForTheirResource)
{
    for (const MineItem* mine : All<MineItem>())
    {
        SCOPED_TRACE(mine->m_itemId);
        // Throws if the mine names no existing resource, which ends the test with the mine's id
        // from the trace. The administrator below is looked up in the same way.
        const auto& resource = Item<ResourceItem>(mine->m_resourceItemId);
        EXPECT_GT(Item<AdministratorItem>(resource.m_AdministartorItemid).m_priceReal, 0);
        EXPECT_FALSE(resource.m_MineAdminInfos.empty());
        // An upgrade has to hold more than the level before it, unless its capacity is 0, which
        // passes whatever came before. The top level has no next mine and is left out.
        if (const auto* next = FindItem<MineItem>(mine->m_upgradeItemId))
            EXPECT_TRUE(next->m_capacity == 0 || next->m_capacity > mine->m_capacity);
        // The first item in the price of a level 5 mine must be a ThingItem. An empty price list
        // throws at this point.
        if (mine->m_itemLevel == 5)
            ExpectAll<ThingItem>({mine->m_priceItems.at(0).m_ItemId});

        const auto contracts = ItemManager::Instance()->GetItems<ContractItem>(mine->m_contractIds);
        // Comparing the ids shows whether all the listed contracts were found and kept their
        // order. If none were found, the loop below doesn't run, so contracts[0] is read only when
        // it exists.
        EXPECT_EQ(Mapped(contracts, &BaseItem::m_itemId), mine->m_contractIds);
        // The order counts as well as the set: other code and tests take the first entry for the
        // level 1 contract and the second for level 2.
        EXPECT_THAT(Mapped(contracts, &BaseItem::m_itemLevel), testing::ElementsAre(1, 2, 3, 4));
        for (const ContractItem* contract : contracts)
        {
            // All four contracts take the same engines and wagons, in the same order, so moving up
            // a contract level doesn't change which transport can serve the mine.
            EXPECT_EQ(contract->m_transportIds, contracts[0]->m_transportIds);
            EXPECT_EQ(contract->m_wagonIds, contracts[0]->m_wagonIds);
            // A mine of a money resource must have no fixed item reward. Any other mine must name
            // its own resource exactly once and nothing beside it; further finds belong in
            // m_completeRewards.
            EXPECT_EQ(IdsOf(contract->m_rewardItems), resource.m_ResourceType == ResourceType::Money
                                                          ? std::vector<int>()
                                                          : std::vector{resource.m_itemId});
        }
    }
}

// The map's shield and the build window say what a map works produces; its first order has to make just that.
TEST_F(ShippedCatalogue, MapWorksShowWhatTheirFirstOrderMakes)
{
    for (const MapQuarterItem* works : All<MapQuarterItem>())
    {
        SCOPED_TRACE(works->m_itemId);
        // An empty contract list is looked up as 0, so that works without orders and works with an
        // unknown first order take the same way out below.
        const auto* first = FindItem<ContractItem>(works->m_contracts.empty() ? 0 : works->m_contracts.front());
        if (works->m_resourceItemId == 0 || !first)
            continue;
        // Contains lets the first order give other things beside the resource shown. Only the lack
        // of that resource is a failure.
        EXPECT_THAT(IdsOf(first->m_rewardItems), testing::Contains(works->m_resourceItemId)) << works->Name();
    }
}

// The Contracts button sends a player who has none to build the quarter that shows every contract, by its name.
TEST_F(ShippedCatalogue, TheContractsButtonAsksForTheQuarterByItsName)
{
    const QuarterItem& tower = *FindBy(All<QuarterItem>(), &QuarterItem::m_type, QuarterType::ControlCenter);
    // Both texts are lowered first, so the name may be capitalised differently inside the
    // sentence. Renaming the quarter means changing the sentence in the same language too.
    EXPECT_THAT(Text::ToLower(LocMan::GetStr("require_control_center")),
                testing::HasSubstr(Text::ToLower(tower.Name())));
}

// A window offers an owner's contracts for one kind of transport side by side, and tells them apart by name.
TEST_F(ShippedCatalogue, EveryOwnerNamesEachOfItsContractsOnItsOwn)
{
    for (const BaseItem* owner : ItemManager::Instance()->GetItems())
    {
        // The set starts anew for each owner, so two owners may use the same name. The transport
        // type is part of the key, so one owner may also use a name once for trains and once for
        // ships.
        std::set<std::pair<TransportType, std::string>> names;
        for (const ContractItem* contract : ItemManager::Instance()->GetItems<ContractItem>(ContractsOf(*owner)))
            EXPECT_TRUE(names.emplace(contract->m_transportType, contract->Name()).second)
                << owner->m_itemId << " " << owner->Name() << " offers " << contract->Name() << " twice";
    }
}

TEST_F(ShippedCatalogue, EveryTransportContractCanBeRunOwnedOrRented)
{
    for (const ContractItem* contract : All<ContractItem>())
    {
        SCOPED_TRACE(contract->m_itemId);
        EXPECT_GT(contract->m_duration, 0);
        // Contracts that run inside a quarter or a map building use no fleet. They need a
        // duration, but the checks on engines and wagons don't apply to them.
        if (contract->m_transportType == TransportType::CityQuarter ||
            contract->m_transportType == TransportType::MapBuilding)
            continue;
        // The lambda returns the address of the catalogue's item and throws if an id isn't an
        // engine. The wagon list is resolved the same way, so the checks below can use both
        // without testing for null.
        const auto engines = Mapped(contract->m_transportIds, [](int id) { return &Item<TransportItem>(id); });
        const auto wagons = Mapped(contract->m_wagonIds, [](int id) { return &Item<WagonItem>(id); });
        // Each also holds for an empty list; the demand for a rented engine below is what rules an
        // empty list out.
        EXPECT_THAT(Mapped(engines, &TransportItem::m_transportType), testing::Each(contract->m_transportType));
        const TransportItem* rented = FindFirst(engines, &TransportItem::m_Leasehold);
        // The engine for rent takes no slot, costs gold, stays out of the shop and has no
        // durability to lose. A player without an engine of his own can therefore always pay to
        // run the contract.
        EXPECT_TRUE(rented && rented->m_SlotSize == 0 && rented->m_priceReal > 0 && rented->m_ShopHide &&
                    rented->m_Durability == 0);
        // Trains need a wagon for rent to go with the rented engine. Ships and airships must not
        // list one, so the two sides are compared for equality instead of only demanding a wagon.
        EXPECT_EQ(FindFirst(wagons, &WagonItem::m_Leasehold) != nullptr,
                  contract->m_transportType == TransportType::Train);
        // For each wagon listed, at least one engine on the contract that can be owned must accept
        // it. Otherwise the contract would offer a wagon that no owned engine could pull there.
        for (const int wagon : contract->m_wagonIds)
            EXPECT_TRUE(FindFirst(
                engines, [&](auto* engine) { return !engine->m_Leasehold && Contains(engine->m_wagonIds, wagon); }));
        // A single piece of any possible cargo must fit into the smallest load. With m_minWeight
        // 5, weights from 1 to 5 pass and 6 fails.
        for (const int cargo : contract->m_dynamicItems)
            EXPECT_TRUE(Item(cargo).m_weight >= 1 && Item(cargo).m_weight <= contract->m_minWeight);
    }
    // At each level exactly one flight per category may be open, in this catalogue order. Both
    // ends of a range count: if one category had flights for levels 1 to 5 and 5 to 9, both would
    // match at 5 and the list would have four entries. The filter looks at all contracts, so one
    // of another kind with a matching range would show up here too.
    for (int level = 1; level <= 40; ++level)
        EXPECT_THAT(Mapped(Filtered(All<ContractItem>(),
                                    [&](auto* flight) {
                                        return flight->m_minPlayerLevel <= level && level <= flight->m_maxPlayerLevel;
                                    }),
                           &ContractItem::m_AirCategory),
                    testing::ElementsAre(AirContractCategory::Crystal, AirContractCategory::Admin,
                                         AirContractCategory::Details));
}

TEST_F(ShippedCatalogue, EnginesWearMendAndOnlyImprove)
{
    for (const TransportItem* engine : All<TransportItem>())
    {
        SCOPED_TRACE(engine->m_itemId);
        EXPECT_GT(engine->m_speed, 0);
        // The two sides must agree: a train without room for wagons fails, and so does a ship or
        // airship with room for them.
        EXPECT_EQ(engine->m_WagonCountLimit > 0, engine->m_transportType == TransportType::Train);
        ExpectAll<WagonItem>(engine->m_wagonIds);
        // Rented engines have no durability, so the demands for repair time, a price for mending
        // and a reward for dismantling apply only to engines that can be owned.
        if (!engine->m_Leasehold)
            EXPECT_TRUE(engine->m_RepairDuration > 0 && engine->m_AutohealPriceGold > 0 &&
                        engine->m_DismantleRandomReward.ContainsAny());

        const auto modifications =
            ItemManager::Instance()->GetItems<EngineModificationItem>(engine->m_ModificationItemIds);
        // An id that isn't an EngineModificationItem would drop out or shift the list, and the
        // steps compared below would then not be those the player goes through.
        EXPECT_EQ(Mapped(modifications, &BaseItem::m_itemId), engine->m_ModificationItemIds);
        EXPECT_THAT(modifications.size(), testing::AnyOf(0, 3, 4, 5, 6));
        // The first modification is measured against the engine's values without any, and each
        // later one against its predecessor, because GetParameters gives the state reached and not
        // a gain to be added up.
        EngineModificationParameters before = engine->GetDefaultModificationParameters();
        for (const EngineModificationItem* modification : modifications)
        {
            const auto after = modification->GetParameters();
            using P = EngineModificationParameters;
            // Going through pointers to the getters applies one rule to all six values. Staying
            // equal is allowed: speeds of 1, 1, 2 pass, while 1, 2, 1 fail at the last step, even
            // though the end is no worse than the start.
            for (const auto stat : {&P::GetWagonsStat, &P::GetEconomyStat, &P::GetDurabilityStat, &P::GetSpeedStat,
                                    &P::GetDropChanceStat, &P::GetCapacityStat})
                EXPECT_GE((after.*stat)(), (before.*stat)()) << modification->m_itemId;
            before = after;
        }
    }
    // Each research must open exactly one thing. Other researches that need it are left out of the
    // count, since they are only steps on the way. A count of 0 means research that leads nowhere,
    // and 2 means that one research opens two items.
    for (const ResearchItem* research : All<ResearchItem>())
        EXPECT_EQ(std::ranges::count_if(ItemManager::Instance()->GetItems(),
                                        [&](const BaseItem* item) {
                                            return !dynamic_cast<const ResearchItem*>(item) &&
                                                   Contains(item->m_LockParametersEx.m_Researches, research->m_itemId);
                                        }),
                  1)
            << research->m_itemId;
}

// A kind's modifications fit parts of its own, such as no firebox on an airship, and the research that opens one reads
// as what it fits.
TEST_F(ShippedCatalogue, EachKindOfEngineIsImprovedWithPartsOfItsOwn)
{
    const auto lender = PictureLenders();
    std::map<TransportType, std::set<std::string>> names;
    std::map<TransportType, std::set<std::int64_t>> pictures;
    for (const TransportItem* engine : All<TransportItem>())
        for (const EngineModificationItem* modification :
             ItemManager::Instance()->GetItems<EngineModificationItem>(engine->m_ModificationItemIds))
        {
            // An entry for a kind is made only when an engine of that kind has a modification.
            // Engines of the same kind may share parts, which the sets simply merge.
            names[engine->m_transportType].insert(modification->Name());
            // The loans are resolved before comparing. Two kinds whose parts borrow the same
            // picture therefore count as looking alike, even though their item ids differ.
            pictures[engine->m_transportType].insert(PictureOf(lender, modification->m_itemId));
            for (const int research : modification->m_LockParametersEx.m_Researches)
                EXPECT_EQ(Item(research).Name(), modification->Name()) << research;
        }
    // All three kinds must have modifications. Without this, a kind that had none would be missing
    // from the map and the comparison below would pass without having looked at it.
    ASSERT_EQ(names.size(), 3u);
    // The test on the order of the kinds takes each pair once and keeps a kind from being compared
    // with itself: three kinds give three pairs.
    for (const auto& [kind, own] : names)
        for (const auto& [other, theirs] : names)
            if (kind < other)
            {
                std::vector<std::string> shared;
                // set_intersection needs both ranges sorted, which std::set provides. Collecting
                // the shared names lets a failure print them.
                std::ranges::set_intersection(own, theirs, std::back_inserter(shared));
                EXPECT_THAT(shared, testing::IsEmpty()) << static_cast<int>(kind) << " and " << static_cast<int>(other);
                EXPECT_FALSE(
                    std::ranges::any_of(pictures[kind], [&](std::int64_t id) { return pictures[other].contains(id); }))
                    << static_cast<int>(kind) << " and " << static_cast<int>(other);
            }
}

// A player's profile and the depot tell his engines apart by their names and pictures.
TEST_F(ShippedCatalogue, NoTwoEnginesLookAndReadAlike)
{
    const auto lender = PictureLenders();
    // The key joins name and picture, so two engines may share one of them but not both. The value
    // keeps the id of the first engine with that look, which the message needs to name the pair.
    std::map<std::pair<std::string, std::int64_t>, int> seen;
    for (const TransportItem* engine : All<TransportItem>())
        if (!engine->m_Leasehold)
        {
            // When the key is already there, emplace adds nothing and returns the earlier entry,
            // so other then points to the engine that was seen first.
            const auto [other, added] =
                seen.emplace(std::pair(engine->Name(), PictureOf(lender, engine->m_itemId)), engine->m_itemId);
            EXPECT_TRUE(added) << engine->m_itemId << " is like " << other->second;
        }
}

// Plays on paper without spending gold: at each level, everything that the items in reach can pay for comes into reach.
TEST_F(ShippedCatalogue, EveryLevelOpensSomethingAndEverythingCanBeEarned)
{
    // The first lumber camp stands from the start.
    std::set<int> reached{ResourceIds::kWood};
    // Being reached is a matter of having an item at all. Amounts aren't tracked, so one source of
    // a resource counts as enough of it for any price.
    const auto has = [&](int id) { return reached.contains(id); };
    // An item comes into reach when the level allows it, it costs no gold, and all the items in
    // its price and all the researches it needs are in reach already. Silver isn't checked. The
    // return value says whether the item is in reach, not whether it is new, so callers go on to
    // its contracts on later passes as well.
    const auto reach = [&](const BaseItem& item, int level) {
        const auto [price, yield] = DealOf(item);
        if (item.PlayerLevel() > level || price.m_RealMoney > 0 || !std::ranges::all_of(IdsOf(price.m_Items), has) ||
            !std::ranges::all_of(item.m_LockParametersEx.m_Researches, has))
            return false;
        reached.insert(item.m_itemId);
        reached.insert(yield.begin(), yield.end());
        return true;
    };
    // Items without a price and items that cost gold aren't expected to be earned. Contracts are
    // left out because they are reached through their owner or, for flights, through the airfield.
    const auto mustBeEarned = Filtered(ItemManager::Instance()->GetItems(), [](const BaseItem* item) {
        const Pay price = DealOf(*item).price;
        return !price.IsEmpty() && price.m_RealMoney == 0 && item->Type() != BaseItem::ItemType::Contract;
    });

    for (int level = 1; level <= 30; ++level)
    {
        const std::size_t before = reached.size();
        // Repeats until a pass adds nothing, since an item found late can pay for one that stands
        // earlier in the list. std::exchange hands back the size before the last pass and stores
        // the present one. With sizes 1, 4, 5, 5 the loop runs three times and stops when 5 meets
        // 5. Starting from 0 ensures at least one pass, as wood is there from the beginning.
        for (std::size_t known = 0; std::exchange(known, reached.size()) != reached.size();)
        {
            // An owner opens its contracts up to its own level. Item 2222 counts as level 2 at
            // least, so at level 1 it already opens contracts of level 2. The next levels of an
            // owner are items of their own and open the rest when they are reached.
            for (const BaseItem* item : mustBeEarned)
                if (reach(*item, level))
                    for (const int id : ContractsOf(*item))
                        if (Item(id).m_itemLevel <= std::max(item->m_itemLevel, item->m_itemId == 2222 ? 2 : 0))
                            reach(Item(id), level);
            // Flights aren't listed by an owner that ContractsOf knows, so they hang on quarter
            // 342 instead. Only the lower end of their level range matters here, because what a
            // flight gave earlier stays in reach.
            for (const ContractItem* flight : All<ContractItem>())
                if (has(342) && flight->m_transportType == TransportType::Air && flight->m_minPlayerLevel <= level)
                    reach(*flight, level);
        }
        // The size was taken before the passes of this level, so a level that only raises the
        // number without opening an item or a yield fails.
        EXPECT_GT(reached.size(), before) << "Nothing new at level " << level;
    }
    // Checked after the last level, because an item may open at any of them. What is still missing
    // here has a price that the items in reach can't cover, a research out of reach or a level
    // above 30.
    for (const BaseItem* item : mustBeEarned)
        EXPECT_TRUE(has(item->m_itemId)) << item->m_itemId << " " << item->Name();
    // The walk above spends no gold, so there must be a contract in reach that pays some;
    // otherwise the items priced in gold would be open only to those who start with it.
    EXPECT_TRUE(FindFirst(All<ContractItem>(),
                          [&](auto* contract) { return has(contract->m_itemId) && contract->m_rewardMoneyReal > 0; }));
}

TEST_F(ShippedCatalogue, TheFirstTutorialIsPaidForAndReachesLevelTwoOnCue)
{
    const auto start = Assets::Load<PlayerStartupData>(PlayerStartupData::kPath);
    // Money and items are put into one Pay, so that the whole bill can be set against it in a
    // single subtraction at the end.
    Pay purse{start->m_startGameMoney, start->m_startRealMoney};
    for (const auto [id, amount] :
         Assets::Load<InventoryManagerSettings>(InventoryManagerSettings::kPath)->m_startItems)
        purse.m_Items.push_back({id, amount});
    const auto& engine = Item<TransportItem>(kFirstEngine);
    // The hauls are priced for one engine with one wagon. That fits only while the engine's wagon
    // limit is 1, which is checked right after.
    const float capacity = engine.m_capacityKoef + Item<WagonItem>(kFirstWagon).m_capacityKoef;
    EXPECT_EQ(engine.m_WagonCountLimit, 1);

    // More than it really costs: every part of each early finish, and a route of twelve segments.
    constexpr int kColliery = 11121, kLumberCamp = 11131, kQuarry = 11031;
    const auto& segment =
        Assets::Load<GlobalParameters>("GameData/Settings/GlobalParameters")->GetTrainSegmentParameters(0);
    // Each segment is counted with its price and its m_RapidItemsPrice together, twelve times
    // over. Erring on the high side means that a bill the purse covers leaves room for a shorter
    // route.
    Pay bill = Pay::Multiply(Pay::Add(segment.GetPrice(), {.m_Items = segment.m_RapidItemsPrice}), 12);
    // The two engines and two wagons are demanded as items, so the start stock has to hold them;
    // money can't stand in for them.
    bill = Pay::Add(bill, {.m_Items = {{kFirstEngine, 2}, {kFirstWagon, 2}}});
    int experience = 0;
    for (const int mine : {kColliery, kLumberCamp, kQuarry})
    {
        const ContractItem& haul = FirstContract(mine);
        EXPECT_TRUE(haul.m_duration < 60 && Contains(haul.m_transportIds, kFirstEngine) &&
                    Contains(haul.m_wagonIds, kFirstWagon));
        bill = Pay::Add(bill, Pay::Multiply(Pay::Add(haul.GetStartPrice(), haul.GetFastCompletePrice()), capacity));
        // Level two must not come before the last haul. If it asks for 30 and each haul gives 10,
        // the sums before the hauls are 0, 10 and 20, all below 30, and the sum after the third is
        // exactly 30, as is checked further down. Index 1 holds level two, because the list starts
        // with level one.
        EXPECT_LT(experience, start->m_levelsData[1].m_experience);
        experience += haul.m_experience;
    }
    // The quarry and item 11132, one id after the lumber camp, are charged with their price and
    // with the cost of finishing them early.
    for (const int built : {kQuarry, kLumberCamp + 1})
        bill = Pay::Add(bill, Pay::Add(Item(built).GetPrice(), Item(built).GetFastDeliveryPrice()));
    // Index 1 is the second contract of the camp, which the mine test holds to level 2. Its start
    // price is charged once, without the capacity factor.
    bill = Pay::Add(bill, Item<ContractItem>(Item<MineItem>(kLumberCamp).m_contractIds[1]).GetStartPrice());
    // What is left after taking the purse from the bill is what the player would lack. It is
    // printed on failure, so the message says what the start stock is short of.
    EXPECT_TRUE(Pay::Substract(bill, purse).IsEmpty()) << Pay::Substract(bill, purse).ToString();

    // Equality, not at least: with more experience the level would have come before the lesson
    // expects it, and with less it wouldn't come at all.
    EXPECT_EQ(experience, start->m_levelsData[1].m_experience);
    EXPECT_TRUE(Item(kQuarry).PlayerLevel() <= 1 && Item(kLumberCamp + 1).PlayerLevel() <= 2);
    // The first haul has to be possible with nothing collected yet, so it costs nothing to start.
    // Stone must ask for no administrator at its first entry, as the tutorial builds a quarry.
    EXPECT_TRUE(FirstContract(kColliery).GetStartPrice().IsEmpty() && Item<MineItem>(kColliery).m_capacity == 0);
    EXPECT_EQ(Item<ResourceItem>(ResourceIds::kStone).m_MineAdminInfos[0].m_AdminCount, 0);

    ASSERT_EQ(start->m_levelsData.size(), 30u);
    // The rising order is by experience, and equal neighbours pass. The rewards are checked by id
    // only, so each must exist in the catalogue but may be of any class.
    EXPECT_TRUE(std::ranges::is_sorted(start->m_levelsData, {}, &PlayerLevelData::m_experience));
    for (const PlayerLevelData& level : start->m_levelsData)
        ExpectAll<BaseItem>(IdsOf(level.m_rewardItems));
}

TEST_F(ShippedCatalogue, TheLaterTutorialsFindWhatTheyShow)
{
    const auto& iron = Item<ResourceItem>(ResourceIds::kIron);
    // Looks for the reward group that is tied to quest 543 in the first contract of the lumber
    // camp. It must have a chance of 1 and its first item must be the administrator of iron, so
    // that the lesson can count on him being found.
    const RewardContainerGroup* gift =
        FindBy(FirstContract(11131).m_completeRewards.m_Groups, &RewardContainerGroup::m_LockQuestItemId, 543);
    // One administrator is exactly what the gift provides. A higher number would leave the iron
    // mine waiting although the lesson has just handed one over.
    EXPECT_EQ(iron.m_MineAdminInfos[0].m_AdminCount, 1);
    EXPECT_TRUE(gift && gift->m_Chance == 1 && gift->m_Items.at(0).m_ItemId == iron.m_AdministartorItemid);

    const auto orders = ItemManager::Instance()->GetItems<ContractItem>(Item<QuarterItem>(3643).m_contracts);
    // Stops before the first order is read if the list is too short.
    ASSERT_GE(orders.size(), 3u);
    EXPECT_EQ(orders[0]->m_itemId, 3634);
    // The crate that the first order gives and the basic parts box must both show their collect
    // window, and their first reward group must be certain. at(0) throws if the order has no
    // reward or the crate no group.
    for (const int id : {orders[0]->m_rewardItems.at(0).m_ItemId, CrateIds::kBasicParts})
        EXPECT_TRUE(Item<CrateItem>(id).m_ShowCollectWindow &&
                    Item<CrateItem>(id).m_completeRewards.m_Groups.at(0).m_Chance == 1);
    const auto& box = Item<CrateItem>(CrateIds::kBasicParts);
    // The box is free but has a waiting time, and it stands in the Details section, where it has
    // to be found.
    EXPECT_TRUE(box.GetPrice().IsEmpty() && box.m_PurchaseCooldownInSeconds > 0 &&
                box.m_ShopSection == ShopSection::Details);
    const auto assemblable = Filtered(All<TransportItem>(), [](auto* item) {
        return item->IsAssemblable() && item->m_transportType == TransportType::Train;
    });
    // The first train engine in the order of ComesBefore must be the tutorial's own. Giving
    // another train that can be assembled an earlier place would break this without touching the
    // engine itself.
    EXPECT_EQ(std::ranges::min(assemblable, ComesBefore)->m_itemId, kFirstEngine);

    // The first modification hangs on research 3331 alone and the second on 3335 alone. The first
    // research must take no more than 1, so that it is done while the lesson runs.
    const std::vector<int>& modifications = Item<TransportItem>(kFirstEngine).m_ModificationItemIds;
    EXPECT_EQ(modifications.at(0), 3406);
    EXPECT_EQ(Item(3406).m_LockParametersEx.m_Researches, std::vector{3331});
    EXPECT_EQ(Item(modifications.at(1)).m_LockParametersEx.m_Researches, std::vector{3335});
    EXPECT_LE(Item<ResearchItem>(3331).m_deliveryTime, 1);
}

// What the main map's lessons point at by its ids: the towns and the quarters in them, the two mines of the
// administrator's lesson, and the place of each lesson's quest in the plot.
TEST_F(ShippedCatalogue, TheMainMapHoldsWhatItsLessonsPointAt)
{
    // auto without a reference copies the list, so it stays valid when the object that Load
    // returned is gone. FindBy below returns pointers into this copy.
    const auto cities = Assets::Load<CityProfileData>(CityProfileData::kPath)->m_CityProfiles;
    const auto screens = Assets::Load<CityScreensProfileData>(CityScreensProfileData::kPath)->m_ProfileList;
    // The city item of the town, which must have the quarter.
    const auto townWith = [&](int townObject, int quarterItem) {
        const CityProfile* town = FindBy(cities, &CityProfile::m_Id, townObject);
        EXPECT_TRUE(town && town->m_InstanceItemId == LocationIds::kMainMap) << "town " << townObject;
        const CityScreenProfile* screen =
            town ? FindBy(screens, &CityScreenProfile::m_CityItemId, town->m_ItemId) : nullptr;
        EXPECT_TRUE(screen && FindBy(screen->m_Quarters, &QuarterProfile::m_QuarterItemId, quarterItem))
            << "quarter " << quarterItem << " in town " << townObject;
        return town ? town->m_ItemId : 0;
    };
    // The returned city item is compared for towns 37 and 182. For 38, only the town's place on
    // the main map and its quarter matter.
    EXPECT_EQ(townWith(37, 3643), 31) << "the workshop lesson's parts works";
    townWith(38, 413);
    EXPECT_EQ(townWith(182, 342), 259) << "the airship lesson's airfield";

    const auto groups = Assets::Load<MineProfileData>(MineProfileData::kPath)->m_MineGroups;
    // Returns the item of the group's first mine, or null when the group is missing, empty or on
    // another map. The callers test for null, since the failure has been recorded by then.
    const auto mineOf = [&](int groupId) -> const MineItem* {
        const MineGroupProfile* group = FindBy(groups, &MineGroupProfile::m_Id, groupId);
        const bool there = group && group->m_InstanceItemId == LocationIds::kMainMap && !group->m_MineProfiles.empty();
        EXPECT_TRUE(there) << "mine group " << groupId;
        return there ? &Item<MineItem>(group->m_MineProfiles[0].m_BaseItemId) : nullptr;
    };
    // The mine of group 10 must need exactly one administrator, and the one of group 1 must have a
    // contract of level 1 to run.
    if (const MineItem* waiting = mineOf(10))
        EXPECT_EQ(Item<ResourceItem>(waiting->m_resourceItemId).m_MineAdminInfos.at(0).m_AdminCount, 1);
    if (const MineItem* working = mineOf(1))
        EXPECT_TRUE(std::ranges::any_of(working->m_contractIds,
                                        [](int id) { return Item<ContractItem>(id).m_itemLevel == 1; }));

    using namespace TutorialBuilder;
    // Comparing whole lists demands one single parent, which fixes the quest's place in the plot.
    // For the durability lesson Contains is used, so that quest may have other parents beside
    // 20330.
    const auto parentsOf = [](int questId) { return Item<QuestItem>(questId).m_ParentQuestItemIds; };
    EXPECT_EQ(parentsOf(MINE_EMPLOYE_TUTORIAL_QUEST_ITEM_ID), std::vector{20100});
    EXPECT_EQ(parentsOf(20110), std::vector{MINE_EMPLOYE_TUTORIAL_QUEST_ITEM_ID});
    EXPECT_EQ(parentsOf(CRAFT_TUTORIAL_QUEST_ITEM_ID), std::vector{20130});
    EXPECT_EQ(parentsOf(RESEARCH_TUTORIAL_QUEST_ITEM_ID), std::vector{20230});
    EXPECT_THAT(parentsOf(DURABILITY_TUTORIAL_QUEST_ITEM_ID), testing::Contains(20330));
    // The airship lesson flies the airship that the quest before it gives.
    const std::vector<int> beforeTheAirship = parentsOf(AIR_TUTORIAL_QUEST_ITEM_ID);
    EXPECT_EQ(beforeTheAirship, std::vector{20370});
    // One reward of quest 20370 must be an airship. Rewards that aren't engines give a null
    // pointer and are passed over.
    EXPECT_TRUE(std::ranges::any_of(Item<QuestItem>(beforeTheAirship.at(0)).m_RewardItems, [](const ItemPrice& prize) {
        const TransportItem* engine = FindItem<TransportItem>(prize.m_ItemId);
        return engine && engine->m_transportType == TransportType::Air;
    }));
}

// A lesson that a quest asks for must be one that the game has; and every lesson that starts with a quest of the main
// map has that quest there.
TEST_F(ShippedCatalogue, EveryTutorialThatAQuestNamesHasItsScript)
{
    using namespace TutorialBuilder;
    const auto lessons = All<CompleteTutorialTaskItem>();
    // Without a lower bound the loop would pass on a catalogue that had no such tasks.
    EXPECT_GE(lessons.size(), 2u);
    for (const CompleteTutorialTaskItem* task : lessons)
        EXPECT_TRUE(HasScript(task->m_TutorialId)) << "task " << task->m_itemId << " asks for " << task->m_TutorialId;
    // The quest is demanded only if the lesson has a script, so a lesson that the game doesn't
    // have may be without one.
    for (const auto [tutorial, quest] : {std::pair(MINE_EMPLOYE_TUTORIAL_ID, MINE_EMPLOYE_TUTORIAL_QUEST_ITEM_ID),
                                         std::pair(AIR_TUTORIAL_ID, AIR_TUTORIAL_QUEST_ITEM_ID),
                                         std::pair(CRAFT_TUTORIAL_ID, CRAFT_TUTORIAL_QUEST_ITEM_ID),
                                         std::pair(RESEARCH_TUTORIAL_ID, RESEARCH_TUTORIAL_QUEST_ITEM_ID),
                                         std::pair(DURABILITY_TUTORIAL_ID, DURABILITY_TUTORIAL_QUEST_ITEM_ID)})
        if (HasScript(tutorial))
            EXPECT_TRUE(FindItem<QuestItem>(quest)) << "no quest starts tutorial " << tutorial;
}

// The least that makes the main map a world to play in.
TEST_F(ShippedCatalogue, TheMainMapIsAWorldWithEveryKindOfThingInIt)
{
    EXPECT_GE(All<AreaItem>().size(), 12u);
    const auto cities = Assets::Load<CityProfileData>(CityProfileData::kPath)->m_CityProfiles;
    const auto screens = Assets::Load<CityScreensProfileData>(CityScreensProfileData::kPath)->m_ProfileList;
    EXPECT_GE(cities.size(), 5u);
    for (const CityProfile& city : cities)
    {
        // Joins the two tables by the city item. A town without a screen fails here, as does one
        // whose screen has no quarters, no building zones or no static objects.
        const CityScreenProfile* screen = FindBy(screens, &CityScreenProfile::m_CityItemId, city.m_ItemId);
        EXPECT_TRUE(screen && !screen->m_Quarters.empty() && !screen->m_BuildingZones.empty() &&
                    !screen->m_StaticObjects.empty())
            << city.m_ItemId;
    }
    EXPECT_GE(Assets::Load<MineProfileData>(MineProfileData::kPath)->m_MineGroups.size(), 20u);
    // The set reduces all routes to the kinds that occur. Comparing for equality finds a missing
    // kind and also one that isn't expected.
    std::set<RouteType> routes;
    for (const RouteProfile& route : Assets::Load<RouteProfileData>(RouteProfileData::kPath)->m_ProfileList)
        routes.insert(route.m_Type);
    EXPECT_EQ(routes, (std::set{RouteType::TrainRoute, RouteType::WaterRoute, RouteType::AirRoute}));
    // Counts by whether the bridge is a tunnel. At least two bridges and one tunnel are needed.
    std::multiset<bool> tunnels;
    for (const BridgeProfile& bridge : Assets::Load<BridgeProfileData>(BridgeProfileData::kPath)->m_BridgeProfiles)
        tunnels.insert(Item<BridgeItem>(bridge.m_ItemId).m_IsTunnel);
    EXPECT_TRUE(tunnels.count(false) >= 2 && tunnels.contains(true));
    EXPECT_FALSE(MapBuildingProfileData::LoadProfiles()->m_ProfileList.empty());
    EXPECT_FALSE(MapQuarterProfileData::LoadProfiles()->m_ProfileList.empty());
    EXPECT_FALSE(All<MapEventItem>().empty());

    // Every resource is made somewhere and wanted somewhere.
    std::set<int> made, wanted;
    // Prices and yields are gathered over all items before any resource is judged, because a
    // resource may be made by an item that comes later than the one that wants it. Money and glory
    // are exempt: they aren't paid and earned as items in the same way, and glory may not stand in
    // a price.
    for (const BaseItem* item : ItemManager::Instance()->GetItems())
    {
        const auto [price, yield] = DealOf(*item);
        made.insert(yield.begin(), yield.end());
        for (const int id : IdsOf(price.m_Items))
            wanted.insert(id);
    }
    for (const ResourceItem* resource : All<ResourceItem>())
        if (resource->m_ResourceType != ResourceType::Money && resource->m_ResourceType != ResourceType::Glory)
            EXPECT_TRUE(made.contains(resource->m_itemId) && wanted.contains(resource->m_itemId))
                << resource->m_itemId << " " << resource->Name()
                << (made.contains(resource->m_itemId) ? "" : " is never made")
                << (wanted.contains(resource->m_itemId) ? "" : " is never wanted");

    // Engines and wagons that a player owns, each with a look of its own.
    const auto lender = PictureLenders();
    // Sets of pictures count looks, not items: ten engines that borrow one picture add a single
    // entry. A kind without any owned engine gets an empty set from the lookup below and fails its
    // minimum.
    std::map<TransportType, std::set<std::int64_t>> engines;
    for (const TransportItem* engine : All<TransportItem>())
        if (!engine->m_Leasehold)
            engines[engine->m_transportType].insert(PictureOf(lender, engine->m_itemId));
    EXPECT_GE(engines[TransportType::Train].size(), 10u);
    EXPECT_GE(engines[TransportType::Water].size(), 4u);
    EXPECT_GE(engines[TransportType::Air].size(), 3u);
    std::set<std::int64_t> wagons;
    // Rented wagons and tenders don't count toward the eight different looks.
    for (const WagonItem* wagon : All<WagonItem>())
        if (!wagon->m_Leasehold && !wagon->m_isTender)
            wagons.insert(PictureOf(lender, wagon->m_itemId));
    EXPECT_GE(wagons.size(), 8u);
}

TEST_F(ShippedCatalogue, TheBalanceTablesHoldWhatTheRulesDivideBy)
{
    const auto parameters = Assets::Load<GlobalParameters>("GameData/Settings/GlobalParameters");
    // Neither table may be empty; with one of them missing, the loops below would pass without
    // checking its rows.
    ASSERT_FALSE(parameters->m_TrainSegments.empty() || parameters->m_WaterSegments.empty());
    // The rail table's time factors serve ships and airships too.
    EXPECT_GE(parameters->m_TrainSegments.size(), parameters->m_WaterSegments.size());
    for (const auto* table : {&parameters->m_TrainSegments, &parameters->m_WaterSegments})
        for (const RouteSegmentParameters& row : *table)
            EXPECT_TRUE(row.m_BuildingDuration > 0 && row.m_ContractTimeFactor > 0) << row.m_Level;
    // Single weights may be 0, but not all of them, or there would be nothing to choose from by
    // weight.
    EXPECT_TRUE(
        std::ranges::any_of(parameters->GetTransportDurabilityWheights(), [](float weight) { return weight > 0; }));
    const auto minutes = [&](GlobalParameters::Type type) { return parameters->GetInt(type); };
    using enum GlobalParameters::Type;
    // A costlier way of changing the resource must not have the smaller number. Equal numbers
    // pass.
    EXPECT_TRUE(minutes(ChangeResourceFree) <= minutes(ChangeResourceCoal) &&
                minutes(ChangeResourceCoal) <= minutes(ChangeResourceSilver));
    EXPECT_GE(parameters->GetInt(ResourceRefreshRates), 1);
    // The test automation shortens these two, so they must be there.
    ASSERT_TRUE(parameters->GetString(MapEventMinTime) && parameters->GetString(MapEventMaxTime));
    EXPECT_LE(parameters->GetFloat(MapEventMinTime), parameters->GetFloat(MapEventMaxTime));

    for (const MapBuildingItem* building : All<MapBuildingItem>())
        if (const auto* contract = FindItem<ContractItem>(building->m_contractId))
            EXPECT_EQ(contract->m_transportType, TransportType::MapBuilding) << building->m_itemId;
}

namespace
{
/// How many levels follow one another from this item on, itself included.
int ChainLength(const BaseItem& first)
{
    // Counts along the upgrades: an item that leads to a second and a third, which ends the chain,
    // gives 3. The limit of 100 stops a chain that leads back to itself, and a missing next item
    // throws.
    int levels = 1;
    for (const BaseItem* level = &first; level->m_upgradeItemId != 0 && levels < 100; ++levels)
        level = &Item(level->m_upgradeItemId);
    return levels;
}
} // namespace

TEST_F(ShippedCatalogue, EveryCityIsRunByAnAdministrationThatReachesAllItsLevels)
{
    const auto screens = Assets::Load<CityScreensProfileData>(CityScreensProfileData::kPath)->m_ProfileList;
    const auto cities = Assets::Load<CityProfileData>(CityProfileData::kPath)->m_CityProfiles;
    for (const CityScreenProfile& screen : screens)
    {
        SCOPED_TRACE(screen.m_CityItemId);
        // The lookup goes from screen to city profile, so a screen for a town that is on no map is
        // found here.
        EXPECT_TRUE(FindBy(cities, &CityProfile::m_ItemId, screen.m_CityItemId));
        const auto& city = Item<CityItem>(screen.m_CityItemId);
        EXPECT_FALSE(city.m_VisualOnly);
        const auto administrations = Filtered(screen.m_Quarters, [](const QuarterProfile& quarter) {
            return Item<QuarterItem>(quarter.m_QuarterItemId).m_type == QuarterType::Administartion;
        });
        // Exactly one administration is needed, since the next lines take the first entry. A town
        // with none or with two ends the test.
        ASSERT_EQ(administrations.size(), 1u);
        const auto& hall = Item<QuarterItem>(administrations[0].m_QuarterItemId);
        // It belongs to no building zone, so the player doesn't place it, and it starts at level
        // 1, so the chain counted from it covers the whole range of the town's levels.
        EXPECT_TRUE(administrations[0].m_BuildingZoneItemId == 0 && hall.m_itemLevel == 1);
        const int cityLevels = ChainLength(hall);
        // Each level of the hall has one reputation entry. Adding a level to one side without the
        // other fails.
        EXPECT_EQ(CountOf(city.m_reputationLevels), cityLevels);
        for (int level = 0; level < CountOf(city.m_reputationLevels); ++level)
        {
            // The demands must rise strictly, and the first must lie above 0. With 0 in the first
            // place, or two equal neighbours, a level would be reached without earning anything
            // for it.
            EXPECT_GT(city.m_reputationLevels[level].m_reputation,
                      level == 0 ? 0 : city.m_reputationLevels[level - 1].m_reputation)
                << "level " << level;
            // The reputation window shows this number beside the bar; the town hall counts its city level from 1.
            EXPECT_EQ(city.m_reputationLevels[level].m_level, level + 1) << "level " << level;
        }
        for (const QuarterProfile& quarter : screen.m_Quarters)
        {
            const auto& item = Item<QuarterItem>(quarter.m_QuarterItemId);
            // The highest level of a quarter is its own level plus the levels that follow. A
            // quarter of level 1 with a chain of 6 ends at 1 + 6 - 1 = 6, which passes in a town
            // of 5 levels, because one level beyond the town's own is allowed. Quarters that
            // ignore the administration level aren't bound by this.
            if (!item.m_IgnoreAdministrationLevel)
                EXPECT_LE(item.m_itemLevel + ChainLength(item) - 1, cityLevels + 1) << quarter.m_QuarterItemId;
        }
    }
}

// Every table that pays by chance is one that can pay, and what it pays is no more than an inventory takes.
TEST_F(ShippedCatalogue, RewardTablesRollSensiblyAndNoRewardOverflowsACrateSlot)
{
    const auto expectSensible = [](const RewardContainer& table, int owner) {
        for (const RewardContainerGroup& group : table.m_Groups)
        {
            SCOPED_TRACE(fmt::format("{} group {}", owner, group.m_Id));
            // Chances are fractions from 0 to 1, and a group that pays must pay at least once. A
            // chance of exactly 0 is allowed.
            EXPECT_TRUE(group.m_Chance >= 0 && group.m_Chance <= 1 && group.m_Count >= 1);
            for (const RewardContainerItem& item : group.m_Items)
            {
                EXPECT_TRUE(FindItem(item.m_ItemId)) << item.m_ItemId;
                // In a group with one item there is nothing to choose between, so its own chance
                // may be 0. With two or more items, an entry with 0 could not be drawn.
                EXPECT_TRUE(group.m_Items.size() == 1 || item.m_Chance > 0) << item.m_ItemId;
                // The limit of 99 applies to crates only; other rewards may come in larger
                // amounts.
                EXPECT_FALSE(FindItem<CrateItem>(item.m_ItemId) && item.m_Amount > 99) << item.m_ItemId;
            }
        }
    };
    // The casts are tried one after another, not as alternatives, because each class keeps its
    // random rewards in a field of its own. A new class with such a table has to be added here to
    // be checked.
    for (const BaseItem* item : ItemManager::Instance()->GetItems())
    {
        if (const auto* contract = dynamic_cast<const ContractItem*>(item))
            expectSensible(contract->m_completeRewards, item->m_itemId);
        if (const auto* crate = dynamic_cast<const CrateItem*>(item))
            expectSensible(crate->m_completeRewards, item->m_itemId);
        if (const auto* recipe = dynamic_cast<const RecipeItem*>(item))
            expectSensible(recipe->m_RewardItemsRandom, item->m_itemId);
        if (const auto* engine = dynamic_cast<const TransportItem*>(item))
            expectSensible(engine->m_DismantleRandomReward, item->m_itemId);
        if (const auto* wagon = dynamic_cast<const WagonItem*>(item))
            expectSensible(wagon->m_DismantleRandomReward, item->m_itemId);
        for (const auto& [id, amount] : DealOf(*item).price.m_Items)
            EXPECT_FALSE(FindItem<CrateItem>(id)) << item->m_itemId;
    }
    // Rewards must stand in rising order of the value they ask for; the check of the event maps
    // takes the first for the lowest and the last for the highest.
    for (const LocationItem* location : All<LocationItem>())
        for (const LocationLevelParameters& level : location->m_LevelParameters)
            EXPECT_TRUE(std::ranges::is_sorted(level.m_Rewards, {}, &LocationLevelReward::m_RequiredPlayerValue))
                << location->m_itemId;
}

// Administrators are bought in the academy with gold or found in the mines that need them; engineers restore mines.
TEST_F(ShippedCatalogue, AdministratorsCanBeFoundWhereTheyAreNeeded)
{
    // Gathers what the contracts of all mines can drop by chance. The check is over all mines
    // together, so it shows that an administrator can be found in some mine, not in which one.
    std::set<int> dropped;
    for (const MineItem* mine : All<MineItem>())
        for (const ContractItem* contract : ItemManager::Instance()->GetItems<ContractItem>(mine->m_contractIds))
            for (const int id : contract->m_completeRewards.GetRewardItemIds())
                dropped.insert(id);
    // 0 means that the resource has no administrator to find.
    for (const ResourceItem* resource : All<ResourceItem>())
        if (resource->m_AdministartorItemid != 0)
            EXPECT_TRUE(dropped.contains(resource->m_AdministartorItemid)) << resource->m_itemId;
    const auto engineer = FindFirst(All<AdministratorItem>(), [](auto* item) { return item->m_ResorePercent > 0; });
    // The pointer is read on the next line, so a catalogue without an engineer has to stop here.
    ASSERT_TRUE(engineer);
    EXPECT_GT(engineer->m_priceReal, 0);
}

namespace
{
/// What works on one map from its profiles, and whether it stands from the start.
std::vector<std::pair<const BaseItem*, bool>> WorksOf(int locationItemId)
{
    std::vector<std::pair<const BaseItem*, bool>> works;
    // Map and prebuilt flag belong to the group, so all the mines in it share them. Map quarters
    // carry both themselves. The flag is returned by value, so a caller can set it as the works
    // get built.
    for (const MineGroupProfile& group : Assets::Load<MineProfileData>(MineProfileData::kPath)->m_MineGroups)
        for (const MineProfile& site : group.m_MineProfiles)
            if (group.m_InstanceItemId == locationItemId)
                works.emplace_back(&Item(site.m_BaseItemId), group.m_IsPrebuilded);
    for (const MapQuarterProfile& quarter : MapQuarterProfileData::LoadProfiles()->m_ProfileList)
        if (quarter.m_InstanceItemId == locationItemId)
            works.emplace_back(&Item(quarter.m_BaseItemId), quarter.m_Prebuilded);
    return works;
}
} // namespace

// Every run of an event map wipes its stock and reseeds it with the start items, so the map's own works must make
// its race's resource from those, silver and what the player carries everywhere (staff, parts).
TEST_F(ShippedCatalogue, EveryEventMapIsWonFromItsStartItemsAndItsOwnWorks)
{
    // Maps each raced resource to its map, so that no two events compete for the same one. When
    // emplace finds it taken, the entry names the map that came first.
    std::map<int, int> raced;
    for (const LocationItem* location : All<LocationItem>())
    {
        const int map = location->m_itemId;
        if (map == LocationIds::kMainMap)
            continue;
        SCOPED_TRACE(map);
        const int resource = location->m_ConditionResourceItemId;
        // Shared items count as held on every map below, so a shared resource would pass the final
        // check without any works making it.
        EXPECT_FALSE(Item(resource).Shared());
        EXPECT_TRUE(raced.emplace(resource, map).second) << resource << " is raced for on " << raced[resource];
        // An event needs a beginning of at least 1, while other maps may leave it at 0.
        EXPECT_GE(location->m_AvailabilityBeginTimestamp, location->m_LocationType == LocationType::Event ? 1 : 0);
        EXPECT_FALSE(location->m_LevelParameters.empty());
        for (const LocationLevelParameters& level : location->m_LevelParameters)
        {
            ASSERT_FALSE(level.m_Rewards.empty());
            EXPECT_GE(level.m_TransitionVictoryCount, 1);
            // When an amount has to be reached, the goal must be no less than what the last reward
            // asks for, or the race would end before it. When items have to be gathered, the goal
            // must be enough for at least the first. With a goal of 100 and rewards at 20, 60 and
            // 100, both rules hold.
            if (location->m_ConditionType == LocationVictoryConditionType::ReachItemAmount)
                EXPECT_GE(location->m_ConditionResourceAmount, level.m_Rewards.back().m_RequiredPlayerValue);
            if (location->m_ConditionType == LocationVictoryConditionType::GetItems)
                EXPECT_LE(level.m_Rewards.front().m_RequiredPlayerValue, location->m_ConditionResourceAmount);
            EXPECT_GT(level.m_Rewards.front().m_RequiredPlayerValue, 0);
        }

        std::set<int> held;
        for (const int id : IdsOf(location->m_StartItems))
            held.insert(id);
        // Shared items are those the player carries everywhere, so they count without standing in
        // the start items.
        const auto has = [&](int id) { return held.contains(id) || Item(id).Shared(); };
        // Looks at the items in a price only. Silver is taken to be there, and amounts don't
        // matter.
        const auto affords = [&](const Pay& price) { return std::ranges::all_of(IdsOf(price.m_Items), has); };
        auto works = WorksOf(map);
        EXPECT_FALSE(works.empty());
        for (std::size_t known = 0; std::exchange(known, held.size()) != held.size();)
        {
            // Works that can be paid for are marked as standing before their contracts are looked
            // at in the same pass. That is why the loop can measure its progress by the held items
            // alone.
            for (auto& [work, standing] : works)
            {
                standing = standing || affords(work->GetPrice());
                // Works stay at the level they have in the profile, so contracts above it don't
                // count, even if an upgrade could open them.
                for (const ContractItem* contract : ItemManager::Instance()->GetItems<ContractItem>(ContractsOf(*work)))
                    if (standing && contract->m_itemLevel <= work->m_itemLevel && affords(contract->GetStartPrice()))
                        for (const int id : DealOf(*contract).yield)
                            held.insert(id);
            }
            // A recipe helps only if it names this map among its locations. One without any
            // location isn't counted, even if it could be made there.
            for (const RecipeItem* recipe : All<RecipeItem>())
                if (Contains(recipe->m_LockParametersEx.m_Locations, map) && affords(recipe->GetStartCraftPay()))
                    for (const int id : DealOf(*recipe).yield)
                        held.insert(id);
        }
        EXPECT_TRUE(held.contains(resource)) << Item(resource).Name() << " cannot be made there";
    }
}

// The tutorials, the start window and the zeppelin panel of the two events name these parts of their maps.
TEST_F(ShippedCatalogue, TheEventMapsHoldWhatTheirTutorialsAndPanelsName)
{
    constexpr int kZeppelinContract = 3136, kZeppelinYard = 5887;
    const auto& air = Item<LocationItem>(LocationIds::kAirEvent);
    const auto& coffee = Item<LocationItem>(LocationIds::kCoffeeEvent);
    EXPECT_EQ(air.m_LocationType, LocationType::Event);
    EXPECT_EQ(coffee.m_LocationType, LocationType::Event);
    EXPECT_EQ(air.m_ConditionType, LocationVictoryConditionType::GetItems);
    EXPECT_EQ(coffee.m_ConditionType, LocationVictoryConditionType::ReachItemAmount);
    EXPECT_EQ(air.m_CharacterItemId, 485);
    EXPECT_EQ(coffee.m_CharacterItemId, 486);

    const auto& zeppelin = Item<ContractItem>(kZeppelinContract);
    // At most four kinds of start items may be asked for. The first reward has to be what the
    // event is raced for.
    EXPECT_LE(zeppelin.m_startItems.size(), 4u);
    ASSERT_FALSE(zeppelin.m_rewardItems.empty());
    EXPECT_EQ(zeppelin.m_rewardItems[0].m_ItemId, air.m_ConditionResourceItemId);
    const auto posters =
        AssetBundle::Open(Archive::OpenFile(Files::PackageFolder() / "AssetBundles/ab_dynamic_extras"));
    // The poster's name is the reward's id padded to six digits, so a change of that reward needs
    // a texture under the new id too.
    EXPECT_TRUE(posters->HasPath(fmt::format("textures/dynamic/{:06}", zeppelin.m_rewardItems[0].m_ItemId)));
    EXPECT_TRUE(posters->HasPath("textures/dynamic/win_zeppelin_back"));

    const auto& coffeeMine = Item<MineItem>(3962);
    EXPECT_EQ(coffeeMine.m_resourceItemId, coffee.m_ConditionResourceItemId);
    EXPECT_EQ(coffee.m_ConditionResourceItemId, 3969);
    ExpectAll<RecipeItem>({3971});

    const auto quarters = MapQuarterProfileData::LoadProfiles()->m_ProfileList;
    // Records a failure if the quarter is missing or stands on another map. It returns null only
    // when the quarter is missing, so one on the wrong map can still be looked at by the caller.
    const auto quarterOn = [&](int id, int map) {
        const MapQuarterProfile* quarter = FindBy(quarters, &MapQuarterProfile::m_Id, id);
        EXPECT_TRUE(quarter && quarter->m_InstanceItemId == map) << "map quarter " << id;
        return quarter ? &Item<MapQuarterItem>(quarter->m_BaseItemId) : nullptr;
    };
    for (const int id : {5888, 5889, 5890, 5891})
        quarterOn(id, LocationIds::kAirEvent);
    quarterOn(6745, LocationIds::kCoffeeEvent);
    quarterOn(6435, LocationIds::kChristmas);
    // The yard must offer this contract and no other.
    if (const MapQuarterItem* yard = quarterOn(kZeppelinYard, LocationIds::kAirEvent))
        EXPECT_EQ(yard->m_contracts, std::vector{kZeppelinContract});

    const auto groups = Assets::Load<MineProfileData>(MineProfileData::kPath)->m_MineGroups;
    // Works like the lookup for quarters, but gives the first mine of the group. A group without
    // mines gives null as well.
    const auto groupOn = [&](int id, int map) {
        const MineGroupProfile* group = FindBy(groups, &MineGroupProfile::m_Id, id);
        EXPECT_TRUE(group && group->m_InstanceItemId == map && !group->m_MineProfiles.empty()) << "mine group " << id;
        return group && !group->m_MineProfiles.empty() ? &Item(group->m_MineProfiles[0].m_BaseItemId) : nullptr;
    };
    groupOn(132, LocationIds::kAirEvent);
    if (const BaseItem* gasWorks = groupOn(133, LocationIds::kAirEvent))
        EXPECT_TRUE(gasWorks->m_UseInternalStorage && !gasWorks->m_StorageContent.empty());
    for (const int id : {142, 147, 149, 152, 157, 158, 162})
        groupOn(id, LocationIds::kCoffeeEvent);
    for (const int id : {82, 84, 87, 90, 92, 141})
        groupOn(id, LocationIds::kChristmas);
    // The winter lesson shows the fair's engine in the engine window, which takes only engines and wagons.
    EXPECT_EQ(Item<TransportItem>(2618).m_transportType, TransportType::Train);

    const auto cities = Assets::Load<CityProfileData>(CityProfileData::kPath)->m_CityProfiles;
    const CityProfile* town = FindBy(cities, &CityProfile::m_Id, 5885);
    EXPECT_TRUE(town && town->m_InstanceItemId == LocationIds::kAirEvent);
    const auto routes = Assets::Load<RouteProfileData>(RouteProfileData::kPath)->m_ProfileList;
    for (const int id : {6712, 6714})
    {
        const RouteProfile* route = FindBy(routes, &RouteProfile::m_Id, id);
        EXPECT_TRUE(route && route->m_Type == RouteType::TrainRoute &&
                    route->m_InstanceItemId == LocationIds::kCoffeeEvent)
            << "route " << id;
    }

    // The list must hold this map alone, as a quest that named a second map could come up there
    // too.
    for (const auto& [quest, map] :
         {std::pair{3207, LocationIds::kAirEvent}, {4038, LocationIds::kCoffeeEvent}, {2716, LocationIds::kChristmas}})
        EXPECT_EQ(Item(quest).m_LockParametersEx.m_Locations, std::vector{map}) << quest;
}

// A quest's task that asks for a lesson without a script would start nothing, and its quest could never be done.
// The quests that start lessons as they come up stay on their map and come up alone: never beside another of them or
// beside a conversation, which would each take the screen from the other.
TEST_F(ShippedCatalogue, TheLessonsThatQuestsAskForHaveScriptsAndTheirTriggersComeUpAlone)
{
    for (const CompleteTutorialTaskItem* task : All<CompleteTutorialTaskItem>())
        EXPECT_TRUE(TutorialBuilder::HasScript(task->m_TutorialId))
            << "task " << task->m_itemId << " asks for lesson " << task->m_TutorialId << ", which has no script";

    using namespace TutorialBuilder;
    // Each quest that starts a lesson by itself, with the one map it belongs to. The keys also
    // serve to recognise other such quests below, so a new lesson of this kind has to be entered
    // here.
    const std::map<int, int> triggers{{FIRST_TUTORIAL_QUEST_ITEM_ID, LocationIds::kMainMap},
                                      {MINE_EMPLOYE_TUTORIAL_QUEST_ITEM_ID, LocationIds::kMainMap},
                                      {AIR_TUTORIAL_QUEST_ITEM_ID, LocationIds::kMainMap},
                                      {CRAFT_TUTORIAL_QUEST_ITEM_ID, LocationIds::kMainMap},
                                      {RESEARCH_TUTORIAL_QUEST_ITEM_ID, LocationIds::kMainMap},
                                      {DURABILITY_TUTORIAL_QUEST_ITEM_ID, LocationIds::kMainMap},
                                      {AIR_EVENT_QUEST_ITEM_ID, LocationIds::kAirEvent},
                                      {SNOW_EVENT_TUTORIAL_QUEST_ITEM_ID, LocationIds::kChristmas},
                                      {COFFEE_EVENT_TUTORIAL_QUEST_ITEM_ID, LocationIds::kCoffeeEvent}};
    for (const auto [id, map] : triggers)
    {
        const QuestItem* quest = FindItem<QuestItem>(id);
        // A quest that the catalogue doesn't have isn't a failure in this test; the others in the
        // table are still checked.
        if (!quest)
            continue;
        SCOPED_TRACE(fmt::format("quest {}", id));
        EXPECT_EQ(quest->m_LockParametersEx.m_Locations, std::vector{map});
        // Neither a discard level nor the Dialog category is allowed: the quest must stay until
        // its lesson is done and must not be a conversation itself.
        EXPECT_EQ(quest->m_DiscardLevel, 0);
        EXPECT_NE(quest->m_Category, QuestCategory::Dialog);
        EXPECT_FALSE(quest->m_TaskItemIds.empty()) << "it would be done, and so closed, as it comes up";
        // Quests with the same parents come up together when those are done. The lists are
        // compared as a whole, so {1, 2} and {1} don't match. Quests without parents are left out,
        // as an empty list would match every other empty one.
        for (const QuestItem* other : All<QuestItem>())
            if (other != quest && !quest->m_ParentQuestItemIds.empty() &&
                other->m_ParentQuestItemIds == quest->m_ParentQuestItemIds)
                EXPECT_TRUE(other->m_Category != QuestCategory::Dialog && !triggers.contains(other->m_itemId))
                    << "quest " << other->m_itemId << " comes up with it";
    }
}

// The older and the update lessons start from the Show me of a quest of their own, which stands beside the plot on the
// main map and never comes up with a quest whose lesson starts by itself; their words are all there, and the main map
// has what they point at: towns with free plots, a parts works of the second kind and train engines that wear and
// earn a reward for their last modification.
TEST_F(ShippedCatalogue, TheOlderAndUpdateLessonsHaveTheirQuestsWordsAndWhatTheyPointAt)
{
    using namespace TutorialBuilder;
    const std::map<int, int> lessons{
        {22020, OLD_QUARTER_WINDOW_TUTORIAL_ID}, {22030, UPDATE_22_CHEST_TUTORIAL_ID},
        {22040, OLD_DURABILITY_TUTORIAL_ID},     {22050, OLD_DISMANTLE_TUTORIAL_ID},
        {22060, UPDATE_22_AUTOHEAL_TUTORIAL_ID}, {22070, UPDATE_22_MAX_UPGRADE_TUTORIAL_ID}};
    // The same main map quests that start lessons at once, kept as a set because only their ids
    // are needed to recognise them among the neighbours.
    const std::set<int> startByThemselves{FIRST_TUTORIAL_QUEST_ITEM_ID,    MINE_EMPLOYE_TUTORIAL_QUEST_ITEM_ID,
                                          AIR_TUTORIAL_QUEST_ITEM_ID,      CRAFT_TUTORIAL_QUEST_ITEM_ID,
                                          RESEARCH_TUTORIAL_QUEST_ITEM_ID, DURABILITY_TUTORIAL_QUEST_ITEM_ID};
    for (const auto [questId, tutorialId] : lessons)
    {
        SCOPED_TRACE(fmt::format("quest {}", questId));
        const QuestItem& quest = Item<QuestItem>(questId);
        EXPECT_EQ(quest.m_Category, QuestCategory::Tutorial);
        EXPECT_EQ(quest.m_LockParametersEx.m_Locations, std::vector{LocationIds::kMainMap});
        // Exactly one task is allowed, so finishing the lesson finishes the quest. The size is
        // checked before the first entry is read.
        ASSERT_EQ(quest.m_TaskItemIds.size(), 1u);
        const auto* task = FindItem<CompleteTutorialTaskItem>(quest.m_TaskItemIds[0]);
        EXPECT_TRUE(task && task->m_TutorialId == tutorialId);
        const TutorialInfo* row = FindTutorial(tutorialId);
        // The row is read below, so a missing one ends the test.
        ASSERT_TRUE(row && HasScript(tutorialId));
        // The update lessons, and only they, can be skipped.
        EXPECT_EQ(row->m_Skipable,
                  tutorialId >= UPDATE_22_MAX_UPGRADE_TUTORIAL_ID && tutorialId <= UPDATE_22_CHEST_TUTORIAL_ID);
        EXPECT_TRUE(row->m_CloseWindowsAndCityScreen);
        EXPECT_EQ(row->m_StatisticsId, 0);
        // An empty list would equal that of every quest without parents, and the comparison below
        // would then take all of those for neighbours.
        ASSERT_FALSE(quest.m_ParentQuestItemIds.empty());
        for (const QuestItem* other : All<QuestItem>())
            if (other->m_ParentQuestItemIds == quest.m_ParentQuestItemIds)
                EXPECT_FALSE(startByThemselves.contains(other->m_itemId))
                    << "quest " << other->m_itemId << " comes up with it";
    }
    for (const std::string_view key :
         {"dismantle_tutor_1", "dismantle_tutor_2", "dismantle_tutor_3", "dismantle_tutor_4", "dismantle_tutor_5",
          "iznos_tutor_1", "iznos_tutor_2", "iznos_tutor_3", "kvartal_tutor_1", "kvartal_tutor_2",
          "update_tutorial_2_2_4093_1", "update_tutorial_2_2_4093_2", "update_tutorial_2_2_4093_3",
          "update_tutorial_2_2_4094_1", "update_tutorial_2_2_4094_2", "update_tutorial_2_2_4094_3",
          "update_tutorial_2_2_4094_4", "update_tutorial_2_2_4095_1", "update_tutorial_2_2_4095_2"})
        EXPECT_TRUE(LocMan::IsDefined(key)) << key;

    const auto cities = Assets::Load<CityProfileData>(CityProfileData::kPath)->m_CityProfiles;
    const auto screens = Assets::Load<CityScreensProfileData>(CityScreensProfileData::kPath)->m_ProfileList;
    // Collected over all towns of the main map: the plot and the works may be in different towns.
    // Towns without a screen are passed over here.
    bool plots = false, works = false;
    for (const CityProfile& town : cities)
        if (town.m_InstanceItemId == LocationIds::kMainMap)
            if (const CityScreenProfile* screen = FindBy(screens, &CityScreenProfile::m_CityItemId, town.m_ItemId))
            {
                plots = plots || !screen->m_BuildingZones.empty();
                works = works || std::ranges::any_of(screen->m_Quarters, [](const QuarterProfile& quarter) {
                            return Item<QuarterItem>(quarter.m_QuarterItemId).m_type == QuarterType::Industrial2;
                        });
            }
    EXPECT_TRUE(plots) << "no town of the main map has a plot";
    EXPECT_TRUE(works) << "no town of the main map has a works of the second kind";
    const auto trains = Filtered(All<TransportItem>(), [](const TransportItem* item) {
        return item->m_transportType == TransportType::Train && item->IsAssemblable();
    });
    // One train with both is enough. An engine that has modifications but no reward for the last
    // one doesn't count.
    EXPECT_TRUE(std::ranges::any_of(trains, [](const TransportItem* item) {
        return !item->m_ModificationItemIds.empty() && !item->GetMaxUpgradeRewardPay().IsEmpty();
    })) << "no train engine earns a reward for its last modification";
}
