// The easy-combo booster on the top bar: its snow, and the end of an unlimited period mid-level.
#include "core/state/GameSetting.h"
#include "core/util/TimeUtils.h"
#include "data/store/DataManager.h"
#include "effects/DecorativeMovers.h"
#include "level/flow/TopBar.h"
#include "support/LevelFixture.h"

namespace {

class TopBarEasyCombo : public testsupport::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        Make<DataManager>("DataManager");
        GameSetting::Time_Combo = 3.f;
        GameSetting::valueBoost_11 = 2.f;
        GameSetting::useBoost11 = true;
        Object("EffectSnow")->AddComponent<snow>();
    }
    void TearDown() override {
        GameSetting::useBoost11 = false;
        GameSetting::isUseBoost11 = false;
        LevelFixture::TearDown();
    }
    // The level starts with the unlimited period's end stored as `end`.
    void BuildWithEnd(const std::string& end) {
        currency().SetBoost11_Inf(end);
        Build();
    }
    static DataCurrency& currency() { return DataManager::GetInstance()->m_DataCurrency(); }
    static std::string SecondsFromNow(double seconds) {
        return TimeUtils::GetStableServerTime().AddSeconds(seconds).ToString();
    }
};

}  // namespace

TEST_F(TopBarEasyCombo, TheBoosterInUseShowsTheSnowAndStretchesTheCombo) {
    BuildWithEnd("");
    ASSERT_TRUE(bar->EffectSnow);
    EXPECT_TRUE(bar->EffectSnow->activeSelf());
    EXPECT_FLOAT_EQ(bar->timeCombo, 6.f);
    EXPECT_FALSE(bar->checkBoost11) << "no unlimited period is stored";
}

// An unlimited period that ends during the level turns the snow off, restores the normal combo
// time and clears the stored end.
TEST_F(TopBarEasyCombo, AnUnlimitedPeriodEndingMidLevelTurnsTheSnowOff) {
    BuildWithEnd(SecondsFromNow(2));
    ASSERT_TRUE(bar->checkBoost11);
    RunFor(1);
    EXPECT_TRUE(bar->EffectSnow->activeSelf());
    EXPECT_TRUE(GameSetting::useBoost11);
    RunFor(1.5);
    EXPECT_FALSE(GameSetting::useBoost11);
    EXPECT_FALSE(bar->EffectSnow->activeSelf());
    EXPECT_FLOAT_EQ(bar->timeCombo, 3.f);
    EXPECT_EQ(currency().Boost11_Inf(), "");
    EXPECT_FALSE(bar->checkBoost11);
}

struct StoredEnd { const char* name; std::string end; };
class UnwatchedEnd : public TopBarEasyCombo, public ::testing::WithParamInterface<StoredEnd> {};

// An unreadable end, or one already past when the level starts, is not watched: the booster the
// player chose for the level stays on.
TEST_P(UnwatchedEnd, LeavesTheBoosterOn) {
    BuildWithEnd(GetParam().end);
    EXPECT_FALSE(bar->checkBoost11);
    RunFor(3);
    EXPECT_TRUE(GameSetting::useBoost11);
    EXPECT_TRUE(bar->EffectSnow->activeSelf());
    EXPECT_EQ(currency().Boost11_Inf(), GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(Ends, UnwatchedEnd,
                         ::testing::Values(StoredEnd{"Unreadable", "not a time"},
                                           StoredEnd{"Past", "2020/01/01 00:00:00"}),
                         [](const auto& info) { return std::string(info.param.name); });
