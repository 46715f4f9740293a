// Interstitial pacing: the segment, the delay after the last one, the count shown and the unlock level.
#include "core/util/LoadAds.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingAds.h"
#include "data/store/DataManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/services/Ads.h"
#include "engine/services/Analytics.h"
#include "support/EngineTest.h"

namespace {

// Calls the pacing code and counts the full-screen advertisements that the service recorded for a
// placement. The decision draws on static settings, preferences, the clock and the DataManager's
// purchases and levels, so SetUp puts the settings, the level and the clock into a known state and
// each test changes only what it is about. The segment tests cover how a player is sorted by keys
// or by spending; the others cover whether an advertisement may show now.
class AdsPacingTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        data = Make<DataManager>("DataManager");
        GameSetting::IDWorldMap = 1;
        GameSetting::currentTypeAds = 0;
        GameSetting::dicTypeUser.clear();
        GameSetting::dicAds.clear();
        for (int id = 1; id <= 7; ++id) {
            // Segments 1 to 7 get the same row, so the pacing cases do not depend on the segment.
            // As the cases below use it, 8 is the unlock level, 5 the largest count already shown,
            // and 60, 120 and 180 the short, win-lose and pause delays in seconds.
            GameSetting::dicAds[id] = ItemAdsInter{id, "T", 8, 0, 0, 0, 5, 60, 120, 180};
        }
        // Level 10 is past the unlock level of 8, so the level holds nothing back unless a case
        // lowers it.
        data->GetDataWorldmapManager(1).SetUnlockState(10);
        SetUtcNow("2026/03/01 10:00:00");
        engine::Analytics::Clear();
    }
    // Full-screen advertisements the service showed at `placement`.
    static int Shown(const std::string& placement) {
        int n = 0;
        for (const engine::AdRecord& ad : engine::Ads::Shown())
            n += ad.kind == engine::AdKind::FullScreen && ad.placement == placement;
        return n;
    }
    DataManager* data = nullptr;
};

TEST_F(AdsPacingTest, SegmentOfANonPayerFollowsKeys) {
    EXPECT_EQ(GameSettingAds::LoadTypeAds(), 1);  // no rows
    // The third value of a row is its bound in keys. 7 keys are above row 1's 5 and within row 2's
    // 8, which gives 2. 10 keys are above row 3's 9 but not above row 4's 10, so the answer falls
    // back to 1.
    GameSetting::dicTypeUser = {{1, {1, "F0", 5, 0}}, {2, {2, "F1", 8, 0}}, {3, {3, "F2", 9, 0}}, {4, {4, "F3", 10, 0}}};
    data->SetWorldMapKeys(1, 10);
    EXPECT_EQ(GameSettingAds::LoadTypeAds(), 1);  // row 4 wants more than 10 keys; no row fits
    data->SetWorldMapKeys(1, 11);
    EXPECT_EQ(GameSettingAds::LoadTypeAds(), 4);
    data->SetWorldMapKeys(1, 7);
    EXPECT_EQ(GameSettingAds::LoadTypeAds(), 2);
}

TEST_F(AdsPacingTest, SegmentOfAPayerFollowsSpending) {
    // For a payer the fourth value is the bound: 8 spent is above 1 and within 10, which gives row
    // 7, and 250 is beyond the last bound of 200, which gives row 11.
    GameSetting::dicTypeUser = {{1, {1, "F0", 5, 0}}, {5, {5, "I1", 0, 1}}, {7, {7, "I10", 0, 10}}, {11, {11, "I200", 0, 200}}};
    data->m_DataCurrency().SetCountPurchase(2);
    data->m_DataCurrency().SetTotalPurchases(8.f);
    EXPECT_EQ(GameSettingAds::LoadTypeAds(), 7);
    data->m_DataCurrency().SetTotalPurchases(250.f);
    EXPECT_EQ(GameSettingAds::LoadTypeAds(), 11);
}

struct PacingCase {
    const char* name;
    int lastKind;           // currentTypeAds before the call
    int secondsSinceLast;   // -1: none shown yet
    int kind;
    int shownSoFar;
    int levelWorld1;
    int world;
    bool noAds;
    bool shows;
};

