// The level-failed popup's rescue choice: the skip with the timed offer card beside it, or the win
// by video within the day's limit, each with the layout it asks for.
#include <string>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/platform/Prefs.h"
#include "engine/services/Ads.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/flow/LevelFailed.h"
#include "level/flow/SaveMePack.h"
#include "level/play/GameManage.h"
#include "map/ManageLevel.h"
#include "map/ResoureMapHandle.h"
#include "engine/ui/Image.h"
#include "support/InternetSwitch.h"
#include "support/LevelBot.h"

namespace {

class LevelFailedTest : public testsupport::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        internet.Place(*driver);
        engine::Ads::SetOutcome(engine::AdOutcome::Complete);
    }
    // Loses level 1-2 with `skipsLeft` skip charges of 3 and `videoWins` of a day's `videoLimit` used.
    LevelFailed* Lose(int skipsLeft, int videoLimit, int videoWins) {
        if (!StartLevel(1, 1, 2)) return nullptr;
        DataCommon& common = DataManager::GetDataModel()->common;
        common.SetCurrentMaxSkipLevelIAP(skipsLeft > 0 ? 3 : 0);
        common.SetCountUseSkipLevelByIAP(skipsLeft > 0 ? 3 - skipsLeft : 0);
        ConnectDB::tableGameConfig.MAX_ADS_WIN_PER_DAY = videoLimit;
        engine::Prefs::SetInt("win_by_ads_amount", videoWins);
        return LoseStartedLevel();
    }
    // Ends the running level as lost and returns the level-failed popup it opens.
    LevelFailed* LoseStartedLevel() {
        GameSetting::DestroyAllCus();
        GameSetting::OnPauseGame();
        GameManage::Instance()->InitGameLose(1);
        RunFor(0.5);
        return Failed();
    }
    static LevelFailed* Failed() {
        for (LevelFailed* f : engine::FindObjectsOfType<LevelFailed>())
            if (f->gameObject()->activeInHierarchy()) return f;
        return nullptr;
    }
    static bool Shown(LevelFailed* popup, const char* path) {
        engine::Transform* t = popup->transform()->Find(path);
        return t && t->gameObject()->activeInHierarchy();
    }
    bool Tap(LevelFailed* popup, const char* path) {
        engine::Transform* t = popup->transform()->Find(path);
        const bool tapped = t && driver->Tap(t->gameObject());
        RunFor(0.5);
        return tapped;
    }
    testsupport::InternetSwitch internet;
};

// With skip charges left the popup offers the skip and hosts the timed offer card, never the video,
// whatever the day's count; a taken offer makes way for the next card.
TEST_F(LevelFailedTest, SkipComesWithTheTimedOfferCardAndATakenOfferIsReplaced) {
    LevelFailed* failed = Lose(/*skipsLeft*/ 2, /*videoLimit*/ 3, /*videoWins*/ 0);
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE(Shown(failed, "Panel/BtnSkip"));
    EXPECT_FALSE(Shown(failed, "Panel/BtnWinByAds"));
    EXPECT_TRUE(Shown(failed, "Panel/BtnClose"));
    EXPECT_FALSE(Shown(failed, "Panel/BtnCloseRed"));
    EXPECT_EQ(failed->txt_skip_count->text(), "Time: 2/3");
    EXPECT_TRUE(engine::FindObjectsOfType<SaveMePack>().empty());
    ASSERT_TRUE(failed->hasAttachOffer);
    ASSERT_TRUE(failed->attachOffer);
    EXPECT_EQ(failed->attachOffer->transform()->parent(), failed->attachHolder.get());
    EXPECT_TRUE(failed->attachOffer->activeInHierarchy());

    engine::GameObject* first = failed->attachOffer.get();
    EventDispatcher::Instance().Dispatch<EventName::PurchaseAttachOffer>();
    Frame();
    ASSERT_TRUE(failed->attachOffer);
    EXPECT_NE(failed->attachOffer.get(), first);
    EXPECT_EQ(failed->attachHolder->childCount(), 1) << "the taken card is gone";
}

