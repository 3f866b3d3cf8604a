/*
 * Runs small YAML sources through `Sources` and `Data` and compares the generated files, without
 * reading a source folder. The tests go from single expressions through the layout of pieces to
 * the joining of documents, and end with the messages for mistakes. The layout tests share the
 * pieces in `kTheme`.
 */
#include "bake/objects/Data.h"

#include <gmock/gmock.h>

namespace
{
using Files = std::vector<std::pair<Path, std::string>>;

/// Compares maps whatever the order of their keys.
nlohmann::json Baked(const Files& files, const std::string& name)
{
    return Data(Sources("assets", files)).Files().at(name);
}

std::string MistakeOf(const Files& files)
{
    try
    {
        Data(Sources("assets", files)).Files();
    }
    catch (const SourceError& error)
    {
        return error.what();
    }
    // This text matches none of the expected beginnings, so a source that is wrongly accepted
    // fails its case.
    return "no mistake";
}

// The sizes here are the basis of the numbers below: a button is 200 by 80 with a label 20
// narrower, and a window is 800 by 600 with a content area 100 smaller each way.
constexpr const char* kTheme = R"(
piece: label
params: {text: ~, color: white}
Label: {text: $text, color: $color, width: $w}
---
piece: button
params: {text: ~, face: green}
styles: {red: {face: red}, small: {size: [100, 40]}}
size: [200, 80]
Face: {sprite: $face, size: [$w, $h]}
children:
  - {name: Label, if: $text, use: label, text: $text, size: [w - 20, h]}
---
piece: window
slot: Content
size: [800, 600]
children:
  - {name: Content, size: [w - 100, h - 100]}
  - {name: Close, use: button, text: x, dock: top-right}
)";

nlohmann::json Tree(const std::string& keys)
{
    return Baked({{"theme.yaml", kTheme}, {"a.yaml", "template: A\n" + keys}}, "A.template");
}
} // namespace

TEST(Expression, Evaluates)
{
    // Some cases rest on finer rules: `%` takes the sign of the divisor, ranges include their end,
    // the branch not taken may hold an unknown name, and keys whose value is null are left out. In
    // the last table the row `[7]` has no tag and no next row, so only `up: 0` remains.
    const std::pair<const char*, const char*> cases[] = {
        {"${1 + 2 * 3 - -1}", "8"},
        {"${7 / 2}", "3.5"},
        {"${-1 % 6}", "5"},
        {"${2 * 3 ** 2}", "18"},
        {"id_${coal + 1:06}.png", R"("id_000100.png")"},
        {"$coal.svg costs $$5", R"("99.svg costs $5")"},
        {"000099", R"("000099")"},
        {"'12'", R"("12")"},
        {"[$row.a, ${row.b ?? 'none'}, ${coal > 5 and not false ? 1..3 : unknown}]", R"([1, "none", [1, 2, 3]])"},
        {"${round(1234, 50)}", "1250"},
        {"${items({coal: 10})}", R"([{"id": 99, "amount": 10}])"},
        {"{<<: $row, b: ~, k$coal: 2}", R"({"a": 1, "k99": 2})"},
        {"[{for: {x: [1, 2], y: x..2}, each: ${x * 10 + y}}]", "[11, 12, 22]"},
        {"[{for: [[id, tag], [5, a], [7]], if: $id, up: ${next.id ?? 0}, tag: $tag}]",
         R"([{"up": 7, "tag": "a"}, {"up": 0}])"}};
    // `row` uses `coal` before it is defined, and the file sorts after the one that uses both, so
    // the cases also cover lookup in any order.
    const std::string constants = R"(
constants:
  row: {a: ${coal - 98}}
  coal: 99
  items(amounts): [{for: {e: $amounts}, id: ${constant(e.key)}, amount: $e.value}]
)";
    for (const auto& [source, expected] : cases)
    {
        const Files files = {{"a.yaml", std::string("asset: A\ntype: T\nv: ") + source}, {"z.yaml", constants}};
        // The text is compared because Json treats 8 and 8.0 as equal, while their dumps differ.
        EXPECT_EQ(Baked(files, "A.asset")["v"].dump(), nlohmann::json::parse(expected).dump()) << source;
    }
}

TEST(Layout, PiecesTakeParametersStylesAndSizes)
{
    // `red` changes the face and `small` the size to 100 by 40, so the label becomes 80 wide. The
    // `layer` set on the template also reaches the child.
    EXPECT_EQ(Tree("use: button\nstyle: [red, small]\ntext: go\nlayer: UI\nFace: {type: Sliced}"), R"({
        "name": "A", "layer": "UI",
        "components": [{"class": "Face", "sprite": "red", "size": [100, 40], "type": "Sliced"}],
        "children": [{"name": "Label", "layer": "UI",
                      "components": [{"class": "Label", "text": "go", "color": "white", "width": 80}]}]})"_json);
    // Without a text the label's `if` is null, and with no child left the key `children` is absent
    // too.
    EXPECT_FALSE(Tree("use: button").contains("children"));
}

