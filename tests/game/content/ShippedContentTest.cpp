// The shipped content is whole. ShippedCatalogueTest does the same for the items' texts and references.

#include "base/Files.h"
#include "base/Json.h"
#include "base/Ranges.h"
#include "engine/assets/Archive.h"
#include "engine/assets/Asset.h"
#include "engine/assets/Assets.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "game/city/quarters/QuarterUtility.h"
#include "game/common/QuarterType.h"
#include "game/common/ToolsScene.h"
#include "game/content/LocMan.h"
#include "game/content/profiles/MapObjectProfiles.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/CityItems.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/MapItems.h"
#include "game/gui/controls/display/TimeLabel.h"
#include "game/gui/controls/display/UISpritePlus.h"
#include "game/gui/items/ItemPicture.h"
#include "game/presentation/map/FrameController.h"
#include "game/presentation/map/routes/ServiceVehicles.h"
#include "game/presentation/pictures/ImageManager.h"
#include "game/presentation/scenery/CircleSpawner.h"
#include "game/windows/contracts/quarters/UIBaseQuarterContractsWindow.h"
#include "game/world/routes/RouteKinds.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "support/PlayTest.h"
#include "toolkit/movies/Movie.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/sprites/SpriteAnimation.h"
#include "toolkit/sprites/SpriteAnimator.h"
#include "toolkit/sprites/SpriteCollection.h"
#include "toolkit/widgets/UIAtlas.h"
#include "toolkit/widgets/UISprite.h"

#include <deque>
#include <functional>
#include <regex>
#include <set>