// Closing the popup takes the card with it and stops listening for offers, so a later purchase
// builds nothing for a popup that has gone.
TEST_F(LevelFailedTest, ClosingTakesTheCardAndStopsListening) {
    LevelFailed* failed = Lose(1, 3, 0);
    ASSERT_NE(failed, nullptr);
    engine::Handle<engine::GameObject> card = failed->attachOffer;
    ASSERT_TRUE(card);
    ASSERT_TRUE(Tap(failed, "Panel/BtnClose"));
    EXPECT_FALSE(card);
    EXPECT_EQ(Failed(), nullptr);
    EventDispatcher::Instance().Dispatch<EventName::PurchaseAttachOffer>();
    Frame();
    EXPECT_EQ(Failed(), nullptr);
}

// The video's button and its text by the day's limit and wins used, and the layout each choice takes.
struct VideoCase {
    const char* name;
    int limit, used;
    bool offered;
    const char* info;
    bool online = true;
};
void PrintTo(const VideoCase& c, std::ostream* os) { *os << c.name; }
class WinByVideoOffer : public LevelFailedTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(WinByVideoOffer, FollowsTheDaysLimit) {
    const VideoCase& c = GetParam();
    internet.Set(c.online);
    LevelFailed* failed = Lose(0, c.limit, c.used);
    ASSERT_NE(failed, nullptr);
    EXPECT_FALSE(Shown(failed, "Panel/BtnSkip"));
    EXPECT_TRUE(Shown(failed, "Panel/BtnCloseRed"));
    EXPECT_FALSE(failed->hasAttachOffer);
    EXPECT_EQ(Shown(failed, "Panel/BtnWinByAds"), c.offered);
    if (c.offered) {
        EXPECT_EQ(failed->txt_skip_info->text(), c.info);
    }
    // A rescue button raises the goal and the buttons to make room for it below.
    const engine::Vec2 targetAt = c.offered ? failed->target_pos_high : failed->target_pos_low;
    const engine::Vec2 buttonsAt = c.offered ? failed->button_pos_high : failed->button_pos_low;
    EXPECT_EQ(failed->rect_target->anchoredPosition(), targetAt);
    EXPECT_FLOAT_EQ(failed->rect_target->transform()->localScale().x, c.offered ? 1.1f : 1.3f);
    EXPECT_EQ(failed->rect_group_button->anchoredPosition(), buttonsAt);
}

