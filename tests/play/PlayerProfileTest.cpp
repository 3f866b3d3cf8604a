#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/windows/social/UIPlayerProfileWindow.h"
#include "support/PlayTest.h"
#include "support/ScriptedSocialNetwork.h"

namespace
{
/// The rows of a grid from the top down, line by line, by their names.
std::vector<std::string> RowsInOrder(std::string_view grid)
{
    std::vector<const SceneObject*> rows;
    for (const auto& child : PlayTest::Part(grid).Children())
        if (child->IsActiveInHierarchy())
            rows.push_back(child.Get());
    std::ranges::stable_sort(rows, [](const SceneObject* a, const SceneObject* b) {
        const Vec3 first = a->LocalPosition(), second = b->LocalPosition();
        return first.y != second.y ? first.y > second.y : first.x < second.x;
    });
    std::vector<std::string> names;
    for (const SceneObject* row : rows)
        names.push_back(row->Name());
    return names;
}

/// A player signed in to the game service and to the social network, whose name there his profile shows, against the
/// game's own server.
class PlayerProfileTest : public PlayTest
{
protected:
    PlayerProfileTest() : m_Network(m_Platform.android) {}

    void SetUp() override
    {
        UseGameServer();
        m_Platform.android.SignInToGameService("g-ada", "Ada");
        m_Network.SignIn();
        m_Network.Answer("me", ScriptedSocialNetwork::User("me-ada", "Ada Lovelace"));
        StartPlaying();
        ScriptedSocialNetwork::AnnounceTokenChange();
        RunFor(1);
    }

    ScriptedSocialNetwork m_Network;
};

TEST_F(PlayerProfileTest, ThePortraitOpensThePlayersOwnProfileWithItsRowsInOrder)
{
    ReachLevel(4);
    TapButton("Profile");
    Window<UIPlayerProfileWindow>();
    EXPECT_EQ(TextOf("Header/Name"), "Ada Lovelace");
    EXPECT_EQ(TextOf("Header/Level/Number"), "4");
    EXPECT_FALSE(Shows("Loading"));
    for (const char* tab : {"1-Resources", "2-Transport", "3-Cities"})
        EXPECT_TRUE(Shows(tab)) << tab;
    ASSERT_TRUE(Shows("Resources"));
    EXPECT_FALSE(Shows("Transport"));
    EXPECT_FALSE(Shows("Cities"));

    // Each list stands in the order of its rows' names: by sort index and id, by kind, index and level, by town.
    const auto expectInOrder = [](std::string_view grid) {
        const std::vector<std::string> rows = RowsInOrder(grid);
        EXPECT_FALSE(rows.empty()) << grid;
        EXPECT_TRUE(std::ranges::is_sorted(rows)) << grid << ": " << testing::PrintToString(rows);
    };
    expectInOrder("Resources/List/Rows");
    EXPECT_EQ(TextOf("Resources/List/Rows").find("Unknown name"), std::string::npos);

    TapButton("2-Transport");
    EXPECT_TRUE(Shows("Transport"));
    EXPECT_FALSE(Shows("Resources"));
    expectInOrder("Transport/List/Rows");
    TapButton("3-Cities");
    EXPECT_TRUE(Shows("Cities"));
    expectInOrder("Cities/List/Rows");
    EXPECT_NE(TextOf("Cities/List/Rows").find("Tarnwick"), std::string::npos);
    // A tap on the checked tab changes nothing.
    TapButton("3-Cities");
    EXPECT_TRUE(Shows("Cities"));
    EXPECT_FALSE(Shows("Transport"));

    TapButton("Close");
    EXPECT_THAT(OpenWindows(), testing::Not(testing::Contains("UIPlayerProfileWindow")));
}
} // namespace