TEST(Layout, OverridesAndSlotsReachIntoPieces)
{
    const auto tree = Tree(R"(
use: window
inner:
  Close: {style: small, at: [-5, 0]}
  Close/Label: {color: black}
children: [{name: Body, scale: [w, h]}])");
    // Body lands in the slot Content and sees that object's size, 700 by 500, as `w` and `h`.
    EXPECT_EQ(tree["children"][0]["children"], R"([{"name": "Body", "scale": [700, 500, 1]}])"_json);
    // The small button is docked at the corner (400, 300). Half its size, 50 and 20, is taken off,
    // and `at` moves it 5 further left: (345, 280).
    EXPECT_EQ(tree["children"][1]["position"], "[345, 280, 0]"_json);
    EXPECT_EQ(tree["children"][1]["children"][0]["components"][0]["color"], "black");
    EXPECT_EQ(Tree("use: window\ninner: {Close: false}")["children"].size(), 1u);
}

TEST(Layout, RowsAndColumnsLineChildrenUp)
{
    const auto row = Tree("row: 20\nchildren: [{use: button}, {use: button, style: small, at: [0, 3]}]")["children"];
    // Widths 200 and 100 with a gap of 20 make 320, so the row starts at -160. The centres are
    // -160 + 100 = -60 and -160 + 220 + 50 = 110.
    EXPECT_EQ(row[0]["position"], "[-60, 0, 0]"_json);
    EXPECT_EQ(row[1]["position"], "[110, 3, 0]"_json);
    const auto column = Tree("column: 10\nalign: start\nsize: [300, 400]\nchildren: [{for: {i: 1..2}, use: button}]");
    // With `align: start` the column begins at the top edge, 200. The first button of height 80 is
    // centred at 160, the second at 200 - 80 - 10 - 40 = 70.
    EXPECT_EQ(column["children"][0]["position"], "[0, 160, 0]"_json);
    EXPECT_EQ(column["children"][1]["position"], "[0, 70, 0]"_json);
}

TEST(Data, DocumentsOfOneAssetAreJoinedInOrder)
{
    // `order: 1` puts the first file's document behind those without an order, so its 3 follows
    // the 1 and 2 from the second file.
    const Files files = {{"a.yaml", "{asset: A, type: T, order: 1, list: [3]}"},
                         {"b.yaml", "for: {n: 1..2}\neach: [{asset: A, list: [$n]}, {texts: {key_$n: text $n}}]"}};
    EXPECT_EQ(Baked(files, "A.asset"), R"({"type": "T", "list": [1, 2, 3]})"_json);
    EXPECT_EQ(Baked(files, "GameData/Localization/localization_en.json"),
              R"({"key_1": "text 1", "key_2": "text 2"})"_json);
}

TEST(Data, MistakesNameFileLineAndReason)
{
    // In the constants case, names are evaluated in sorted order: `a` asks for `b`, which asks for
    // `a` again, so the message names `a`.
    const std::pair<const char*, const char*> cases[] = {
        {"asset: A\nv: [1,\nw: }", "a.yaml:3: "},
        {"asset: A\nv: 1\nv: 2", "a.yaml:3: the key 'v' is given twice"},
        {"asset: A\n\nv: $nothing", "a.yaml:3: unknown name 'nothing'"},
        {"asset: A\nv: ${1 +}", "a.yaml:2: a value is missing"},
        {"asset: A\nv: 1", "a.yaml:1: the asset has no 'type'"},
        {"{asset: A, type: T}\n---\n{asset: A, type: U}", "a.yaml:3: 'type' is \"U\" here"},
        {"tempalte: A", "a.yaml:1: a document needs one of the keys"},
        {"template: A\nuse: buton", "a.yaml:2: unknown piece 'buton'"},
        {"template: A\nuse: button\ntxet: go", "a.yaml:3: unknown key or parameter 'txet'"},
        {"template: A\nuse: button\nstyle: pink", "a.yaml:3: unknown style"},
        {"template: A\nuse: window\ninner:\n  Shut: {active: false}", "a.yaml:4: the piece has no object 'Shut'"},
        {"template: A\nuse: button\nsize: [1]", "a.yaml:3: [1] is not a list of two or three numbers"},
        {"piece: p\nchildren: [{use: p}]\n---\n{template: A, use: p}", "a.yaml:2: a piece contains itself"},
        {"constants: {a: $b, b: $a}", "a.yaml:1: the constant 'a' depends on itself"},
        {"texts: {k: a}\n---\ntexts: {k: b}", "a.yaml:3: the text 'k' is already defined at a.yaml:1"}};
    // Only the beginning is compared, since lines on how the mistake was reached may follow.
    for (const auto& [source, expected] : cases)
        EXPECT_THAT(MistakeOf({{"a.yaml", source}, {"theme.yaml", kTheme}}), testing::StartsWith(expected)) << source;
}
