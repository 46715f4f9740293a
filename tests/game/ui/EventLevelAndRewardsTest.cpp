// The events' bonus level popup (the bonus level for a player with every star, the map's next
// level for anyone else) and the events' reward box and preview over the map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Prefs.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "events/EventLeaderboard.h"
#include "events/EventLevelPlay.h"
#include "events/EventRewardPopup.h"
#include "events/ItemRewardPopup.h"
#include "map/DragSelectLevel.h"
#include "map/LevelScreen.h"
#include "map/LevelTap.h"
#include "map/ManageLevel.h"
#include "support/MapSceneFixture.h"

namespace {

class EventLevel : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        MarkMapTutorialsDone();
    }
    // The popup is looked up one frame after it is opened. The result can be null, so callers
    // assert on it before use.
    EventLevelPlay* Open() {
        PopupRegistry::Open("EventLevelPlay", *UIController::Instance());
        Frame();
        return EventLevelPlay::Instance();
    }
    // Every level the bonus level asks for at three stars, but for `except` of world `exceptWorld`.
    void AllStars(int exceptWorld = 0, int except = 0) {
        // World 1 is filled up to level 70 and world 2 up to level 90. The excepted level gets 2
        // stars instead of 3. With the default arguments of 0 no level matches, since both loops
        // start at 1 and no world is numbered 0.
        for (int level = 1; level <= 70; ++level) data->SetLevelStage(1, level, exceptWorld == 1 && level == except ? 2 : 3);
        for (int level = 1; level <= 90; ++level) data->SetLevelStage(2, level, exceptWorld == 2 && level == except ? 2 : 3);
        GameData::OnSetLevelUnlock(1, 90);
        GameData::OnSetLevelUnlock(2, 90);
    }
};

TEST_F(EventLevel, EveryStarOpensWorldOnesFirstBonusLevelAtStageThree) {
    AllStars();
    OpenMap(1);
    // Stored beforehand so that the last check can show that starting the bonus level removes it.
    DataUtils::SetInt("BurnCondition", 1);
    EventLevelPlay* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(driver->Tap(popup->btnPlay->gameObject()));
    // The level screen does not have to appear in the frame of the tap, so the test runs on until
    // it exists, with a limit of 5.
    ASSERT_TRUE(RunUntil([] { return LevelScreen::instance.get() != nullptr; }, 5));
    EXPECT_EQ(engine::Prefs::GetInt("BonusLevelWorld1", 0), 31) << "the default is stored";
    EXPECT_EQ(GameSetting::Num_Levels, 31);
    EXPECT_EQ(GameSetting::IDRestaurant, 2);
    // Tier_Level counts from zero: stage 3 is stored as 2.
    EXPECT_EQ(GameSetting::Tier_Level + 1, 3) << "the start screen plays stage 3";
    EXPECT_TRUE(GameSetting::IsBonusLevel);
    EXPECT_FALSE(DataUtils::HasKey("BurnCondition"));
}

TEST_F(EventLevel, TheBonusLevelsRestaurantFollowsItsWorldAndNumber) {
    struct Case { int world, level, restaurant; };
    // In these cases world 1 leads to restaurants 2 and 3, world 2 to 4 to 6 and world 3 to 7 to
    // 9. The restaurant does not rise with the level number: in world 1, level 25 gives 3, level
    // 31 gives 2 and level 45 gives 3 again.
    for (const Case& c : {Case{1, 31, 2}, Case{1, 25, 3}, Case{1, 55, 3}, Case{1, 45, 3}, Case{2, 21, 4}, Case{2, 35, 6},
                          Case{2, 60, 5}, Case{2, 80, 6}, Case{3, 40, 9}, Case{3, 51, 8}, Case{3, 22, 7}})
        EXPECT_EQ(EventLevelPlay::SelectRes(c.world, c.level), c.restaurant) << "world " << c.world << " level " << c.level;
}

TEST_F(EventLevel, AStoredBonusLevelIsKeptAndWorldTwoStartsAtTwentyOne) {
    // World 1 alone has a stored number. It comes back unchanged, while world 2 falls back to its
    // default of 21, and that default is written to the preferences as well.
    engine::Prefs::SetInt("BonusLevelWorld1", 44);
    EXPECT_EQ(EventLevelPlay::BonusLevel(1), 44);
    EXPECT_EQ(EventLevelPlay::BonusLevel(2), 21);
    EXPECT_EQ(engine::Prefs::GetInt("BonusLevelWorld2", 0), 21);
}