namespace
{
// The game is started before each test body, so that the managers, items and texts can be asked
// for at once.
class ShippedContent : public PlayTest
{
protected:
    ShippedContent() { StartPlaying(); }
};

// A picture called "no_texture" counts as missing just as null does; otherwise a lookup that falls
// back on it would pass.
bool HasPicture(int id)
{
    const Ptr<Texture> picture = ImageManager::Instance().GetTexture(id, TextureType::_256);
    return picture && picture->Name() != "no_texture";
}

template <class T>
void ExpectInAtlas(Ref<T> sprite)
{
    // Null means that the component is of another type, and an empty name that no sprite was
    // chosen; both pass. A named sprite without an atlas fails.
    if (sprite && !sprite->SpriteName().empty())
        EXPECT_TRUE(sprite->Atlas() && sprite->Atlas()->GetSprite(sprite->SpriteName()))
            << "no sprite " << sprite->SpriteName();
}

// Tries the component as each kind that refers to something by name. One that is of no such kind
// and has no key field passes unchecked.
void ExpectNamesResolve(Ref<Component> component)
{
    SCOPED_TRACE(component->GetSceneObject().Path());
    ExpectInAtlas(component.As<UISprite>());
    ExpectInAtlas(component.As<UISpritePlus>());
    // The result of FindField is dereferenced at once, since a Sprite is known to have this field.
    // The key fields below are sought on components of any class, so there the pointer is tested
    // first.
    if (const Ref<Sprite> sprite = component.As<Sprite>())
        if (const std::string& name = *FindField<std::string>(*sprite, "sprite"); !name.empty())
            EXPECT_TRUE(sprite->Collection() && sprite->Collection()->SpriteIdByName(name) >= 0)
                << "no sprite " << name;
    if (const auto* picture = dynamic_cast<const ItemPicture*>(component.Get()))
        EXPECT_TRUE(HasPicture(picture->TextureId())) << "no picture " << picture->TextureId();
    // Text keys are found by the field's name and not by class, so a new component is covered as
    // soon as it uses one of these two names.
    for (const char* field : {"m_stringKey", "m_LocalizationKey"})
        if (const std::string* key = FindField<std::string>(*component, field); key && !key->empty())
            EXPECT_TRUE(LocMan::IsDefined(*key)) << "no text " << *key;
}

/// The arguments of the call whose bracket opens just before `text`, without those of the calls within them.
std::string OwnArguments(std::string_view text)
{
    std::string arguments;
    for (int depth = 0; const char character : text)
    {
        // The depth changes before the character is judged, so an inner opening bracket is dropped
        // while its closing one, back at depth 0, is kept. From `f("x") ? "a_b" : "c_d")` this
        // makes `f) ? "a_b" : "c_d"`. The call's own closing bracket takes the depth to -1 and
        // ends the loop.
        depth += (character == '(') - (character == ')');
        if (depth < 0)
            break;
        if (depth == 0)
            arguments += character;
    }
    return arguments;
}

/// The literals of the form some_key that a source hands to a function which looks texts up. One that is joined to
/// something else is only a part of a key.
std::vector<std::string> TextKeysIn(const std::string& source)
{
    // A key starts with a small letter and has at least one underscore with something after it. It
    // must fill a whole argument or a whole branch of a condition, so a "+" on either side rules
    // it out. The lookahead leaves the comma or colon unread, because the next key needs it as its
    // own beginning: in `? "a_b" : "c_d"` the colon closes the first and opens the second.
    static const std::regex kKey(R"re((?:^|[,?:])\s*"([a-z][a-zA-Z0-9]*(?:_[a-zA-Z0-9]+)+)"\s*(?=$|[,:]))re");
    std::vector<std::string> keys;
    // The bracket belongs to each name, so that "GetStr(" does not also match "GetStrFormat(".
    // Searching on from at + 1 finds calls that stand within the arguments of another.
    for (const std::string_view call :
         {"GetStr(", "GetStrFormat(", "ShowTextKey(", "Localized(", "SetStringKey(", "ShowUpgradeGuide("})
        for (size_t at = source.find(call); at != std::string::npos; at = source.find(call, at + 1))
        {
            // Starts just past the opening bracket, as OwnArguments expects.
            const std::string arguments = OwnArguments(std::string_view(source).substr(at + call.size()));
            // The iterator points into `arguments`, which must therefore be a variable that
            // outlives the loop and not a temporary.
            for (std::sregex_iterator key(arguments.begin(), arguments.end(), kKey), end; key != end; ++key)
                keys.push_back((*key)[1]);
        }
    return keys;
}

/// Calls `visit` with every text of `value`, at any depth, and the name of the field that holds it.
void ForEachText(const Value& value, const std::function<void(const std::string&, const std::string&)>& visit)
{
    if (const Dictionary* fields = value.IfDictionary())
        for (const auto& [name, field] : *fields)
        {
            // The recursion below does nothing for a text, as it is neither a dictionary nor a
            // list, so it is visited once. An entry standing directly in a list has no field name
            // and is not visited.
            if (const std::string* text = field.IfText())
                visit(name, *text);
            ForEachText(field, visit);
        }
    else if (const List* list = value.IfList())
        for (const Value& entry : *list)
            ForEachText(entry, visit);
}

/// Loads the asset, copies a template onto the shelf and checks what its copy names. A field that fails to load or a
/// required one left empty is logged as an error, which fails the test.
void ExpectWhole(const std::string& path, const Ref<SceneObject>& shelf)
{
    SCOPED_TRACE(path);
    const Ptr<Object> asset = Assets::Load(path);
    EXPECT_TRUE(asset);
    // An asset of another kind is done once it has loaded. The copy's components count as inactive
    // when the shelf is switched off, so they have to be asked for with Inactive::Include or none
    // would be checked.
    if (const Ptr<SceneObject> original = asset.As<SceneObject>())
        std::ranges::for_each(Instantiate(original, shelf)->GetComponentsInChildren<Component>(Inactive::Include),
                              ExpectNamesResolve);
}

/// Switched off, since many templates work only where their owners put them.
Ref<SceneObject> Shelf()
{
    const Ref<SceneObject> shelf = SceneObject::Create();
    shelf->SetActive(false);
    return shelf;
}

TEST_F(ShippedContent, EveryAssetLoadsAndEveryTemplateCopiesAndNamesOnlyWhatExists)
{
    const Ref<SceneObject> shelf = Shelf();
    // Each path goes through the same checks, and none of them stops the loop, so one run lists
    // every gap.
    for (const std::string& path : Assets::AllPaths())
        ExpectWhole(path, shelf);
    // Each copied template is a child of the shelf. The count guards against a list of paths so
    // short that the loop proves nothing.
    EXPECT_GT(shelf->ChildCount(), 100);
}

TEST_F(ShippedContent, ATemplateWithARequiredFieldLeftEmptyIsNotWhole)
{
    // The two ways to leave a field empty in the data: an empty text and null.
    for (const std::string sprite : {R"("")", "null"})
    {
        // The length of the literal, 2 or 4, gives each template a path of its own.
        const std::string path = "Prefabs/Test/BrokenCircle" + std::to_string(sprite.size());
        AddAsset(path + ".template", R"({"children": [{"name": "Sprite"}], "components": [{"type": "WaterCircle",
                                         "m_Sprite": )" +
                                         sprite + "}]}");
        // The asset loads and names nothing wrong, so the checks in ExpectWhole pass. It is the
        // logged error that would fail the test, and the next line claims it.
        ExpectWhole(path, Shelf());
        ExpectError("m_Sprite: it is required");
    }
}

