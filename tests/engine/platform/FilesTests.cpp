/*
 * Checks the file helpers against a real disk, each test in its own temporary folder that is
 * removed when the test ends. Failure is reported through the return value alone: a refused read
 * leaves the caller's string as it was. The tests write through the atomic write and then look at
 * the result by reading, listing or counting what is in the folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include <sys/stat.h>

#include "PlatformTestFolder.h"
#include "engine/platform/Files.h"

using engine::Files;

TEST(Files, AtomicWriteThenReadKeepsEveryByte) {
    platform_test::TestFolder folder;
    const std::string path = folder / "save.json";
    // The length is passed because the text holds a NUL: 5 letters, the NUL, 4 letters, a newline
    // and 0xFF make 12 bytes. Without it the string would stop after "first".
    std::string text("first\0line\n\xff", 12);
    ASSERT_TRUE(Files::WriteTextAtomic(path, text));
    std::string back;
    ASSERT_TRUE(Files::ReadText(path, back));
    EXPECT_EQ(back, text);
    // 7 bytes replace 12, so any tail of the old content would show up in the next read.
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
    // A regular file stands where the parent folder would have to be.
    EXPECT_FALSE(Files::CreateDirectories(folder / "plain/sub"));
    EXPECT_FALSE(Files::Rename(folder / "missing", folder / "other"));
}

// Whole files of any size come back byte for byte; a named pipe in a file's place is refused at
// once rather than waited on.
TEST(Files, ReadsWholeFilesAndRefusesPipes) {
    platform_test::TestFolder folder;
    std::string big(300'000, '\0');
    for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>((i * 7919) >> 3);
    const std::pair<const char*, std::string> files[] = {{"empty", ""}, {"one", "x"}, {"big", big}};
    for (const auto& [name, text] : files) {
        ASSERT_TRUE(Files::WriteTextAtomic(folder / name, text));
        // Starting from a filled string shows that reading the empty file clears it.
        std::string back = "stale";
        ASSERT_TRUE(Files::ReadText(folder / name, back)) << name;
        EXPECT_EQ(back, text) << name;
    }
    const std::string pipe = folder / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string out = "untouched";
    // Nobody has the pipe open for writing, so a plain blocking open would hang here.
    EXPECT_FALSE(Files::ReadText(pipe, out));
    EXPECT_EQ(out, "untouched");
}

TEST(Files, CreateRemoveAndRemoveAll) {
    platform_test::TestFolder folder;
    ASSERT_TRUE(Files::CreateDirectories(folder / "a/b/c"));
    EXPECT_TRUE(Files::CreateDirectories(folder / "a/b/c"));
    ASSERT_TRUE(Files::WriteTextAtomic(folder / "a/b/c/file", "x"));
    EXPECT_TRUE(Files::Exists(folder / "a/b/c/file"));
    EXPECT_TRUE(Files::Remove(folder / "a/b/c/file"));
    EXPECT_FALSE(Files::Exists(folder / "a/b/c/file"));
    // Removing something already gone counts as success.
    EXPECT_TRUE(Files::Remove(folder / "a/b/c/file"));
    EXPECT_FALSE(Files::Remove(folder / "a"));  // not empty
    EXPECT_TRUE(Files::RemoveAll(folder / "a"));
    EXPECT_FALSE(Files::Exists(folder / "a"));
}

TEST(Files, ListsTheRegularFilesOfASuffixInNameOrder) {
    platform_test::TestFolder folder;
    for (const char* name : {"b.json", "a.json", "a-b.json", "notes.txt", "c.json.bak", ".json"})
        ASSERT_TRUE(Files::WriteTextAtomic(folder / name, "{}"));
    ASSERT_TRUE(Files::CreateDirectories(folder / "folder.json"));
    std::filesystem::create_symlink(folder / "b.json", folder / "linked.json");
    std::filesystem::create_directory_symlink(folder / "folder.json", folder / "linked-folder.json");
    std::filesystem::create_symlink(folder / "gone", folder / "dangling.json");

    // Links are followed before the type is judged: linked.json is listed, the linked folder and
    // the dangling link are not. A bare ".json" is left out too. Order is by byte, and '-' (0x2D)
    // comes before '.' (0x2E), so a-b.json leads.
    EXPECT_EQ(Files::ListFiles(folder.Path(), ".json"),
              (std::vector<std::string>{"a-b.json", "a.json", "b.json", "linked.json"}));
    EXPECT_TRUE(Files::ListFiles(folder / "missing", ".json").empty());
}

// A leading slash in the second part does not replace the first, as it would with
// std::filesystem's operator/. An empty part adds no slash.
TEST(Files, JoinKeepsTheSecondPartUnderTheFirst) {
    struct Case { const char* a; const char* b; const char* joined; };
    for (Case c : {Case{"/data", "prefs.db", "/data/prefs.db"}, Case{"/data/", "prefs.db", "/data/prefs.db"},
                   Case{"/data", "/prefs.db", "/data/prefs.db"}, Case{"", "prefs.db", "prefs.db"},
                   Case{"/data", "", "/data"}, Case{"a/b", "c/d", "a/b/c/d"}})
        EXPECT_EQ(Files::Join(c.a, c.b), c.joined) << c.a << " + " << c.b;
}
