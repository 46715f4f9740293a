/*
 * Checks the badge colours, the settings that GameSetting stores in engine::Prefs, and the notch
 * flag computed from the screen. A stored setting is written through its property, read back raw
 * under its key, and read through the property again after Prefs has been closed. That order shows
 * both that the key and format are right and that the value reached storage. Keys and formats are
 * spelled out here, so changing one in GameSetting, which would orphan saved values, fails a test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/state/GameSetting.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemInfo.h"
#include "support/EngineTest.h"

namespace {

// Expects channels from 0 to 1; the buffer fits six digits and the terminator. Rounding matters:
// 45/255 stored slightly low would truncate to 2C instead of 2D.
std::string ToHex(const engine::Color& c) {
    char text[7];
    std::snprintf(text, sizeof text, "%02X%02X%02X", static_cast<int>(std::lround(c.r * 255)),
                  static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)));
    return text;
}

TEST(GameSettingStart, BadgeColoursAreTheTwentyInOrder) {
    const char* expected[] = {"FE2D7E", "FFB437", "B9FF13", "5FD0F2", "DC52FF", "FF342D", "FED138",
                              "90F501", "608BF1", "FF52F9", "FF6452", "FDFE0A", "3CDF62", "7252FF",
                              "FF52AB", "FF8F53", "D9FF20", "3CDECF", "A853FF", "FF5270"};
    // Must be an ASSERT, because the loop below indexes badgeColor up to the expected count.
    ASSERT_EQ(GameSetting::badgeColor.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(ToHex(GameSetting::badgeColor[i]), expected[i]) << i;
        EXPECT_EQ(GameSetting::badgeColor[i].a, 1.f) << i;
    }
}

class GameSettingPrefs : public testsupport::EngineTest {
protected:
    // The values must come back from the file, not from what this process remembers.
    static void Restart() { engine::Prefs::Close(); }
};

// Points at the static property rather than holding a copy. The key is listed separately since it
// can differ from the member's name, as with WatchAds and "CountWatchAdsMap".
struct IntPrefCase {
    const PrefIntSetting* property;
    const char* key;
    int defaultValue;
    int written;
};

TEST_F(GameSettingPrefs, IntegerSettingsRoundTripUnderTheirKeys) {
    const IntPrefCase cases[] = {
        {&GameSetting::OpenFoodTournament, "OpenFoodTournament", 0, 1},
        {&GameSetting::WatchAds, "CountWatchAdsMap", 0, 4},
        {&GameSetting::WatchAds_BtnMap, "WatchAds_BtnMap", 0, 2},
        {&GameSetting::OpenPiggy, "OpenPiggy", 0, 1},
        {&GameSetting::uiDecoGame, "UIDecoGame", 0, 1},
        {&GameSetting::LEVEL_UNLOCK_ADS_INTERTISAL, "Lv_UnlockAdsInter", 6, 9},
        {&GameSetting::LEVEL_UNLOCK_X2COIN_GAMEWIN, "Lv_UnlockAdsGamewin", 6, 0},
        {&GameSetting::Count_Ads, "Count_ads", 0, 7},
        {&GameSetting::Polycy_remote, "Polycy_remote", 0, -1},
    };
    for (const auto& c : cases) {
        // Shows that the default read next comes from the property and not from a stored value. As
        // the writes happen in the same loop, two settings sharing a key would fail here at the
        // second one.
        EXPECT_FALSE(engine::Prefs::HasKey(c.key)) << c.key;
        EXPECT_EQ(c.property->get(), c.defaultValue) << c.key;
        c.property->set(c.written);
        // The odd fallback differs from the written values, so a missing key cannot pass for a
        // stored one.
        EXPECT_EQ(engine::Prefs::GetInt(c.key, -12345), c.written) << c.key;
    }
    Restart();
    for (const auto& c : cases) EXPECT_EQ(static_cast<int>(*c.property), c.written) << c.key;
}

TEST_F(GameSettingPrefs, NewUserFlagIsStoredAsOneOrZero) {
    EXPECT_FALSE(GameSetting::isNewUser.get());
    GameSetting::isNewUser = true;
    EXPECT_EQ(engine::Prefs::GetInt("newUser_2", -1), 1);
    Restart();
    EXPECT_TRUE(GameSetting::isNewUser.get());

    GameSetting::isNewUser.set(false);
    EXPECT_EQ(engine::Prefs::GetInt("newUser_2", -1), 0);
    EXPECT_FALSE(GameSetting::isNewUser.get());

    engine::Prefs::SetInt("newUser_2", 2);  // only 1 means true
    EXPECT_FALSE(GameSetting::isNewUser.get());
}

TEST_F(GameSettingPrefs, InterstitialTimeIsTextUnderItsKey) {
    EXPECT_EQ(GameSetting::TimeShowAdsInter.get(), "");
    GameSetting::TimeShowAdsInter = "2026/12/26 10:00:00";
    EXPECT_EQ(engine::Prefs::GetString("TimeShowAdsInter"), "2026/12/26 10:00:00");
    Restart();
    EXPECT_EQ(GameSetting::TimeShowAdsInter.get(), "2026/12/26 10:00:00");
}

TEST_F(GameSettingPrefs, LevelGoalIsAJsonArrayOrNoList) {
    EXPECT_FALSE(GameSetting::LevelGoal.get().has_value());
    GameSetting::LevelGoal = std::vector<int>{3, 1, 2};
    EXPECT_EQ(engine::Prefs::GetString("LevelGoal"), "[3,1,2]");
    Restart();
    EXPECT_EQ(GameSetting::LevelGoal.get(), (std::vector<int>{3, 1, 2}));

    // An empty list is still a list, while empty text under the key means that there is none.
    // Callers can tell the two apart through has_value().
    GameSetting::LevelGoal.set({});
    ASSERT_TRUE(GameSetting::LevelGoal.get().has_value());
    EXPECT_TRUE(GameSetting::LevelGoal.get()->empty());

    engine::Prefs::SetString("LevelGoal", "");
    EXPECT_FALSE(GameSetting::LevelGoal.get().has_value());
}

TEST_F(GameSettingPrefs, UnreadableLevelGoalReadsAsNoListAndIsLogged) {
    // One bad element rejects the whole list. 4294967296 is 2^32 and would become 0 if cut to 32
    // bits; -2147483649 is one below the smallest int. The two limits themselves are accepted
    // further down.
    for (const char* stored : {"not json", "{\"a\":1}", "[1,\"2\"]", "[1,2.5]", "[4294967296]", "[-2147483649]"}) {
        // Without this, the warning for the previous text would satisfy the check for the current
        // one.
        engine::Log::ClearCaptured();
        engine::Prefs::SetString("LevelGoal", stored);
        EXPECT_FALSE(GameSetting::LevelGoal.get().has_value()) << stored;
        EXPECT_TRUE(Logged("\"LevelGoal\"", engine::LogLevel::Warning)) << stored;
    }
    engine::Prefs::SetString("LevelGoal", "[-2147483648,2147483647]");
    EXPECT_EQ(GameSetting::LevelGoal.get(), (std::vector<int>{-2147483648, 2147483647}));
}

TEST_F(GameSettingPrefs, NotchIsComputedFromTheSafeAreaAndCannotBeWritten) {
    engine::SystemInfo::SetScreen(1080, 1920, 320);
    engine::SystemInfo::SetSafeArea(0, 0, 1080, 1920);
    EXPECT_FALSE(GameSetting::IPhoneX.get());
    // Assigning compiles but has no effect: the value follows from the safe area, here equal to
    // the full screen.
    GameSetting::IPhoneX = true;
    EXPECT_FALSE(GameSetting::IPhoneX.get());

    // The safe area is 80 pixels shorter than the screen, and in the next case 80 narrower; a loss
    // in either direction counts as a notch.
    engine::SystemInfo::SetSafeArea(0, 0, 1080, 1840);
    EXPECT_TRUE(GameSetting::IPhoneX.get());
    engine::SystemInfo::SetSafeArea(40, 0, 1000, 1920);
    EXPECT_TRUE(GameSetting::IPhoneX.get());
    engine::SystemInfo::ResetOverrides();
}

}  // namespace
