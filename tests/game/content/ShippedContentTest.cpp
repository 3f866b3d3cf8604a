// The shipped content is whole. ShippedCatalogueTest does the same for the items' texts and references.

#include "base/Files.h"
#include "base/Json.h"
#include "base/Ranges.h"
#include "engine/assets/Archive.h"
#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "game/city/quarters/QuarterUtility.h"
#include "game/common/QuarterType.h"
#include "game/content/LocMan.h"
#include "game/economy/ItemManager.h"
#include "game/gui/controls/display/UISpritePlus.h"
#include "game/gui/items/ItemPicture.h"
#include "game/presentation/pictures/ImageManager.h"
#include "support/PlayTest.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/sprites/SpriteCollection.h"
#include "toolkit/widgets/UIAtlas.h"
#include "toolkit/widgets/UISprite.h"

#include <functional>
#include <regex>
#include <set>

namespace
{
class ShippedContent : public PlayTest
{
protected:
    ShippedContent() { StartPlaying(); }
};

bool HasPicture(int id)
{
    const Ptr<Texture> picture = ImageManager::Instance().GetTexture(id, TextureType::_256);
    return picture && picture->Name() != "no_texture";
}

template <class T>
void ExpectInAtlas(Ref<T> sprite)
{
    if (sprite && !sprite->SpriteName().empty())
        EXPECT_TRUE(sprite->Atlas() && sprite->Atlas()->GetSprite(sprite->SpriteName()))
            << "no sprite " << sprite->SpriteName();
}

void ExpectNamesResolve(Ref<Component> component)
{
    SCOPED_TRACE(component->GetSceneObject().Path());
    ExpectInAtlas(component.As<UISprite>());
    ExpectInAtlas(component.As<UISpritePlus>());
    if (const Ref<Sprite> sprite = component.As<Sprite>())
        if (const std::string& name = *FindField<std::string>(*sprite, "sprite"); !name.empty())
            EXPECT_TRUE(sprite->Collection() && sprite->Collection()->SpriteIdByName(name) >= 0)
                << "no sprite " << name;
    if (const auto* picture = dynamic_cast<const ItemPicture*>(component.Get()))
        EXPECT_TRUE(HasPicture(picture->TextureId())) << "no picture " << picture->TextureId();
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
    static const std::regex kKey(R"re((?:^|[,?:])\s*"([a-z][a-zA-Z0-9]*(?:_[a-zA-Z0-9]+)+)"\s*(?=$|[,:]))re");
    std::vector<std::string> keys;
    for (const std::string_view call :
         {"GetStr(", "GetStrFormat(", "ShowTextKey(", "Localized(", "SetStringKey(", "ShowUpgradeGuide("})
        for (size_t at = source.find(call); at != std::string::npos; at = source.find(call, at + 1))
        {
            const std::string arguments = OwnArguments(std::string_view(source).substr(at + call.size()));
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
            if (const std::string* text = field.IfText())
                visit(name, *text);
            ForEachText(field, visit);
        }
    else if (const List* list = value.IfList())
        for (const Value& entry : *list)
            ForEachText(entry, visit);
}

TEST_F(ShippedContent, EveryAssetLoadsAndEveryTemplateCopiesAndNamesOnlyWhatExists)
{
    // Switched off, since many templates work only where their owners put them.
    const Ref<SceneObject> shelf = SceneObject::Create();
    shelf->SetActive(false);
    for (const std::string& path : Assets::AllPaths())
    {
        SCOPED_TRACE(path);
        const Ptr<Object> asset = Assets::Load(path);
        EXPECT_TRUE(asset);
        if (const Ptr<SceneObject> original = asset.As<SceneObject>())
            std::ranges::for_each(Instantiate(original, shelf)->GetComponentsInChildren<Component>(Inactive::Include),
                                  ExpectNamesResolve);
    }
    EXPECT_GT(shelf->ChildCount(), 100);
}

TEST_F(ShippedContent, EveryItemThatAWindowCanShowHasItsPictureAndName)
{
    for (const BaseItem* item : ItemManager::Instance()->GetItems())
        if (item->Type() != BaseItem::ItemType::Unknown)
        {
            EXPECT_TRUE(HasPicture(item->m_itemId)) << item->ToString();
            EXPECT_TRUE(LocMan::IsDefined(item->m_itemNameKey)) << item->ToString();
        }
}

// The pictures that belong to no item: the code's own list of them, and those of the quarter types.
TEST_F(ShippedContent, EveryPictureThatTheCodeNamesWithoutAnItemExists)
{
    static const std::regex kId(R"(constexpr int k\w+ = (\d+);)");
    const std::string list = Files::Read(Files::PackageFolder() / "../../src/game/common/ids/TextureIds.h");
    int idCount = 0;
    for (std::sregex_iterator id(list.begin(), list.end(), kId), end; id != end; ++id, ++idCount)
        EXPECT_TRUE(HasPicture(std::stoi((*id)[1]))) << (*id)[0];
    EXPECT_GT(idCount, 20);
    for (int type = ToInt(QuarterType::Administartion); type <= ToInt(QuarterType::Industrial2); ++type)
    {
        EXPECT_TRUE(HasPicture(QuarterUtility::GetQuarterTypeTextureId(static_cast<QuarterType>(type)))) << type;
        EXPECT_TRUE(LocMan::IsDefined("block_type" + std::to_string(type))) << type;
    }
}

/// The first dictionary within `value` whose "class" is `className`, or null.
const Value* FindComponent(const Value& value, std::string_view className)
{
    if (const Dictionary* fields = value.IfDictionary())
    {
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
    const Value scene = Json::Parse(package->Read(IndexOf(package->Names(), "scenes/game.scene")));
    const Value* sounds = FindComponent(scene, "SoundManager");
    ASSERT_TRUE(sounds);
    const auto tracks = [&](const char* field) { return Mapped((*sounds)[field].AsList(), &Value::AsText); };
    const std::vector<std::string> effects = tracks("m_sfxTracks");

    static const std::regex kEffect(R"re("(sfx_\d+)")re");
    std::set<std::string> played;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Files::PackageFolder() / "../../src/game"))
        if (file.is_regular_file())
        {
            const std::string source = Files::Read(file);
            for (std::sregex_iterator name(source.begin(), source.end(), kEffect), end; name != end; ++name)
                played.insert((*name)[1]);
        }
    EXPECT_GE(played.size(), 25u);
    for (const std::string& name : played)
        EXPECT_TRUE(Contains(effects, "Sounds/" + name)) << name;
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
        if (name.ends_with(".asset") || name.ends_with(".template") || name.ends_with(".scene"))
            ForEachText(Json::Parse(package->Read(index)), [&](const std::string& field, const std::string& key) {
                if (field.ends_with("Key") && !notTexts.contains(field) && !key.empty())
                {
                    ++keyCount;
                    EXPECT_TRUE(LocMan::IsDefined(key)) << field << " " << key << " in " << name;
                }
            });
    }
    EXPECT_GT(keyCount, 1000);
}

TEST_F(ShippedContent, EveryTextKeyInTheCodeHasAText)
{
    ASSERT_EQ(TextKeysIn(R"(GetStrFormat(f("not_this") ? "a_b" : "c_d", "x_" + y); GetStr("e_f" + z))"),
              (std::vector<std::string>{"a_b", "c_d"}));
    int keyCount = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Files::PackageFolder() / "../../src/game"))
        for (const std::string& key : TextKeysIn(file.is_regular_file() ? Files::Read(file) : ""))
        {
            ++keyCount;
            EXPECT_TRUE(LocMan::IsDefined(key)) << key << " in " << file.path().filename();
        }
    EXPECT_GT(keyCount, 50);

    // Keys that the code puts together from parts.
    std::vector<std::string> built;
    for (const int type : {1, 2, 3})
        built.push_back("player_req_transport_" + std::to_string(type));
    for (const char* feature : {"research", "academy", "modifications", "dismantle"})
        for (const char* reason : {"", "_lvl", "_qu"})
            built.push_back(std::string("locked_") + feature + "_message" + reason);
    for (const std::string& key : built)
        EXPECT_TRUE(LocMan::IsDefined(key)) << key;
}
} // namespace