TEST_F(EventLevel, OneLevelShortOfThreeStarsLeadsToTheMapsNextLevelInstead) {
    // World 2 all but complete, world 1 begun with every key won so far: the way on is world 1's
    // highest open level.
    for (int level = 1; level <= 90; ++level) data->SetLevelStage(2, level, level == 40 ? 2 : 3);
    // Levels 1 to 4 are won with one star each and level 5 is the highest one unlocked. The 4 keys
    // set below match those four wins, so nothing should hold level 5 back.
    for (int level = 1; level < 5; ++level) data->SetLevelStage(1, level, 1);
    GameData::OnSetLevelUnlock(1, 5);
    data->SetWorldMapKeys(1, 4);
    data->SetTutorial("TUTORIAL_REPLAY", 1);
    OpenMap(1);
    EventLevelPlay* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(driver->Tap(popup->btnPlay->gameObject()));
    const DragSelectLevel* five = ManageLevel::Instance()->Button(5);
    // Checked before the wait below, because that assertion's failure message reads the button's
    // last tap outcome through this pointer.
    ASSERT_NE(five, nullptr);
    ASSERT_TRUE(RunUntil([] { return LevelScreen::instance.get() != nullptr; }, 5)) << TapOutcomeName(five->lastOutcome());
    EXPECT_FALSE(GameSetting::IsBonusLevel);
    EXPECT_EQ(GameSetting::Num_Levels, 5);
    // Taking the ordinary way must not even create the stored bonus number, which BonusLevel()
    // would do with its default.
    EXPECT_FALSE(engine::Prefs::HasKey("BonusLevelWorld1"));
}

TEST_F(EventLevel, TheLeaderboardsCloseOrASceneChangeClosesThePopup) {
    OpenMap(1);
    // Each round opens a popup of its own, since the one before has been closed by its event.
    for (bool sceneChange : {false, true}) {
        EventLevelPlay* popup = Open();
        ASSERT_NE(popup, nullptr);
        // The handle is taken while the popup lives. After the event the raw pointer may no longer
        // be used, whereas the handle can still be asked whether its object is gone.
        engine::Handle<engine::GameObject> object(popup->gameObject());
        if (sceneChange) EventDispatcher::Instance().Dispatch<EventName::SwitchScene>();
        else EventDispatcher::Instance().Dispatch<EventName::CloseEventLevelPlay>();
        EXPECT_TRUE(Gone(object)) << (sceneChange ? "scene change" : "leaderboard closed");
    }
}

class EventRewardBox : public testsupport::MapSceneFixture {
protected:
    // The map is opened here for all the tests of this class, since both the reward box and the
    // preview are shown over it.
    void SetUp() override {
        MapSceneFixture::SetUp();
        MarkMapTutorialsDone();
        OpenMap(1);
    }
    // Adds one cell per pair, in the order given, after the frame in which the box appears. An
    // empty list gives a box without cells, and null is returned when no box came up.
    EventRewardPopup* OpenBox(const std::vector<std::pair<REWARD_TYPE, int>>& rewards) {
        PopupRegistry::Open("EventRewardPopup", *UIController::Instance());
        Frame();
        EventRewardPopup* box = EventRewardPopup::Instance();
        if (!box) return nullptr;
        for (auto [type, value] : rewards) box->CreateOneItems(type, value);
        return box;
    }
    // Collects the number labels in the order of Clones, passing over cells that are gone or have
    // no label. The preview test hands its EventReviewReward to this same helper.
    static std::vector<std::string> Counts(const EventRewardPopup& box) {
        std::vector<std::string> out;
        for (const auto& cell : box.Clones)
            if (cell && cell->txtNumber) out.push_back(cell->txtNumber->text());
        return out;
    }
};