TEST_F(ShippedContent, EveryItemThatAWindowCanShowHasItsPictureAndName)
{
    for (const BaseItem* item : ItemManager::Instance()->GetItems())
        if (item->Type() != BaseItem::ItemType::Unknown)
        {
            // A failure here does not end the loop, so a single run names all the items that lack
            // something.
            EXPECT_TRUE(HasPicture(item->m_itemId)) << item->ToString();
            EXPECT_TRUE(LocMan::IsDefined(item->m_itemNameKey)) << item->ToString();
        }
}

// A quarter's window shows the first few of its contracts, so one that offers more has orders that no player reaches.
TEST_F(ShippedContent, EveryContractThatAQuarterOffersHasItsCard)
{
    const auto expectFew = [](const BaseItem& quarter, const std::vector<int>& contracts) {
        EXPECT_LE(CountOf(contracts), UIBaseQuarterContractsWindow::kMostCards)
            << quarter.ToString() << " offers " << testing::PrintToString(contracts);
    };
    for (const MapQuarterItem* quarter : ItemManager::Instance()->GetItems<MapQuarterItem>())
        expectFew(*quarter, quarter->m_contracts);
    // Map quarters are checked whatever their type, but these only for the three types listed.
    for (const QuarterItem* quarter : ItemManager::Instance()->GetItems<QuarterItem>())
        if (Contains(std::array{QuarterType::Trade, QuarterType::Industrial, QuarterType::Industrial2},
                     quarter->m_type))
            expectFew(*quarter, quarter->m_contracts);
}

// The pictures that belong to no item: the code's own list of them, and those of the quarter types.
TEST_F(ShippedContent, EveryPictureThatTheCodeNamesWithoutAnItemExists)
{
    // Constants cannot be listed at run time, so they are read from the header's source. One
    // counts only if written just like this, as in `constexpr int kSome = 12;`, with a plain
    // decimal number.
    static const std::regex kId(R"(constexpr int k\w+ = (\d+);)");
    // The path leads from the package folder up into the source tree, so the test needs both in
    // their usual places.
    const std::string list = Files::Read(Files::PackageFolder() / "../../src/game/common/ids/TextureIds.h");
    int idCount = 0;
    // Group 1 is the number, and group 0 the whole declaration, which names the constant in a
    // failure.
    for (std::sregex_iterator id(list.begin(), list.end(), kId), end; id != end; ++id, ++idCount)
        EXPECT_TRUE(HasPicture(std::stoi((*id)[1]))) << (*id)[0];
    // Were the header moved or its style changed, the loop would find nothing and pass; this count
    // would then fail.
    EXPECT_GT(idCount, 20);
    // Steps through the numbers, so the types between these two must be consecutive. A type added
    // after Industrial2 is covered only once this bound is moved.
    for (int type = ToInt(QuarterType::Administartion); type <= ToInt(QuarterType::Industrial2); ++type)
    {
        EXPECT_TRUE(HasPicture(QuarterUtility::GetQuarterTypeTextureId(static_cast<QuarterType>(type)))) << type;
        EXPECT_TRUE(LocMan::IsDefined("block_type" + std::to_string(type))) << type;
    }
}

