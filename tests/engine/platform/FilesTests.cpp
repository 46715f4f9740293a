#include <gtest/gtest.h>

#include <filesystem>

#include "PlatformTestFolder.h"
#include "engine/platform/Files.h"

using engine::Files;

TEST(Files, AtomicWriteThenReadKeepsEveryByte) {
    platform_test::TestFolder folder;
    const std::string path = folder / "save.json";
    std::string text("first\0line\n\xff", 12);
    ASSERT_TRUE(Files::WriteTextAtomic(path, text));
    std::string back;
    ASSERT_TRUE(Files::ReadText(path, back));
    EXPECT_EQ(back, text);
    ASSERT_TRUE(Files::WriteTextAtomic(path, "shorter"));
    ASSERT_TRUE(Files::ReadText(path, back));
    EXPECT_EQ(back, "shorter");
    // Nothing but the target is left behind.
    int entries = 0;
    for (auto& entry : std::filesystem::directory_iterator(folder.Path())) entries += entry.is_regular_file();
    EXPECT_EQ(entries, 1);
}

TEST(Files, FailuresAreFalseNotExceptions) {
    platform_test::TestFolder folder;
    std::string out = "untouched";
    EXPECT_FALSE(Files::ReadText(folder / "missing", out));
    EXPECT_FALSE(Files::ReadText(folder.Path(), out));
    EXPECT_EQ(out, "untouched");
    EXPECT_FALSE(Files::WriteTextAtomic(folder / "no/such/folder/file", "x"));
    ASSERT_TRUE(Files::WriteTextAtomic(folder / "plain", "x"));
    EXPECT_FALSE(Files::CreateDirectories(folder / "plain/sub"));
    EXPECT_FALSE(Files::Rename(folder / "missing", folder / "other"));
}

TEST(Files, CreateRemoveAndRemoveAll) {
    platform_test::TestFolder folder;
    ASSERT_TRUE(Files::CreateDirectories(folder / "a/b/c"));
    EXPECT_TRUE(Files::CreateDirectories(folder / "a/b/c"));
    ASSERT_TRUE(Files::WriteTextAtomic(folder / "a/b/c/file", "x"));
    EXPECT_TRUE(Files::Exists(folder / "a/b/c/file"));
    EXPECT_TRUE(Files::Remove(folder / "a/b/c/file"));
    EXPECT_FALSE(Files::Exists(folder / "a/b/c/file"));
    EXPECT_TRUE(Files::Remove(folder / "a/b/c/file"));
    EXPECT_FALSE(Files::Remove(folder / "a"));  // not empty
    EXPECT_TRUE(Files::RemoveAll(folder / "a"));
    EXPECT_FALSE(Files::Exists(folder / "a"));
}

TEST(Files, JoinKeepsTheSecondPartUnderTheFirst) {
    struct Case { const char* a; const char* b; const char* joined; };
    for (Case c : {Case{"/data", "prefs.db", "/data/prefs.db"}, Case{"/data/", "prefs.db", "/data/prefs.db"},
                   Case{"/data", "/prefs.db", "/data/prefs.db"}, Case{"", "prefs.db", "prefs.db"},
                   Case{"/data", "", "/data"}, Case{"a/b", "c/d", "a/b/c/d"}})
        EXPECT_EQ(Files::Join(c.a, c.b), c.joined) << c.a << " + " << c.b;
}