TEST_F(EventRewardBox, TheBoxFliesInOpensOnItsRewardsAndTheClaimClosesItOnce) {
    EventRewardPopup* box = OpenBox({{REWARD_TYPE::Coins, 500}, {REWARD_TYPE::Gems, 20}, {REWARD_TYPE::HeartIntiny, 90}});
    ASSERT_NE(box, nullptr);
    // Coins and gems show the plain amount. The timed heart reward shows whole minutes: 90 becomes
    // "1m", with the remaining 30 seconds dropped.
    EXPECT_EQ(Counts(*box), (std::vector<std::string>{"500", "20", "1m"}));
    EventDispatcher::Instance().Dispatch<EventName::ShowRewardEventPopup>(engine::Vec2{100.f, 100.f});
    EXPECT_FALSE(box->btnClaim->gameObject()->activeInHierarchy()) << "hidden while the box flies";
    // The claim button coming back marks the end of the flight, so the tap below has to wait for
    // it.
    ASSERT_TRUE(RunUntil([box] { return box->btnClaim->gameObject()->activeInHierarchy(); }, 5));
    EXPECT_TRUE(box->Parent->activeInHierarchy());
    engine::Handle<engine::GameObject> object(box->gameObject());
    ASSERT_TRUE(driver->Tap(box->btnClaim->gameObject()));
    // Called directly on top of the tap, so the claim is asked for again while the box is already
    // on its way out. It must still end up closed, with isClick set.
    box->RunEffectItem();
    EXPECT_TRUE(box->isClick);
    EXPECT_TRUE(Gone(object)) << "the farthest cell's landing closes the box";
    EXPECT_EQ(EventRewardPopup::Instance(), nullptr);
}

TEST_F(EventRewardBox, AClaimWithoutCellsClosesAtOnce) {
    EventRewardPopup* box = OpenBox({});
    ASSERT_NE(box, nullptr);
    engine::Handle<engine::GameObject> object(box->gameObject());
    // With no cell to fly there is no landing to wait for, so the box has to close by itself.
    box->RunEffectItem();
    EXPECT_TRUE(Gone(object));
}

TEST_F(EventRewardBox, APreviewWithNoEventScreenOpenGoesAtOnce) {
    PopupRegistry::Open("EventReviewReward", *UIController::Instance());
    Frame();
    Frame();
    EXPECT_EQ(EventReviewReward::Instance(), nullptr);
}

TEST_F(EventRewardBox, APreviewOverTheLeaderboardStandsWhereItIsToldAndATapOutsideClosesIt) {
    // EventInfo is static, so it is emptied first and keeps nothing from an earlier test.
    GameSetting::EventInfo = {};
    GameSetting::EventInfo.id = 9;
    GameSetting::EventInfo.time_to = "2026/12/30 09:00:00";
    GameSetting::EventInfo.time_show_to = "2026/12/31 00:00:00";
    // The values are the player's id, score, place and claimed flag.
    GameSetting::ItemsLeaderB = {{77, 300, 1, 0}};
    // The leaderboard has to be open before the preview: without an event screen the preview goes
    // away again, as the test above shows. Here it becomes a child of the board.
    UIController::Instance()->InitPopupLeaderBroad();
    Frame();
    EventLeaderboard* board = EventLeaderboard::Instance();
    ASSERT_NE(board, nullptr);
    PopupRegistry::Open("EventReviewReward", *UIController::Instance());
    Frame();
    EventReviewReward* preview = EventReviewReward::Instance();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->transform()->parent(), board->transform());
    preview->CreateOneItems(REWARD_TYPE::Gems, 50);
    preview->CreateOneItems(REWARD_TYPE::Cupcake, 2);
    // Gems show the bare amount, while the cupcakes get an "x" in front of theirs.
    EXPECT_EQ(Counts(*preview), (std::vector<std::string>{"50", "x2"}));
    const engine::Vec2 at = engine::RenderSystem::ScreenSize() * 0.5f;
    EventDispatcher::Instance().Dispatch<EventName::ShowReviewRewardEvent>(at);
    // The panel stands one and a half units above the point sent with the event. The taps below
    // use the same offset to hit it.
    EXPECT_NEAR(preview->transform()->position().y, at.y + 1.5f * EventRewardPopup::Unit(), 0.5f);
    engine::Handle<engine::GameObject> object(preview->gameObject());
    // A tap on the panel keeps it; one outside closes it.
    driver->PointerDown(at.x, at.y + 1.5f * EventRewardPopup::Unit());
    EXPECT_TRUE(object);
    driver->PointerUp(at.x, at.y + 1.5f * EventRewardPopup::Unit());
    // A point close to the corner of the screen, well away from the panel around the centre.
    driver->PointerDown(5, 5);
    driver->PointerUp(5, 5);
    EXPECT_TRUE(Gone(object));
    EXPECT_NE(EventLeaderboard::Instance(), nullptr) << "the leaderboard stays";
}

}  // namespace