/// The first dictionary within `value` whose "class" is `className`, or null.
const Value* FindComponent(const Value& value, std::string_view className)
{
    // A dictionary is tested before its fields, so an outer match wins over one nested within it.
    // The answer points into `value` and is good only as long as that lives.
    if (const Dictionary* fields = value.IfDictionary())
    {
        // A "class" that is not a text is passed over instead of being compared.
        if (const Value* name = fields->Find("class"); name && name->IfText() && *name->IfText() == className)
            return &value;
        for (const auto& [_, field] : *fields)
            if (const Value* found = FindComponent(field, className))
                return found;
    }
    else if (const List* list = value.IfList())
        for (const Value& entry : *list)
            if (const Value* found = FindComponent(entry, className))
                return found;
    return nullptr;
}

TEST_F(ShippedContent, EverySoundThatTheCodePlaysIsInTheGame)
{
    const auto package = Archive::OpenFile(Files::PackageFolder() / "resources.pak");
    // Entries are read by index, which is the place of the name in Names(). The parsed scene needs
    // a variable of its own, because `sounds` points into it.
    const Value scene = Json::Parse(package->Read(IndexOf(package->Names(), "scenes/game.scene")));
    const Value* sounds = FindComponent(scene, "SoundManager");
    ASSERT_TRUE(sounds);
    const auto tracks = [&](const char* field) { return Mapped((*sounds)[field].AsList(), &Value::AsText); };
    const std::vector<std::string> effects = tracks("m_sfxTracks");

    // The quotes are part of the pattern, so only a complete literal counts, and not a name within
    // a longer path.
    static const std::regex kEffect(R"re("(sfx_\d+)")re");
    // A set, so a sound played from several sources is checked once.
    std::set<std::string> played;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Files::PackageFolder() / "../../src/game"))
        if (file.is_regular_file())
        {
            const std::string source = Files::Read(file);
            for (std::sregex_iterator name(source.begin(), source.end(), kEffect), end; name != end; ++name)
                played.insert((*name)[1]);
        }
    // Guards against a pattern or folder that no longer fits, with which nothing would be left to
    // check.
    EXPECT_GE(played.size(), 25u);
    // The code uses the bare name and the scene a path: "sfx_1" is listed as "Sounds/sfx_1".
    for (const std::string& name : played)
        EXPECT_TRUE(Contains(effects, "Sounds/" + name)) << name;
    // Exactly these two, in either order; a third ambient track would fail as well.
    EXPECT_THAT(tracks("m_ambientTracks"),
                testing::UnorderedElementsAre(testing::HasSubstr("tc_amb_city"), testing::HasSubstr("tc_amb_map")));
    EXPECT_GE(tracks("m_musicTracks").size(), 2u);
}

// Messages of quests, dialogues, map events and the like are named by fields of the data, not by the code.
TEST_F(ShippedContent, EveryTextKeyInTheDataHasAText)
{
    // These name other things: the value that a counter shows, and a key for statistics.
    const std::set<std::string> notTexts{"m_Key", "m_itemDev2DevKey"};
    const auto package = Archive::OpenFile(Files::PackageFolder() / "resources.pak");
    int keyCount = 0;
    for (std::size_t index = 0; index < package->Names().size(); ++index)
    {
        const std::string& name = package->Names()[index];
        // Only these kinds are parsed as JSON; other entries of the package are not looked into.
        if (name.ends_with(".asset") || name.ends_with(".template") || name.ends_with(".scene"))
            ForEachText(Json::Parse(package->Read(index)), [&](const std::string& field, const std::string& key) {
                // The end of the field's name is what marks a text key: "m_stringKey" is checked,
                // while a key in a field named otherwise goes unseen. An empty key means that no
                // text is wanted.
                if (field.ends_with("Key") && !notTexts.contains(field) && !key.empty())
                {
                    ++keyCount;
                    EXPECT_TRUE(LocMan::IsDefined(key)) << field << " " << key << " in " << name;
                }
            });
    }
    // Should the naming of the fields change, this count would drop and show that the check has
    // lost its subject.
    EXPECT_GT(keyCount, 1000);
}

