#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/state/GameSetting.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemInfo.h"
#include "support/EngineTest.h"

namespace {

// Each test runs in a fresh process, so these are the values the game starts with.
struct StartCase {
    const char* member;
    double value;
    double expected;
};

template <class T>
StartCase Start(const char* member, T value, double expected) {
    return {member, static_cast<double>(value), expected};
}

TEST(GameSettingStart, ScalarsHoldTheirStartValues) {
    const StartCase cases[] = {
        Start("IDWorldMap", GameSetting::IDWorldMap, 0),
        Start("IDRestaurant", GameSetting::IDRestaurant, 0),
        Start("Num_Levels", GameSetting::Num_Levels, 0),
        Start("LevelFindKey", GameSetting::LevelFindKey, 1),
        Start("ShowTagSelectLevel", GameSetting::ShowTagSelectLevel, 2),
        Start("_timeDelayInitCus", GameSetting::_timeDelayInitCus, 1.5),
        Start("STATUSGAME", static_cast<int>(GameSetting::STATUSGAME), static_cast<int>(STATUSGAME::SceneDownload)),
        Start("_modeMoveCus", static_cast<int>(GameSetting::_modeMoveCus), 0),
        Start("isPauseGame", GameSetting::isPauseGame, 0),
        Start("PriceBoost_26", GameSetting::PriceBoost_26, 0),
        Start("isUpgradRes3Storage2", GameSetting::isUpgradRes3Storage2, 0),
        Start("StateOnOffGDPR", GameSetting::StateOnOffGDPR, 1),
        Start("isCheckUpdateAvailable", GameSetting::isCheckUpdateAvailable, 1),
        Start("OpenLoginFb", GameSetting::OpenLoginFb, 1),
        Start("isShowThanksFor", GameSetting::isShowThanksFor, 1),
        Start("TypeOfPredict", static_cast<int>(GameSetting::TypeOfPredict), static_cast<int>(PredictionRemote::DEFAULT)),
        Start("LEVEL_UNLOCK_CUPCAKE", GameSetting::LEVEL_UNLOCK_CUPCAKE, 16),
        Start("LEVEL_UNLOCK_STARTER_KITS", GameSetting::LEVEL_UNLOCK_STARTER_KITS, 5),
        Start("LEVEL_UNLOCK_WATCH_ADS", GameSetting::LEVEL_UNLOCK_WATCH_ADS, 6),
        Start("LEVEL_UNLOCK_SOCIAL", GameSetting::LEVEL_UNLOCK_SOCIAL, 22),
        Start("LEVEL_UNLOCK_DAILYBONUS", GameSetting::LEVEL_UNLOCK_DAILYBONUS, 14),
        Start("LEVEL_UNLOCK_PIGGY_BANK", GameSetting::LEVEL_UNLOCK_PIGGY_BANK, 12),
        Start("LEVEL_UNLOCK_RATE", GameSetting::LEVEL_UNLOCK_RATE, 7),
        Start("LEVEL_AUTOSHOW_UPGRADE", GameSetting::LEVEL_AUTOSHOW_UPGRADE, 11),
        Start("LEVEL_UNLOCK_SSP", GameSetting::LEVEL_UNLOCK_SSP, 15),
        Start("LEVEL_UNLOCK_EDIT", GameSetting::LEVEL_UNLOCK_EDIT, 5),
        Start("Ads_On", GameSetting::Ads_On, 1),
        Start("Ads_Num", GameSetting::Ads_Num, 3),
        Start("Rate_Num", GameSetting::Rate_Num, 5),
        Start("SP_On", GameSetting::SP_On, 1),
        Start("SP_Num", GameSetting::SP_Num, 4),
        Start("NoAdsCount", GameSetting::NoAdsCount, 10),
        Start("levelShowGreat", GameSetting::levelShowGreat, 4),
        Start("LevelOpenEvent", GameSetting::LevelOpenEvent, 32),
        Start("idSSP", GameSetting::idSSP, 1),
        Start("GemsPack8Sales", GameSetting::GemsPack8Sales, 0),
        Start("BuyIAPMerry", GameSetting::BuyIAPMerry, 0),
        Start("EventInfo.id", GameSetting::EventInfo.id, 0),
        Start("MaxSizeCamera", GameSetting::MaxSizeCamera, 100),
        Start("MinSizeCamera", GameSetting::MinSizeCamera, 5),
        Start("isMinSizeCamera", GameSetting::isMinSizeCamera, 1),
        Start("USETEXTMESH", GameSetting::USETEXTMESH, 1),
        Start("ShowHandButton", GameSetting::ShowHandButton, 1),
        Start("UseAvarFacebook", GameSetting::UseAvarFacebook, 1),
        Start("PosGripSceneMap1.x", GameSetting::PosGripSceneMap1.x, 0),
    };
    for (const auto& c : cases) EXPECT_EQ(c.value, c.expected) << c.member;
}

TEST(GameSettingStart, ListsAndTablesStartAsTheGameExpects) {
    EXPECT_EQ(GameSetting::StatusAllRes, (std::vector<int>{0, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(GameSetting::scoreRacing.size(), 5u);
    for (float score : GameSetting::scoreRacing) EXPECT_EQ(score, 0.f);
    EXPECT_EQ(GameSetting::LevelUnlockBoost.size(), 27u);
    for (int level : GameSetting::LevelUnlockBoost) EXPECT_EQ(level, 0);
    EXPECT_EQ(GameSetting::CoinDaily.size(), 7u);

    // Filled only when their content has loaded: readers test for presence.
    EXPECT_FALSE(GameSetting::listSpriteRes.has_value());
    EXPECT_FALSE(GameSetting::listSpineRes.has_value());
    EXPECT_FALSE(GameSetting::listObjRes.has_value());
    EXPECT_FALSE(GameSetting::listAudioRes.has_value());
    EXPECT_EQ(GameSetting::myBundleRes, nullptr);
    EXPECT_FALSE(GameSetting::DicProfile.has_value());
    EXPECT_FALSE(GameSetting::_MissionBigData.has_value());
    EXPECT_TRUE(GameSetting::dicAds.empty());
    EXPECT_TRUE(GameSetting::LstDailyObj.empty());
    EXPECT_FALSE(GameSetting::popupLoadAds);

    const std::string& url = GameSetting::SERVER_API_BASE_URL;
    EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
    ASSERT_GE(url.size(), 6u);
    EXPECT_EQ(url.substr(url.size() - 6), "/apix/") << url;
}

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
        EXPECT_FALSE(engine::Prefs::HasKey(c.key)) << c.key;
        EXPECT_EQ(c.property->get(), c.defaultValue) << c.key;
        c.property->set(c.written);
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

    GameSetting::LevelGoal.set({});
    ASSERT_TRUE(GameSetting::LevelGoal.get().has_value());
    EXPECT_TRUE(GameSetting::LevelGoal.get()->empty());

    engine::Prefs::SetString("LevelGoal", "");
    EXPECT_FALSE(GameSetting::LevelGoal.get().has_value());
}

TEST_F(GameSettingPrefs, UnreadableLevelGoalReadsAsNoListAndIsLogged) {
    for (const char* stored : {"not json", "{\"a\":1}", "[1,\"2\"]", "[1,2.5]", "[4294967296]", "[-2147483649]"}) {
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
    GameSetting::IPhoneX = true;
    EXPECT_FALSE(GameSetting::IPhoneX.get());

    engine::SystemInfo::SetSafeArea(0, 0, 1080, 1840);
    EXPECT_TRUE(GameSetting::IPhoneX.get());
    engine::SystemInfo::SetSafeArea(40, 0, 1000, 1920);
    EXPECT_TRUE(GameSetting::IPhoneX.get());
    engine::SystemInfo::ResetOverrides();
}

}  // namespace
