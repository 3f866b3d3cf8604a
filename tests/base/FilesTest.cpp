/*
 * Checks that a failed write leaves the old content, that owner-only files get tight permissions,
 * and that names leading out of their folder are refused.
 */
#include "base/Files.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace fs = std::filesystem;

TEST(FilesTest, AFailedWriteLeavesTheOldFile)
{
    const TemporaryFolder folder;
    Files::WriteAtomically(folder / "save", "old");

    // A limit on the file size stands in for a full disk.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit tight{4, before.rlim_max};
    // Going over the limit raises SIGXFSZ, which by default ends the process; with it ignored, the
    // write fails with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    EXPECT_ANY_THROW(Files::WriteAtomically(folder / "save", "much too long"));
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &before);

    EXPECT_EQ(Files::Read(folder / "save"), "old");
    EXPECT_FALSE(Files::Exists(folder / "save_tmp"));
}

TEST(FilesTest, OwnerOnlyHoldsOverALeftoverTemporaryFile)
{
    const TemporaryFolder folder;
    Files::Write(folder / "secret_tmp", "left by a kill");
    // The leftover was written without OwnerOnly, so its permissions must not carry over to the
    // final file.
    Files::WriteAtomically(folder / "secret", "\xEF\xBB\xBFkey", Files::Access::OwnerOnly);
    EXPECT_EQ(fs::status(folder / "secret").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(Files::ReadText(folder / "secret"), "key");
}

TEST(FilesTest, ANameFromOutsideStaysInItsFolder)
{
    EXPECT_EQ(Files::Child("/data", "a/b..c"), "/data/a/b..c");
    for (const auto& name : std::vector<std::string>{"", "..", "a/../../b", "/etc/passwd", {"a\0b", 3}})
        EXPECT_ANY_THROW((void)Files::Child("/data", name)) << name;
}