TEST_F(ShippedContent, EveryTextKeyInTheCodeHasAText)
{
    // Tries the search itself first, since the rest means little without it. "not_this" stands in
    // the brackets of an inner call, and "x_" and "e_f" are joined to something else. That leaves
    // the two branches of the condition.
    ASSERT_EQ(TextKeysIn(R"(GetStrFormat(f("not_this") ? "a_b" : "c_d", "x_" + y); GetStr("e_f" + z))"),
              (std::vector<std::string>{"a_b", "c_d"}));
    int keyCount = 0;
    // The walk also yields folders, which cannot be read as files; an empty source stands for them
    // and holds no keys.
    for (const auto& file : std::filesystem::recursive_directory_iterator(Files::PackageFolder() / "../../src/game"))
        for (const std::string& key : TextKeysIn(file.is_regular_file() ? Files::Read(file) : ""))
        {
            ++keyCount;
            EXPECT_TRUE(LocMan::IsDefined(key)) << key << " in " << file.path().filename();
        }
    EXPECT_GT(keyCount, 50);

    // Keys that the code puts together from parts, or hands on.
    std::vector<std::string> built{
        "__wm", "time_day", "time_hour", "time_minute", "time_second", "default_error", "game_error_default_message"};
    // Gives player_req_transport_1 to player_req_transport_3.
    for (const int type : {1, 2, 3})
        built.push_back("player_req_transport_" + std::to_string(type));
    // Four features with three endings make twelve keys. The empty ending gives the plain message,
    // such as "locked_research_message".
    for (const char* feature : {"research", "academy", "modifications", "dismantle"})
        for (const char* reason : {"", "_lvl", "_qu"})
            built.push_back(std::string("locked_") + feature + "_message" + reason);
    for (const std::string& key : built)
        EXPECT_TRUE(LocMan::IsDefined(key)) << key;
}

std::vector<Ref<GlobalMapZone>> NeighboursOf(GlobalMapZone& zone)
{
    // A side without a neighbour is left out, so the answer holds none to four zones. The fields
    // are read by name and dereferenced at once, so renaming one in GlobalMapZone means changing
    // it here too.
    std::vector<Ref<GlobalMapZone>> neighbours;
    for (const char* side : {"m_topZone", "m_bottomZone", "m_leftZone", "m_rightZone"})
        if (const Ref<GlobalMapZone> neighbour = *FindField<Ref<GlobalMapZone>>(zone, side))
            neighbours.push_back(neighbour);
    return neighbours;
}

// A new player sees the zones that are free; every other one must lie beside one that can be opened before it.
TEST_F(ShippedContent, EveryZoneCanBeReachedFromTheStartAndHoldsWhatItLists)
{
    const auto& zones = GlobalMapZoneManager::Instance()->Zones();
    ASSERT_GE(zones.size(), 12u);
    std::deque<Ref<GlobalMapZone>> waiting;
    std::set<int> reached;
    for (const auto& zone : zones)
    {
        SCOPED_TRACE(zone->ItemId());
        // Ends the test at once, because the search for the cities below reads each zone's item
        // without asking again.
        ASSERT_TRUE(zone->Item());
        // A zone named as a neighbour must name this one in return, on whichever side. Otherwise
        // the walk below could cross a border that is open in one direction only.
        for (const auto& neighbour : NeighboursOf(*zone))
            EXPECT_TRUE(Contains(NeighboursOf(*neighbour), zone)) << "not listed back by " << neighbour->ItemId();
        // The walk starts from the zones that are open in a new game. insert() answers true in
        // `second` only for an id not seen before, so no zone is queued twice.
        if (zone->Opened() && reached.insert(zone->ItemId()).second)
            waiting.push_back(zone);
    }
    EXPECT_FALSE(reached.empty());
    // Spreads from the open zones, nearest first. A zone is marked when it is queued and not when
    // its turn comes, so the walk ends although neighbours point back at each other. If only A is
    // open and B lies between A and C, then A brings in B and B brings in C. The front is removed
    // after its neighbours are queued, and push_back on a deque keeps references to it valid.
    for (; !waiting.empty(); waiting.pop_front())
        for (const auto& neighbour : NeighboursOf(*waiting.front()))
            if (reached.insert(neighbour->ItemId()).second)
                waiting.push_back(neighbour);
    // Whatever the walk has not marked has no chain of neighbours back to an open zone.
    for (const auto& zone : zones)
        EXPECT_TRUE(reached.contains(zone->ItemId())) << "zone " << zone->ItemId() << " lies beside none";

    // The event maps have no zones: all that they hold is open from their start.
    for (const CityProfile& city : Assets::Load<CityProfileData>(CityProfileData::kPath)->m_CityProfiles)
        EXPECT_TRUE(
            city.m_InstanceItemId != GameManager::LocationItemId() ||
            FindFirst(zones, [&](const auto& zone) { return Contains(zone->Item()->m_cityItemIds, city.m_ItemId); }))
            << "city " << city.m_ItemId << " lies in no zone";
}

