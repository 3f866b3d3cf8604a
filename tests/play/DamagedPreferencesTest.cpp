// A player whose preferences file is damaged keeps his profile and what still reads of his identity on the server.
#include "base/Files.h"
#include "game/core/player/PlayerProfileManager.h"
#include "support/PlayTest.h"
#include "support/TestServer.h"

namespace fs = std::filesystem;

TEST_F(PlayTest, DamagedPreferencesCostNeitherTheProfileNorTheIdentity)
{
    // The server stands before the game starts and outlives each restart below, so its request
    // counts add up over the whole test.
    TestServer server(m_Platform);
    StartPlaying();
    // The identity may arrive some time after the start, and the cases need one to compare with.
    WaitUntil([] { return !PlayerProfileManager::UserId().empty(); });
    SetMoney(12345, 67);
    RestartAfter();
    const fs::path path = m_Platform.folder / "preferences.json";
    const fs::path copy = m_Platform.folder / "preferences.json.bad";

    struct Damage
    {
        const char* what;
        std::function<std::string(std::string)> damage;
        bool keepsIdentity;
        bool isKeptAside;
    };
    // Only the second and third stay valid JSON, and neither is kept aside. The noise gives its
    // length, 9, because it holds a zero byte that would otherwise end the string.
    const Damage cases[] = {
        {"cut short", [](std::string good) { return good.substr(0, good.size() - 10); }, true, true},
        {"an out-of-range number",
         [](std::string good) {
             // The 21 characters are the quoted key, its colon and the 1; were they absent,
             // replace would throw rather than leave the file undamaged.
             return good.replace(good.find(R"("FirstTimeSeeIntro":1)"), 21,
                                 R"("FirstTimeSeeIntro":99999999999999999999)");
         },
         true, false},
        {"20 MB of valid JSON",
         [](std::string good) { return good.insert(1, R"("padding":")" + std::string(20 << 20, ' ') + R"(",)"); }, true,
         false},
        {"random bytes", [](std::string) { return std::string("\x8b\x1f\xc3\x00\x9e{\"\x7f\xff", 9); }, false, true},
    };
    for (const Damage& damage : cases)
    {
        SCOPED_TRACE(damage.what);
        // Read anew for each case, as each starts from what the one before left.
        const std::string userId = PlayerProfileManager::UserId();
        const int identities = server.Count("user.get_id");
        // A copy left by an earlier case would otherwise pass for this one's.
        fs::remove(copy);
        const std::string damaged = damage.damage(Files::Read(path));
        Files::Write(path, damaged);

        KillAndRestartAfter();
        EXPECT_EQ(Silver(), 12345);
        EXPECT_EQ(Files::Exists(copy) && Files::Read(copy) == damaged, damage.isKeptAside);
        if (damage.keepsIdentity)
        {
            EXPECT_EQ(PlayerProfileManager::UserId(), userId);
            EXPECT_EQ(server.Count("user.get_id"), identities);
        }
        else
            WaitUntil([&] { return server.Count("user.get_id") > identities; });
    }
}
