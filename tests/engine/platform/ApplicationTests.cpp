/*
 * Checks where Application places its data and cache folders, how a product name becomes a folder
 * name, and how the process-wide flags read back. Tests of derived folders guard the environment
 * variable first, then set the path, and read it while the guard is still alive. The settings
 * belong to the process, so the fixture and the name guard put them back and one test does not
 * decide the result of the next. Folders that get created are kept under a test folder.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "PlatformTestFolder.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

using engine::Application;
using engine::Files;

namespace {

using platform_test::EnvGuard;

// The product name is the process's: each test puts back the one it found.
class ProductNameKept {
public:
    // Takes the name when it is constructed, so an instance has to exist before the test changes
    // the name. The destructor then restores it even when an assertion leaves the test early.
    ProductNameKept() : name_(Application::productName()) {}
    ~ProductNameKept() { Application::SetProductName(name_); }

private:
    std::string name_;
};

// The members are constructed before SetUp runs and destroyed after TearDown, so productName saves
// the name found before SetUp replaces it.
class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override { Application::SetProductName("Grillmoor"); }
    void TearDown() override {
        Application::SetPersistentDataPath("");
        Application::SetCachePath("");
        Application::SetDataPath("");
    }
    ProductNameKept productName;
    platform_test::TestFolder folder;
};

}  // namespace

TEST_F(ApplicationTest, PersistentFolderFollowsXdgDataHomeAndIsCreated) {
    EnvGuard xdg("XDG_DATA_HOME", (folder / "xdg").c_str());
    Application::SetPersistentDataPath("");
    EXPECT_EQ(Application::persistentDataPath(), folder / "xdg/grillmoor");
    EXPECT_TRUE(Files::IsDirectory(folder / "xdg/grillmoor"));
}

TEST_F(ApplicationTest, PersistentFolderFallsBackToHomeWithoutXdg) {
    EnvGuard xdg("XDG_DATA_HOME", nullptr);
    // HOME points into the test folder, so the fallback is created there and not in the home
    // folder of whoever runs the tests.
    EnvGuard home("HOME", folder.Path().c_str());
    Application::SetPersistentDataPath("");
    EXPECT_EQ(Application::persistentDataPath(), folder / ".local/share/grillmoor");
    EXPECT_TRUE(Files::IsDirectory(folder / ".local/share/grillmoor"));
}

TEST_F(ApplicationTest, RelativeXdgValueIsIgnored) {
    // A relative value would make the folder depend on the working directory, so the result must
    // be the same as with the variable unset.
    EnvGuard xdg("XDG_DATA_HOME", "relative/path");
    EnvGuard home("HOME", folder.Path().c_str());
    Application::SetPersistentDataPath("");
    EXPECT_EQ(Application::persistentDataPath(), folder / ".local/share/grillmoor");
}

// The cache is the user's cache folder, apart from the data folder, and follows it as the data folder
// follows its own: XDG_CACHE_HOME when absolute, else ~/.cache.
TEST_F(ApplicationTest, CacheFolderFollowsXdgCacheHomeApartFromTheDataFolder) {
    EnvGuard home("HOME", folder.Path().c_str());
    // Held fixed through the loop, to show that changing XDG_CACHE_HOME moves the cache folder and
    // leaves the data folder where it is.
    EnvGuard data("XDG_DATA_HOME", (folder / "data").c_str());
    const std::string absolute = folder / "xdg-cache";
    struct Case { const char* xdg; std::string expected; };
    const Case cases[] = { { absolute.c_str(), absolute + "/grillmoor" }, { nullptr, folder / ".cache/grillmoor" },
                           { "relative", folder / ".cache/grillmoor" } };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so both paths must be read before the pass ends.
        EnvGuard cache("XDG_CACHE_HOME", c.xdg);
        Application::SetCachePath("");
        Application::SetPersistentDataPath("");
        EXPECT_EQ(Application::cachePath(), c.expected) << (c.xdg ? c.xdg : "unset");
        EXPECT_EQ(Application::persistentDataPath(), folder / "data/grillmoor");
    }
}

// The engine names nothing after a product until the program gives it one.
TEST(ApplicationProductName, NeutralUntilTheProgramNamesItself) {
    // Runs without the fixture and reads the name as the process has it, so it passes after other
    // tests only because they restore what they changed.
    EXPECT_EQ(Application::productName(), "Game");
    EXPECT_EQ(Application::productFolderName(), "game");
}

TEST(ApplicationProductName, FolderNameIsALowerCaseSingleSafeSegment) {
    ProductNameKept kept;
    struct Case { const char* name; const char* folder; };
    // Letters are lower-cased, digits and dots stay, and other bytes turn into a dash one by one:
    // "a/../b" gives "a-..-b", and the two bytes of the accented letter give two dashes. A name of
    // just ".." would mean the parent folder, so it falls back to "game".
    const Case cases[] = {
        { "Grillmoor", "grillmoor" }, { "My Game 2", "my-game-2" }, { "a/../b", "a-..-b" },
        { "..", "game" }, { "", "game" }, { "Caf\xC3\xA9", "caf--" },
    };
    for (const Case& c : cases) {
        Application::SetProductName(c.name);
        // Only the folder name is rewritten; the product name reads back exactly as given.
        EXPECT_EQ(Application::productName(), c.name);
        EXPECT_EQ(Application::productFolderName(), c.folder) << c.name;
    }
}

TEST_F(ApplicationTest, PersistentFolderFollowsTheProductName) {
    EnvGuard xdg("XDG_DATA_HOME", (folder / "xdg").c_str());
    // Renames the product after SetUp, so the folder has to follow the current name and not the
    // first one set.
    Application::SetProductName("Other Title");
    Application::SetPersistentDataPath("");
    EXPECT_EQ(Application::persistentDataPath(), folder / "xdg/other-title");
}

TEST_F(ApplicationTest, OverriddenPersistentFolderIsCreatedOnFirstUse) {
    Application::SetPersistentDataPath(folder / "data/dir");
    // Must come before the first read, because reading the path is what creates the folder. An
    // overridden path is used as it is, with no product folder added.
    EXPECT_FALSE(Files::Exists(folder / "data/dir"));
    EXPECT_EQ(Application::persistentDataPath(), folder / "data/dir");
    EXPECT_TRUE(Files::IsDirectory(folder / "data/dir"));
}

TEST_F(ApplicationTest, DataPathIsAnExistingFolderUnlessOverridden) {
    EXPECT_TRUE(Files::IsDirectory(Application::dataPath())) << Application::dataPath();
    Application::SetDataPath(folder.Path());
    EXPECT_EQ(Application::dataPath(), folder.Path());
}

TEST(ApplicationFlags, QuitFrameRateAndHeadless) {
    EXPECT_EQ(Application::version(), "1.0.0");
    EXPECT_EQ(Application::platform(), "Linux");
    EXPECT_EQ(Application::targetFrameRate(), -1);
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(Application::targetFrameRate(), 30);
    // A rate of 0 is not kept but reads back as -1, the same value as before any rate was set.
    Application::SetTargetFrameRate(0);
    EXPECT_EQ(Application::targetFrameRate(), -1);
    // Needs a process in which nothing has asked to quit yet.
    EXPECT_FALSE(Application::isQuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::isQuitRequested());
    Application::SetQuitting(true);
    EXPECT_TRUE(Application::isQuitting());
    Application::SetHeadless(true);
    EXPECT_TRUE(Application::isHeadless());
    // These flags are process-wide, so they are put back for the tests that follow.
    Application::SetHeadless(false);
    Application::SetQuitting(false);
}