// An airship flies out and back at 30 units a second, so a shorter flight would have it jump.
TEST_F(ShippedContent, AnAirContractLastsAtLeastTheFlightOutAndBack)
{
    const auto& routes = RouteManager::Instance()->Routes();
    // The lambda is generic, so the type of `route` depends on its argument, and `template` is
    // needed to call As with a type. The first air route found stands for the flight of every air
    // contract.
    const auto air = FindFirst(routes, [](const auto& route) { return !!route.template As<AirRouteLogic>(); });
    ASSERT_TRUE(air);
    int flights = 0;
    for (const ContractItem* contract : ItemManager::Instance()->GetItems<ContractItem>())
        if (contract->m_transportType == TransportType::Air)
        {
            ++flights;
            // Out and back is twice the length, and 2 * length / 30 is length / 15. A route of 900
            // units therefore needs a contract of at least 60 seconds.
            EXPECT_GE(static_cast<float>(contract->m_duration), air->Length() / 15) << contract->m_itemId;
        }
    // Without any air contracts the loop would pass unnoticed.
    EXPECT_GT(flights, 2);
}

// The questions and answers that Help opens speak to a player at a desktop, who clicks.
TEST_F(ShippedContent, TheHelpPageSaysClickWhereATouchScreenWouldTap)
{
    const Ptr<TextAsset> page = Assets::Load<TextAsset>("Help/FAQ");
    ASSERT_TRUE(page);
    const std::string text = page->Text();
    // Finds tap, taps, tapped and tapping in any case, but not "tape", because the word must end
    // there.
    const std::regex tap(R"(\btap(s|ped|ping)?\b)", std::regex::icase);
    std::vector<std::string> taps;
    // Keeps up to 40 characters from each match on, so a failure shows every place with some of
    // its sentence.
    for (auto match = std::sregex_iterator(text.begin(), text.end(), tap); match != std::sregex_iterator(); ++match)
        taps.push_back(text.substr(match->position(), 40));
    EXPECT_THAT(taps, testing::IsEmpty());
    // An empty page would pass the check above, but not this one.
    EXPECT_THAT(text, testing::HasSubstr("Click"));
}

TEST_F(ShippedContent, TheTieLayerAndTheSurveyBoatHaveAllTheirParts)
{
    const Ref<SceneObject> shelf = Shelf();
    const auto copyOf = [&](std::string_view path) { return Instantiate(Assets::Load<SceneObject>(path), shelf); };
    // Takes the model and the vehicle separately, because the frames and the collider are looked
    // up on the object and the steam and timer in the component's fields.
    const auto expectVehicle = [](SceneObject& model, ServiceVehicle& vehicle) {
        EXPECT_EQ(model.GetComponent<FrameController>()->GetFramesCount(), 36);
        EXPECT_TRUE(model.GetComponentInChildren<BoxCollider>(Inactive::Include));
        EXPECT_TRUE(*FindField<Ref<ParticleSystem>>(vehicle, "m_steam"));
        EXPECT_TRUE(*FindField<Ref<TimeLabelDHMS>>(vehicle, "m_timer"));
    };
    // Each link is tested before the next is followed: the field, the animator's library and that
    // library's first clip. A gap anywhere is reported under the field's name.
    const auto expectAnimated = [](Object& owner, std::string_view field) {
        const Ref<SpriteAnimator> animator = *FindField<Ref<SpriteAnimator>>(owner, field);
        EXPECT_TRUE(animator && animator->Library() && animator->Library()->Clip(0)) << field;
    };

    const auto tieLayer = copyOf("Prefabs/TransportObjects/Shpaloukladchik");
    // Both are asserted, since the lines below dereference the copy and its component.
    ASSERT_TRUE(tieLayer && tieLayer->GetComponent<TieLayer>());
    expectVehicle(*tieLayer, *tieLayer->GetComponent<TieLayer>());
    expectAnimated(*tieLayer->GetComponent<TieLayer>(), "m_porshen");

    const auto boat = copyOf("Prefabs/TransportObjects/Kater");
    ASSERT_TRUE(boat && boat->GetComponent<Kater>());
    const Ref<Kater> kater = boat->GetComponent<Kater>();
    expectVehicle(*boat, *kater);
    expectAnimated(*kater, "m_windmill");
    // The idle spawner must be one of the copy's own. A reference that still led to the template
    // or elsewhere would not be among its children.
    const Ref<CircleSpawner> idle = *FindField<Ref<CircleSpawner>>(*kater, "m_circleSpawnerIdle");
    const auto spawners = boat->GetComponentsInChildren<CircleSpawner>(Inactive::Include);
    EXPECT_TRUE(idle && Contains(spawners, idle));
    EXPECT_GE(spawners.size(), 2u) << "waves while it moves, besides the idle ones";
}

