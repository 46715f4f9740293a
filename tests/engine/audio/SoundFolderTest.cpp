// Sounds are looked up in the data folder first, then in audio/ beside the program, where the build
// writes its synthesised ones.
#include <filesystem>
#include <string>

#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Application.h"
#include "support/BundleFixture.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

class SoundFolder : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A folder of this test's own beside the program, so parallel tests never share files.
        beside = fs::read_symlink("/proc/self/exe").parent_path() / "audio" / ("SoundFolderTest-" + std::to_string(::getpid()));
    }
    void TearDown() override {
        fs::remove_all(beside);
        std::error_code ec;
        fs::remove(beside.parent_path(), ec);  // only when no other test still has a folder there
        EngineTest::TearDown();
    }
    std::string Path(const std::string& name) const { return beside.filename().string() + "/" + name; }
    fs::path beside;
};

TEST_F(SoundFolder, TheDataFolderWinsAndBesideTheProgramComesNext) {
    testsupport::WriteBytes((beside / "both.wav").string(), testsupport::TinyWav(800));
    testsupport::WriteBytes((fs::path(assetsDir) / "audio" / Path("both.wav")).string(), testsupport::TinyWav(1600));
    testsupport::WriteBytes((beside / "beside.wav").string(), testsupport::TinyWav(4000));

    const AudioClipPtr both = AudioClip::Load(Path("both"));
    EXPECT_EQ(fs::path(both->file()), fs::path(assetsDir) / "audio" / Path("both.wav"));
    EXPECT_NEAR(both->length(), 0.2f, 1e-3f);

    const AudioClipPtr only = AudioClip::Load(Path("beside"));
    ASSERT_FALSE(only->isSilent());
    EXPECT_EQ(fs::path(only->file()), beside / "beside.wav");
    EXPECT_NEAR(only->length(), 0.5f, 1e-3f);

    EXPECT_TRUE(AudioClip::Load(Path("neither"))->isSilent());
    EXPECT_TRUE(Logged("has no file", LogLevel::Warning));
}

// The folders are listed at the first sound asked for; a reset, or a move of the data folder, lists
// them again, so a file written since is found while one still missing is still silent.
TEST_F(SoundFolder, FilesWrittenSinceTheFirstLookAreFoundAfterAResetOrANewDataFolder) {
    EXPECT_TRUE(AudioClip::Load(Path("early"))->isSilent());
    testsupport::WriteBytes((beside / "late.wav").string(), testsupport::TinyWav(800));
    AudioClip::ClearCache();  // as an engine reset does
    const AudioClipPtr late = AudioClip::Load(Path("late"));
    ASSERT_FALSE(late->isSilent());
    EXPECT_EQ(fs::path(late->file()), beside / "late.wav");
    EXPECT_TRUE(AudioClip::Load(Path("early"))->isSilent());

    const fs::path moved = fs::path(assetsDir) / "moved";
    testsupport::WriteBytes((moved / "audio" / Path("other.ogg")).string(), "not really ogg");
    Application::SetDataPath(moved.string());
    const AudioClipPtr other = AudioClip::Load(Path("other"));
    Application::SetDataPath(assetsDir);
    ASSERT_FALSE(other->isSilent());
    EXPECT_EQ(fs::path(other->file()), moved / "audio" / Path("other.ogg"));
}

// A path the listing cannot answer as written still finds its file on disk.
TEST_F(SoundFolder, PathsWithDotPartsAreLookedUpOnDisk) {
    testsupport::WriteBytes((beside / "odd.wav").string(), testsupport::TinyWav(800));
    const std::string folder = beside.filename().string();
    for (const std::string& path : {folder + "/./odd", folder + "//odd", "../audio/" + folder + "/odd"}) {
        const AudioClipPtr clip = AudioClip::Load(path);
        EXPECT_FALSE(clip->isSilent()) << path;
    }
}

}  // namespace
