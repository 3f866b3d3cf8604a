// A low rating asks for a few words, which go to the game's server with the stars, once, by either button.

#include "base/Base64.h"
#include "base/Convert.h"
#include "base/Json.h"
#include "engine/render/Screen.h"
#include "game/gui/windows/WindowsManager.h"
#include "support/LayoutTest.h"
#include "support/TestServer.h"

// The context is the number of stars given, as an integer.
WINDOW_LAYOUT(UICommentGameWindow, 2);

namespace
{
class CommentWindow : public PlayTest
{
protected:
    void SetUp() override { StartPlaying(); }

    /// Rates the game with so many stars, which opens the comment window for fewer than four.
    void Rate(int stars)
    {
        OpenWindow("UIRateGameWindow");
        TapButton(fmt::format("Star{}", stars));
        TapButton("Rate");
        Window("UICommentGameWindow");
    }

    // Reads every feedback request the server received, in order, as stars and plain text. The
    // message travels as Base64 inside the JSON body and is decoded here, so tests compare what
    // the player typed.
    [[nodiscard]] std::vector<std::pair<int, std::string>> Feedback() const
    {
        std::vector<std::pair<int, std::string>> sent;
        for (const HttpRequest& request : m_Server.Requests("game.save_feedback"))
        {
            const Value body = Json::Parse(request.body);
            sent.emplace_back(Convert::ToInt(body["stars"]), Base64::Decode(body["message"].AsText()));
        }
        return sent;
    }

    // As a member it is built before SetUp runs, so the server is in place when the game starts.
    TestServer m_Server{m_Platform};
};
} // namespace

TEST_F(CommentWindow, TwoStarsAndAWrittenCommentReachTheServerOnce)
{
    Rate(2);
    TapButton("Comment");
    Type("Too few bridges, and the Dampfroß is slow");
    // Kept before the first tap, so that the second hits the same spot even if the window is
    // already closing.
    const Spot send(Part("Send"));
    Tap(send);
    Tap(send);
    RunFor(2);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
    EXPECT_THAT(Feedback(), testing::ElementsAre(std::pair(2, "Too few bridges, and the Dampfroß is slow")));
}

TEST_F(CommentWindow, TheCloseButtonSendsTheStarsWithWhatIsWrittenEvenNothing)
{
    // Closing at once still sends the one star, with an empty message.
    Rate(1);
    TapButton("Close");
    Rate(3);
    TapButton("Comment");
    Type("More boats");
    // Return starts a new line in the text instead of sending it, hence the line break in the
    // expected message.
    PressKey(Key::Return);
    Type("and canals");
    TapButton("Close");
    RunFor(2);
    EXPECT_THAT(Feedback(), testing::ElementsAre(std::pair(1, ""), std::pair(3, "More boats\nand canals")));
}

TEST_F(CommentWindow, ItsContentRisesOverTheKeyboardAndComesDownAfterIt)
{
    Rate(2);
    // Looks the part up at each call, so it gives the height at that moment.
    const auto raisedY = [] { return Part("Raised").LocalPosition().y; };
    m_Platform.screenKeyboardVisible = true;
    RunFor(1.2f);
    // The rise depends on the screen: at a height of 1080 it would be 540 - 320 = 220.
    EXPECT_FLOAT_EQ(raisedY(), static_cast<float>(Screen::Height()) * 0.5f - 320);

    m_Platform.screenKeyboardVisible = false;
    RunFor(1.2f);
    EXPECT_FLOAT_EQ(raisedY(), 0);
}

TEST_F(CommentWindow, AContextThatIsNoNumberOfStarsClosesItAndSendsNothing)
{
    // The text "2" is not the integer 2, so it does not count as a rating.
    WindowsManager::Instance()->OpenWindow("UICommentGameWindow", std::string("2"));
    RunFor(1);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
    EXPECT_THAT(Feedback(), testing::IsEmpty());
}