// A vehicle turns through 36 directions, clockwise from "up", and whatever rides on it keeps a spot for each.
TEST_F(ShippedContent, EveryVehicleHasThirtySixDirections)
{
    const Ref<SceneObject> shelf = Shelf();
    for (const BaseItem* item : ItemManager::Instance()->GetItems())
        if (dynamic_cast<const DeviceItem*>(item))
        {
            SCOPED_TRACE(item->m_itemId);
            // The positions are checked on the model itself, and the frames below on a copy of it.
            const Ptr<SceneObject> model = Tools::CreateTransportPrefab(item->m_itemId, "default");
            ASSERT_TRUE(model);
            // The class is recognised by its name, so a renamed TransportFrameSetPosition would no
            // longer be checked here.
            for (const auto& component : model->GetComponentsInChildren<Component>(Inactive::Include))
                if (component->ClassName() == "TransportFrameSetPosition")
                    EXPECT_EQ(FindField<std::vector<Vec3>>(*component, "m_positions")->size(), 36u);
            const auto copy = Instantiate(model, shelf);
            const auto frames = copy->GetComponentsInChildren<FrameController>(Inactive::Include);
            // With no controller at all, the loop below would have nothing to fail on.
            EXPECT_FALSE(frames.empty());
            for (const auto& controller : frames)
                EXPECT_EQ(controller->GetFramesCount(), 36) << controller->GetSceneObject().Path();
        }
}

/// The films of the first start, played on their own.
class ShippedFilms : public EngineTest
{
protected:
    // Needs the shipped files but not a running game, hence EngineTest. The screen is fixed
    // because the pixel count that the test demands depends on its size.
    ShippedFilms()
    {
        UsePackage();
        SetScreenSize(1280, 720);
    }
};

/// Light pixels in the lowest fifth of the picture, where the dark band of a caption stands.
int LightPixelsAtTheFoot(const Image& picture)
{
    int light = 0;
    // Rows count downwards, so the last fifth of 720 rows is 576 to 719. At a width of 1280 that
    // makes 184320 pixels, of which the test wants more than 2000, a little over one percent.
    for (int y = picture.Height() * 4 / 5; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (const Color32 pixel = picture.At(x, y); pixel.r > 200 && pixel.g > 200 && pixel.b > 180)
                ++light;
    return light;
}

TEST_F(ShippedFilms, TheIntroCanBeReadInEitherLanguage)
{
    for (const char* film : {"TARNWICKEN.mp4", "TARNWICKRU.mp4"})
    {
        SCOPED_TRACE(film);
        // A bare component is enough to run the routine. `playing` turns empty when the film ends,
        // and both checks below rely on that.
        const Ref<RunningRoutine> playing =
            SceneObject::Create()->AddComponent<Component>()->StartRoutine(PlayMovie(film, MovieScaling::Fit));
        // In the middle of the first shot, when its caption is fully there.
        RunFor(1.75f);
        // If the film had already ended or failed to start, the captured picture would say nothing
        // about its caption.
        ASSERT_TRUE(playing);
        EXPECT_GT(LightPixelsAtTheFoot(Capture()), 2000) << "the caption cannot be seen";
        // Waits for the end, so that the next film does not start while this one still plays. A
        // film that does not finish within the limit of 20 is not waited for any longer.
        WaitUntil([&] { return !playing; }, 20);
    }
}
} // namespace