// The delay depends on the last kind and the new one. Loss after loss waits 120 s, so 100 is too
// early and 121 is enough. Pause after pause waits 180 s, so 150 is too early. A change between
// pause and another kind waits 60 s, so 61 shows and 59 does not.
TEST_F(AdsPacingTest, DecisionTable) {
    const PacingCase cases[] = {
        {"first ever", 0, -1, 1, 0, 10, 1, false, true},
        {"loss after loss waits the win-lose delay", 2, 100, 2, 1, 10, 1, false, false},
        {"loss after loss past the delay", 2, 121, 2, 1, 10, 1, false, true},
        {"pause after loss waits the short delay", 2, 61, 3, 1, 10, 1, false, true},
        {"pause after pause waits the pause delay", 3, 150, 3, 1, 10, 1, false, false},
        {"win after pause waits the short delay", 3, 59, 1, 1, 10, 1, false, false},
        {"count equal to the limit still shows", 0, -1, 1, 5, 10, 1, false, true},
        {"count above the limit", 0, -1, 1, 6, 10, 1, false, false},
        {"below the unlock level in world 1", 0, -1, 1, 0, 7, 1, false, false},
        {"unlock level not asked in world 2", 0, -1, 1, 0, 7, 2, false, true},
        {"no-ads owned", 0, -1, 1, 0, 10, 1, true, false},
    };
    for (const PacingCase& c : cases) {
        // The last case's advertisement closes and the next one loads.
        for (int i = 0; i < 3; ++i) Frame();
        GameSetting::currentTypeAds = c.lastKind;
        GameSetting::IDWorldMap = c.world;
        GameSetting::TimeShowAdsInter = c.secondsSinceLast < 0 ? "" : "2026/03/01 10:00:00";
        SetUtcNow("2026/03/01 10:00:00");
        // The clock was just set to the recorded time of the last advertisement, so this advance
        // is exactly the time that has passed since.
        if (c.secondsSinceLast > 0) engine::Clock::Advance(c.secondsSinceLast);
        engine::Prefs::SetInt("NumAdsShowInter", c.shownSoFar);
        data->GetDataWorldmapManager(1).SetUnlockState(c.levelWorld1);
        data->m_DataCurrency().SetNoAds(c.noAds ? "ok" : "");
        engine::Analytics::Clear();
        // Empties the record, so the count below belongs to this case alone.
        engine::Ads::Clear();
        GameSettingAds::LoadAdsInter(c.kind);

        const char* placement = c.kind == 1 ? "AdsGameWin" : c.kind == 2 ? "AdsGamelose" : "AdsGamePause";
        EXPECT_EQ(Shown(placement), c.shows ? 1 : 0) << c.name;
        // The stored count may rise only when an advertisement was really shown.
        EXPECT_EQ(engine::Prefs::GetInt("NumAdsShowInter", 0), c.shownSoFar + (c.shows ? 1 : 0)) << c.name;
        if (c.shows) {
            EXPECT_EQ(GameSetting::currentTypeAds, c.kind) << c.name;
        }
    }
}

TEST_F(AdsPacingTest, PayingSegmentsSeeNone) {
    // 15 spent is within this row's bound of 20, so the player belongs to segment 8, for which
    // SetUp made no pacing row.
    GameSetting::dicTypeUser = {{8, {8, "I20", 0, 20}}};
    data->m_DataCurrency().SetCountPurchase(1);
    data->m_DataCurrency().SetTotalPurchases(15.f);
    GameSettingAds::LoadAdsInter(1);
    EXPECT_EQ(Shown("AdsGameWin"), 0);
}

TEST_F(AdsPacingTest, WinInterstitialWaitsForEnoughLevelEnds) {
    GameSetting::Ads_On = 1;
    GameSetting::State_AdsWin = 1;
    GameSetting::Ads_Num = 3;
    // Two level ends are counted and Ads_Num asks for three, so the first call shows nothing; the
    // third end lets it show.
    engine::Prefs::SetInt("MaxAdsEndgameTemp", 2);
    GameSettingAds::showAdsGameWin("", 12);
    EXPECT_EQ(Shown("AdsInterGamewin"), 0);
    engine::Prefs::SetInt("MaxAdsEndgameTemp", 3);
    GameSettingAds::showAdsGameWin("", 12);
    EXPECT_EQ(Shown("AdsInterGamewin"), 1);
    // The count starts again from 0 after a show. The default of -1 tells a stored 0 from a key
    // that was removed.
    EXPECT_EQ(engine::Prefs::GetInt("MaxAdsEndgameTemp", -1), 0);
}

TEST_F(AdsPacingTest, OnlyOneLoadingOverlayAtATime) {
    WriteAsset("prefabs/Prefab/LoadAds.json", R"({"name":"LoadAds","behaviours":[{"type":"LoadAds"}]})");
    GameSettingAds::InitLoadAds(2.f);
    ASSERT_TRUE(GameSetting::popupLoadAds);
    LoadAds* first = GameSetting::popupLoadAds.get();
    // The second request comes while the first overlay is still up and must leave that same object
    // in place.
    GameSettingAds::InitLoadAds(2.f);
    EXPECT_EQ(GameSetting::popupLoadAds.get(), first);
    // Half a second more than the 2 s asked for, after which the overlay has to be gone.
    RunFor(2.5);
    EXPECT_FALSE(GameSetting::popupLoadAds);
}

}  // namespace
