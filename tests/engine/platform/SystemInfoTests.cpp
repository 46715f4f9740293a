/*
 * Checks what the engine reports about the machine: language, device id, memory, screen and names.
 * The answers come from static state, so the fixture resets the overrides around each of its tests
 * and points persistent data at a folder of its own. The device id can come from an override, a
 * cached value or the device_id file in that folder, and the tests clear the cache whenever they
 * mean to reach the file. The language comes from an override or from environment variables.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "PlatformTestFolder.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemInfo.h"

using engine::Application;
using engine::Files;
using engine::SystemInfo;

namespace {

using platform_test::EnvGuard;

class SystemInfoTest : public ::testing::Test {
protected:
    void SetUp() override {
        SystemInfo::ResetOverrides();
        Application::SetPersistentDataPath(folder.Path());
    }
    void TearDown() override {
        // Prefs is closed while the data path still names this test's folder, before the path is
        // reset.
        engine::Prefs::Close();
        SystemInfo::ResetOverrides();
        Application::SetPersistentDataPath("");
        // Ends a capture that a failed ASSERT left running in the damaged-file test.
        engine::Log::StopCapture();
    }
    platform_test::TestFolder folder;
};

// Uppercase digits fail here, just as the engine must refuse them in the stored file.
bool IsHexId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

struct LocaleCase {
    const char* locale;
    const char* language;
};

class SystemInfoLanguage : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(SystemInfoLanguage, MapsTheLocaleToALanguageName) {
    EXPECT_EQ(SystemInfo::LanguageFromLocale(GetParam().locale), GetParam().language);
}

// Only the language part decides: region, encoding and @ modifier are ignored, "VI-vn" shows that
// case and a hyphen do not matter, and "ja:en" takes the first of a list. Unknown codes, "C" and
// "POSIX" fall back to English.
INSTANTIATE_TEST_SUITE_P(Locales, SystemInfoLanguage, ::testing::Values(
    LocaleCase{"en_US.UTF-8", "English"}, LocaleCase{"ru_RU.UTF-8", "Russian"},
    LocaleCase{"de_DE", "German"},        LocaleCase{"zh_CN.GB2312", "Chinese"},
    LocaleCase{"ja_JP.UTF-8", "Japanese"}, LocaleCase{"ko_KR.EUC-KR", "Korean"},
    LocaleCase{"es_ES@euro", "Spanish"},  LocaleCase{"fr", "French"},
    LocaleCase{"it_IT.UTF-8", "Italian"}, LocaleCase{"vi_VN", "Vietnamese"},
    LocaleCase{"VI-vn", "Vietnamese"},    LocaleCase{"pt_BR.UTF-8", "Portuguese"},
    LocaleCase{"C", "English"},           LocaleCase{"POSIX", "English"},
    LocaleCase{"xx_YY", "English"},       LocaleCase{"", "English"},
    LocaleCase{"ja:en", "Japanese"}));

TEST_F(SystemInfoTest, LanguageFollowsTheEnvironmentInOrder) {
    // All four variables are set at once, each to a different language, so the answer tells which
    // one was read. Unsetting the winner each time uncovers the next: LANGUAGE, LC_ALL,
    // LC_MESSAGES, then LANG.
    EnvGuard language("LANGUAGE", "ja:en_US");
    EnvGuard all("LC_ALL", "de_DE.UTF-8");
    EnvGuard messages("LC_MESSAGES", "fr_FR.UTF-8");
    EnvGuard lang("LANG", "ru_RU.UTF-8");
    EXPECT_EQ(SystemInfo::systemLanguage(), "Japanese");
    ::unsetenv("LANGUAGE");
    EXPECT_EQ(SystemInfo::systemLanguage(), "German");
    ::unsetenv("LC_ALL");
    EXPECT_EQ(SystemInfo::systemLanguage(), "French");
    ::unsetenv("LC_MESSAGES");
    EXPECT_EQ(SystemInfo::systemLanguage(), "Russian");
    ::unsetenv("LANG");
    EXPECT_EQ(SystemInfo::systemLanguage(), "English");
    // The override is static and stays until TearDown resets it.
    SystemInfo::SetLanguageOverride("Korean");
    EXPECT_EQ(SystemInfo::systemLanguage(), "Korean");
}

TEST_F(SystemInfoTest, DeviceIdIsMadeOnceAndKeptInItsOwnFile) {
    std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(IsHexId(id)) << id;
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
    std::string stored;
    ASSERT_TRUE(Files::ReadText(folder / "device_id", stored));
    // The newline belongs to the file only; the id handed out has none.
    EXPECT_EQ(stored, id + "\n");

    SystemInfo::ResetOverrides();  // forgets the cached id, so the next read is from the file
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);

    // The id is kept apart from the preferences, so wiping them must not change it. The reset that
    // follows drops the cached id, otherwise the file would not be consulted.
    engine::Prefs::SetString("player", "x");
    engine::Prefs::DeleteAll();
    SystemInfo::ResetOverrides();
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
    EXPECT_FALSE(engine::Prefs::HasKey("device_id"));
}

TEST_F(SystemInfoTest, AnotherFolderIsAnotherDevice) {
    std::string first = SystemInfo::deviceUniqueIdentifier();
    platform_test::TestFolder other;
    // No ResetOverrides here: changing the data path alone must be enough to stop the first
    // folder's id from being returned.
    Application::SetPersistentDataPath(other.Path());
    std::string second = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(IsHexId(second));
    EXPECT_NE(first, second);
}

TEST_F(SystemInfoTest, DamagedDeviceIdFileIsReplacedWithALogLine) {
    // The uppercase row has the right length but the wrong digits, and the last row has the right
    // digits but 34 of them.
    for (const char* damaged : {"", "not-an-id", "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcdef00"}) {
        ASSERT_TRUE(Files::WriteTextAtomic(folder / "device_id", damaged));
        // Without this the cached id would be returned and the damaged file never read.
        SystemInfo::ResetOverrides();
        engine::Log::StartCapture(true);
        std::string id = SystemInfo::deviceUniqueIdentifier();
        EXPECT_TRUE(IsHexId(id)) << damaged;
        EXPECT_TRUE(engine::Log::CapturedContains("device_id", engine::LogLevel::Warning)) << damaged;
        engine::Log::StopCapture();
        std::string stored;
        ASSERT_TRUE(Files::ReadText(folder / "device_id", stored));
        // The replacement is written back, so later starts keep the new id.
        EXPECT_EQ(stored, id + "\n");
    }
}

TEST_F(SystemInfoTest, OverridesWinAndResetRestoresDefaults) {
    EXPECT_GT(SystemInfo::systemMemorySize(), 0);
    SystemInfo::SetMemoryOverride(1024);
    EXPECT_EQ(SystemInfo::systemMemorySize(), 1024);
    SystemInfo::SetDeviceIdOverride("fixed-device");
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), "fixed-device");
    // Holds because no real id was asked for earlier in this test; an overridden one is returned
    // without creating the file.
    EXPECT_FALSE(Files::Exists(folder / "device_id"));

    EXPECT_EQ(SystemInfo::screenWidth(), 1280);
    EXPECT_EQ(SystemInfo::screenHeight(), 720);
    EXPECT_EQ(SystemInfo::dpi(), 96);
    SystemInfo::SetScreen(2340, 1080, 440);
    // Until a safe area is set it covers the whole screen. The one set next is inset by 88 on both
    // sides: 2340 - 2 * 88 = 2164.
    EXPECT_EQ(SystemInfo::safeArea(), (engine::ScreenRect{0, 0, 2340, 1080}));
    SystemInfo::SetSafeArea(88, 0, 2164, 1080);
    EXPECT_EQ(SystemInfo::safeArea(), (engine::ScreenRect{88, 0, 2164, 1080}));

    SystemInfo::ResetOverrides();
    EXPECT_NE(SystemInfo::systemMemorySize(), 1024);
    // "fixed-device" is not a hex id, so this passes only once the override is gone.
    EXPECT_TRUE(IsHexId(SystemInfo::deviceUniqueIdentifier()));
    EXPECT_EQ(SystemInfo::safeArea(), (engine::ScreenRect{0, 0, 1280, 720}));
}

TEST(SystemInfoNames, DescribeThisMachine) {
    EXPECT_EQ(SystemInfo::deviceModel(), "PC");
    EXPECT_FALSE(SystemInfo::deviceName().empty());
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with "Linux ".
    EXPECT_EQ(SystemInfo::operatingSystem().rfind("Linux ", 0), 0u) << SystemInfo::operatingSystem();
}