INSTANTIATE_TEST_SUITE_P(Days, WinByVideoOffer,
                         ::testing::Values(VideoCase{"TwoOfThreeLeft", 3, 1, true, "2 wins by video left today"},
                                           VideoCase{"TheOnlyOne", 1, 0, true, "Last win by video today"},
                                           VideoCase{"TheOnlyOneUsed", 1, 1, false, ""},
                                           VideoCase{"NoneAllowed", 0, 0, false, ""},
                                           // No video can be watched offline: the button would only say so.
                                           VideoCase{"Offline", 3, 1, false, "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelFailedTest, AWatchedVideoWinsTheLevelAndCountsTheDay) {
    LevelFailed* failed = Lose(0, 3, 1);
    ASSERT_NE(failed, nullptr);
    ASSERT_TRUE(Tap(failed, "Panel/BtnWinByAds"));
    RunFor(1.0);
    EXPECT_EQ(Failed(), nullptr);
    EXPECT_TRUE(GameSetting::is_skip_level);
    EXPECT_EQ(GameManage::LevelOutcome, 1);
    EXPECT_EQ(GameSetting::win_by_ads_amount, 2);
    EXPECT_EQ(engine::Prefs::GetInt("win_by_ads_amount", 0), 2);
}

// Offline, or with the video closed before its end, the popup stays and nothing is counted.
TEST_F(LevelFailedTest, AnUnwatchedVideoChangesNothing) {
    // Offline last: its notice would stand over the popup.
    for (bool online : {true, false}) {
        SCOPED_TRACE(online ? "video skipped" : "offline");
        if (!Failed()) {
            ASSERT_NE(Lose(0, 3, 1), nullptr);
        }
        internet.Set(online);
        engine::Ads::SetOutcome(engine::AdOutcome::Skipped);
        ASSERT_TRUE(Tap(Failed(), "Panel/BtnWinByAds"));
        RunFor(1.0);
        ASSERT_NE(Failed(), nullptr);
        EXPECT_TRUE(Shown(Failed(), "Panel/BtnWinByAds"));
        EXPECT_FALSE(GameSetting::is_skip_level);
        EXPECT_EQ(engine::Prefs::GetInt("win_by_ads_amount", 0), 1);
    }
}

// Early in world 1 there is no upgrade button, and Retry alone keeps its own size whatever the
// layout; further on both share the row at the layout's size.
class RetryRow : public LevelFailedTest, public ::testing::WithParamInterface<int> {};

TEST_P(RetryRow, AloneRetryKeepsItsOwnSize) {
    const int reached = GetParam();
    ASSERT_TRUE(StartLevel(1, 1, 2));
    GameData::OnSetLevelUnlock(1, reached);
    LevelFailed* failed = LoseStartedLevel();
    ASSERT_NE(failed, nullptr);
    const bool early = reached <= 4;
    EXPECT_EQ(Shown(failed, "Panel/Buttons/BtnUpgrade"), !early);
    const engine::Vec2 size = failed->btnRetry->gameObject()->rectTransform()->sizeDelta();
    if (early) EXPECT_EQ(size, engine::Vec2(271.f, 81.6f));
    else EXPECT_TRUE(size == failed->button_size_small || size == failed->button_size_big);
}

INSTANTIATE_TEST_SUITE_P(Reached, RetryRow, ::testing::Values(3, 12));

// A hard level's popup wears the hard look on its body and on its header.
TEST_F(LevelFailedTest, HardLevelDressesTheBodyAndTheHeader) {
    auto* looks = engine::GameObject::Create("Looks")->AddComponent<ResoureMapHandle>();
    looks->sprBgPopup = {"UI2020/popup_bg", "UI2020/popup_bg_hard", "UI2020/popup_bg_superhard"};
    looks->sprHeaderPopup = {"UI2020/popup_header", "UI2020/popup_header_hard", "UI2020/popup_header_superhard"};
    ASSERT_EQ(ResoureMapHandle::Instance(), looks);
    ASSERT_TRUE(StartLevel(1, 1, 2));
    GameSetting::isHardLevel = true;
    GameSetting::isSuperHard = false;
    LevelFailed* failed = LoseStartedLevel();
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->imgBG->sprite(), "UI2020/popup_bg_hard");
    ASSERT_TRUE(failed->imgHeader);
    EXPECT_EQ(failed->imgHeader->sprite(), "UI2020/popup_header_hard");
}

// The level's rule is written beside its crossed-out picture, so the sign says what it forbids.
TEST_F(LevelFailedTest, TheConditionSaysWhatItForbids) {
    ASSERT_TRUE(StartLevel(1, 1, 2));
    GameSetting::Condition_Level = 2;
    LevelFailed* failed = LoseStartedLevel();
    ASSERT_NE(failed, nullptr);
    ASSERT_TRUE(Shown(failed, "Panel/Target/Condition/Label"));
    EXPECT_EQ(failed->txtCondition->text(), engine::Localization::GetTranslation("Gameplay/Goal_burn"));
}

// Closing for the map keeps a return step the trail already holds.
TEST_F(LevelFailedTest, ClosingKeepsAnEarlierReturnStep) {
    LevelFailed* failed = Lose(0, 0, 0);
    ASSERT_NE(failed, nullptr);
    ManageLevel::UserinteractWinlose = {"BackWorldMap"};
    failed->BackMap();
    EXPECT_EQ(ManageLevel::UserinteractWinlose, std::vector<std::string>{"BackWorldMap"});
}

}  // namespace
