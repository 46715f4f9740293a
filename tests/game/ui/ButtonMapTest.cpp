/*
 * Checks the world map's buttons: which ones show, what a tap opens, how they slide under popups,
 * and what their badges, countdowns and server pushes do. A test writes the player's level, dates
 * and settings first, so that the map reads them as it starts, then calls OpenMap, which fills the
 * shared `buttons` pointer. CloseAutomaticPopups follows where the start-up screens would be in
 * the way. After that a test taps through the driver, dispatches an event or calls a ButtonMap
 * method, lets simulated time run, and reads the result from the objects, labels and stores. The
 * expected times rest on a clock starting at 2026/12/27 10:00:00.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/constants/GameConstan.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataLoginUtils.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "effects/EffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/l10n/Localization.h"
#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "map/ButtonMap.h"
#include "map/TopBarMap.h"
#include "map/UIMapHandle.h"
#include "online/APIServerManager.h"
#include "support/EngineTest.h"
#include "support/MapSceneFixture.h"
#include "support/InternetSwitch.h"

namespace {

// The shipped world maps with their buttons over a player's stores.
class MapButtons : public testsupport::MapSceneFixture {
protected:
    // The base set-up has to come first, because the driver it provides is dereferenced in the
    // last line. The language is fixed because later tests compare label texts such as "Results"
    // word for word.
    void SetUp() override {
        MapSceneFixture::SetUp();
        engine::Localization::Reload();
        ASSERT_TRUE(engine::Localization::SetCurrentLanguage("English"));
        MarkMapTutorialsDone();
        internet.Place(*driver);
    }

    // Leaves the start-up chain running; the internet switch is placed already.
    void OpenMap(int world = 1) {
        // The instance is fetched only after the load, since the map brings its ButtonMap with it.
        // ASSERT macros need a function that returns void, so the pointer is handed over through
        // the field and not as a return value.
        LoadMap(world);
        testsupport::HoldAutoLevelScreen();
        buttons = ButtonMap::Instance();
        ASSERT_NE(buttons, nullptr);
    }

    // Lets the start-up chain end and takes away what it opened over the map.
    void CloseAutomaticPopups() {
        // Waits up to 10 simulated seconds for the chain to finish one run. The instance is tested
        // first because the condition may be asked before the handle exists.
        ASSERT_TRUE(RunUntil([] { return UIMapHandle::Instance() && UIMapHandle::Instance()->chainRunsDone() > 0; }, 10));
        // The loop below takes child 0 until none is left, which ends only because
        // DestroyImmediate takes the child out of childCount before it returns. No frame runs in
        // between, so a deferred removal would loop forever.
        engine::GameObject* popups = engine::GameObject::Find("Canvas/Popups");
        ASSERT_NE(popups, nullptr);
        while (popups->transform()->childCount() > 0) engine::DestroyImmediate(popups->transform()->GetChild(0)->gameObject());
        // What slid away under them comes back, as when a popup closes.
        EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
        // Gives the slide back time to finish. Callers read rest positions right after this, and a
        // position taken in mid-slide would make their later comparisons meaningless.
        RunFor(0.4);
    }

    // A missing label yields a text that no expectation uses, so the comparison fails with a
    // readable message instead of a crash.
    static std::string Text(const engine::Handle<engine::Text>& label) { return label ? label->text() : "<none>"; }
    // Counts inactive parents too, so a button inside a hidden group is not shown. A missing
    // object also gives false, which means EXPECT_FALSE(Shown(...)) cannot tell hidden from
    // absent.
    static bool Shown(const engine::Handle<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

    // Null until OpenMap has run. The scene owns the object, so the test never deletes it.
    ButtonMap* buttons = nullptr;
};

}  // namespace

// The daily tasks slide the map's navigation away as they open; closing them brings it back, so
// the player is not left with Play and the restaurant list only.
TEST_F(MapButtons, ClosingTheDailyTasksBringsBackTheTopBarAndTheSideButtons) {
    GameData::OnSetLevelUnlock(1, 30);
    OpenMap(1);
    CloseAutomaticPopups();
    TopBarMap* bar = TopBarMap::Instance();
    ASSERT_NE(bar, nullptr);
    // Index 0 is read from both lists below, so an empty one has to stop the test here.
    ASSERT_FALSE(buttons->groupbtnShowLeftToRight.empty());
    ASSERT_FALSE(buttons->GroupbtnShowRightToLeft.empty());
    engine::RectTransform* left = buttons->groupbtnShowLeftToRight[0]->rectTransform();
    engine::RectTransform* right = buttons->GroupbtnShowRightToLeft[0]->rectTransform();
    engine::RectTransform* top = bar->gameObject()->rectTransform();
    // Taken after the start-up popups are gone and the groups have slid back. These values are
    // what the end of the test compares with.
    const engine::Vec2 leftRest = left->anchoredPosition(), rightRest = right->anchoredPosition(), topRest = top->anchoredPosition();

    ASSERT_TRUE(driver->Tap("Canvas/ButtonMap/LstBtnLeft/Group/BtnDailyTask"));
    RunFor(0.6);
    ASSERT_TRUE(UIMapHandle::PopupOpen("DailyTask"));
    EXPECT_NE(left->anchoredPosition(), leftRest) << "the side buttons slide away under the screen";

    ASSERT_TRUE(driver->Tap("Canvas/Popups/DailyTask/Main/BtnClose"));
    // Longer than the wait after opening, as it has to cover the popup's closing and then the
    // slide back.
    RunFor(1.0);
    EXPECT_FALSE(UIMapHandle::PopupOpen("DailyTask"));
    // The flags and the positions are checked separately: a flag can already say showing while its
    // group still stands off to the side.
    EXPECT_TRUE(buttons->Showing);
    EXPECT_TRUE(bar->Showing);
    EXPECT_EQ(left->anchoredPosition(), leftRest);
    EXPECT_EQ(right->anchoredPosition(), rightRest);
    EXPECT_EQ(top->anchoredPosition(), topRest);
    EXPECT_TRUE(Shown(buttons->btnDailyTask));
}

// ---- visibility by level and world ----

struct GateCase {
    // `level` is the level reached in world 1, also in the row that opens world 2. World 2 itself
    // is put at level 1 there.
    int world, level;
    bool mail, starterKit, piggy, greatDeal, foodFest;
};
// MapButtons already brings the gtest Test base, so the parameter comes through
// WithParamInterface. TestWithParam would add a second Test base. The other parameterized map
// tests below do the same.
class ButtonGates : public MapButtons, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ButtonGates, ShowByTheWorldOneLevel) {
    const GateCase& c = GetParam();
    GameData::OnSetLevelUnlock(1, c.level);
    if (c.world == 2) GameData::OnSetLevelUnlock(2, 1);
    // With the piggy switched on and the festival's end three days ahead of the clock, a hidden
    // button in these rows comes from its level gate and not from a closed offer. In the row {1,
    // 12} the piggy shows, while the festival still waits for a level above 24.
    GameSetting::OpenPiggy = 1;
    DataUtils::SetString("TIME_END_FOODFEST", "2026/12/30 10:00:00");
    OpenMap(c.world);
    EXPECT_EQ(Shown(buttons->btnMail), c.mail);
    EXPECT_EQ(Shown(buttons->btnStarterKit), c.starterKit);
    EXPECT_EQ(Shown(buttons->btnPiggyBank), c.piggy);
    EXPECT_EQ(Shown(buttons->objGreatDeal), c.greatDeal);
    EXPECT_EQ(Shown(buttons->iconFoodFest), c.foodFest);
    EXPECT_TRUE(Shown(buttons->btnShop));
}

// Starter kit from 5, piggy from 12, the first great deal above its unlock level 10, the festival above 24;
// in world 2 the world-1 gates are open whatever the level, the festival still asks world 1.
INSTANTIATE_TEST_SUITE_P(Map, ButtonGates,
                         ::testing::Values(GateCase{1, 4, true, false, false, false, false},
                                           GateCase{1, 5, true, true, false, false, false},
                                           GateCase{1, 10, true, true, false, false, false},
                                           GateCase{1, 12, true, true, true, true, false},
                                           GateCase{1, 25, true, true, true, true, true},
                                           GateCase{2, 3, true, true, true, false, false}));

TEST_F(MapButtons, PopupsSlideTheGroupsAwayAndBackToWhereTheyWere) {
    GameData::OnSetLevelUnlock(1, 14);
    OpenMap(1);
    CloseAutomaticPopups();  // the day's login bonus slides them away already
    ASSERT_FALSE(buttons->groupbtnShowLeftToRight.empty());
    // The rest positions are kept in a list parallel to the groups, so both must have the same
    // length for an index to mean the same group in each.
    ASSERT_EQ(buttons->posGroupbtnLeftToR.size(), buttons->groupbtnShowLeftToRight.size());
    engine::RectTransform* left = buttons->groupbtnShowLeftToRight[0]->rectTransform();
    engine::RectTransform* right = buttons->GroupbtnShowRightToLeft[0]->rectTransform();
    const engine::Vec2 leftRest = left->anchoredPosition(), rightRest = right->anchoredPosition();

    EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    // Showing turns false as the event is dispatched, before a frame has run, while procesHiding
    // stays true until the slide has ended. The two flags answer different questions: which way
    // the groups are bound, and whether they are still moving.
    EXPECT_FALSE(buttons->Showing);
    EXPECT_TRUE(buttons->procesHiding);
    RunFor(0.6);
    EXPECT_FALSE(buttons->procesHiding);
    // The left groups leave to the left and the right ones to the right, both by 307 units. A left
    // group resting at x = 100 would end at -207, and a right one resting at -100 would end at
    // 207.
    EXPECT_FLOAT_EQ(left->anchoredPosition().x, leftRest.x - 307.f);
    EXPECT_FLOAT_EQ(right->anchoredPosition().x, rightRest.x + 307.f);

    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    RunFor(0.4);
    EXPECT_TRUE(buttons->Showing);
    // The groups return to the positions read before the slide, so repeated hiding and showing
    // must not add up to a drift.
    EXPECT_EQ(left->anchoredPosition(), leftRest);
    EXPECT_EQ(right->anchoredPosition(), rightRest);
}

TEST_F(MapButtons, ASlideCutShortByTheNextOneIsNoLongerMarkedAsRunning) {
    GameData::OnSetLevelUnlock(1, 14);
    OpenMap(1);
    CloseAutomaticPopups();
    EventDispatcher::Instance().Dispatch<EventName::HideNavi>();
    // Stops well inside the slide, which the test above gives 0.6 seconds to end, so the next
    // event meets a movement that is still running.
    RunFor(0.1);
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    // Read before another frame runs. The slide that was cut short does not get to its end, so its
    // flag has to be cleared when the opposite slide starts.
    EXPECT_FALSE(buttons->procesHiding) << "the slide away was cut short";
    EXPECT_TRUE(buttons->procesShowing);
    RunFor(0.6);
    // After the second slide has run out neither flag may stay set, or the map would look busy for
    // good.
    EXPECT_FALSE(buttons->procesShowing);
    EXPECT_FALSE(buttons->procesHiding);
}

TEST_F(MapButtons, TheMenuListTogglesAndTheBackpackClosesItAtOnce) {
    GameData::OnSetLevelUnlock(1, 14);
    OpenMap(1);
    CloseAutomaticPopups();
    EXPECT_TRUE(buttons->clickMenu) << "open from the first frame";
    EXPECT_TRUE(Shown(buttons->Group));
    ASSERT_TRUE(driver->Tap("Canvas/ButtonMap/LstBtnLeft/BtnMenu"));
    // Closing by the button plays an outro, so the list is checked for being hidden only after
    // this wait.
    RunFor(0.3);
    EXPECT_FALSE(buttons->clickMenu);
    EXPECT_FALSE(Shown(buttons->Group));
    ASSERT_TRUE(driver->Tap("Canvas/ButtonMap/LstBtnLeft/BtnMenu"));
    // The flag flips with the tap itself, whereas the list gets 0.3 seconds before its visibility
    // is checked.
    EXPECT_TRUE(buttons->clickMenu);
    RunFor(0.3);
    EXPECT_TRUE(Shown(buttons->Group));
    EventDispatcher::Instance().Dispatch<EventName::clickbtnMenu>();
    // No time runs between the event and these checks, so this way of closing has to hide the list
    // within the dispatch.
    EXPECT_FALSE(buttons->clickMenu);
    EXPECT_FALSE(Shown(buttons->Group)) << "no outro";
}

// The shade behind the menu's column spans the buttons the column shows, on the map and in the
// decoration room, where only two of its five stand; an empty dark column under them is a fault.
TEST_F(MapButtons, TheMenuShadeSpansOnlyTheButtonsItShows) {
    GameData::OnSetLevelUnlock(1, 14);
    OpenMap(1);
    CloseAutomaticPopups();
    // The same measurement runs in three states, and SCOPED_TRACE adds the state's name to a
    // failure. An ASSERT that fails in here leaves only the lambda, and the later states are still
    // checked.
    auto check = [&](const char* where) {
        SCOPED_TRACE(where);
        ASSERT_TRUE(Shown(buttons->Blur));
        const engine::Rect shade = buttons->Blur->rectTransform()->WorldRect();
        float top = 0, bottom = 0;
        int shown = 0;
        for (int i = 0; i < buttons->Group->transform()->childCount(); ++i) {
            engine::GameObject* button = buttons->Group->transform()->GetChild(i)->gameObject();
            // Buttons switched off in the current state are skipped, since the shade must span
            // only what the player sees.
            if (!button->activeSelf()) continue;
            const engine::Rect r = button->rectTransform()->WorldRect();
            EXPECT_TRUE(r.y >= shade.y && r.yMax() <= shade.yMax()) << button->name() << " stands outside the shade";
            // The first shown button sets both edges. Starting from the initial 0 would be wrong
            // for a column that lies wholly above or below zero in world coordinates.
            top = shown ? std::max(top, r.yMax()) : r.yMax();
            bottom = shown ? std::min(bottom, r.y) : r.y;
            ++shown;
        }
        // Without a shown button the span would be 0 and the next check would say nothing about
        // the fit.
        ASSERT_GT(shown, 0);
        // The height not covered by buttons may be at most a fifth of the shade's width. For a
        // shade 100 wide and 400 high, buttons spanning 385 leave 15, which is under 20 and
        // passes; buttons spanning 160 leave 240 and fail.
        EXPECT_LT(shade.height - (top - bottom), 0.2f * shade.width) << "the shade runs past its buttons: " << shade.height << " for " << top - bottom << " of " << shown;
    };
    check("map");
    // No frame runs between the switch and the check, so the shade has to fit its new set of
    // buttons right away.
    buttons->ChangeShowbtn(true);
    check("decoration room");
    buttons->ChangeShowbtn(false);
    check("map again");
}

// The backpack folds the menu list as it opens; closing it brings the list back, so the next tap on
// one of its buttons opens that button's screen instead of landing on nothing.
TEST_F(MapButtons, ClosingTheBackpackBringsTheMenuListBack) {
    GameData::OnSetLevelUnlock(1, 30);
    OpenMap(1);
    CloseAutomaticPopups();
    ASSERT_TRUE(driver->Tap("Canvas/ButtonMap/LstBtnLeft/Group/BtnBackpack"));
    RunFor(0.5);
    ASSERT_TRUE(UIMapHandle::PopupOpen("Backpack"));
    // The list folds while the backpack is open, which is the state that closing it has to undo.
    EXPECT_FALSE(Shown(buttons->Group));
    engine::GameObject* close = engine::GameObject::Find("Canvas/Popups/Backpack/BG/BtnClose");
    ASSERT_NE(close, nullptr);
    ASSERT_TRUE(driver->Tap(close));
    RunFor(1.0);
    ASSERT_FALSE(UIMapHandle::PopupOpen("Backpack"));
    EXPECT_TRUE(buttons->clickMenu);
    ASSERT_TRUE(Shown(buttons->Group)) << "the menu list is gone under the player's next tap";
    // An active list can still be squashed flat by its folding, so the vertical scale is checked
    // as well as the visibility.
    EXPECT_FLOAT_EQ(buttons->Group->transform()->localScale().y, 1.f);
    ASSERT_TRUE(driver->Tap("Canvas/ButtonMap/LstBtnLeft/Group/BtnDailyTask"));
    EXPECT_TRUE(UIMapHandle::PopupOpen("DailyTask"));
    // The menu button's own close stays closed through other popups.
    engine::DestroyImmediate(engine::GameObject::Find("Canvas/Popups/DailyTask"));
    ASSERT_TRUE(driver->Tap("Canvas/ButtonMap/LstBtnLeft/BtnMenu"));
    RunFor(0.4);
    // This is the event a closing popup sends. It brought the list back after the backpack, but a
    // list the player closed with the menu button has to stay closed.
    EventDispatcher::Instance().Dispatch<EventName::ShowNavi>();
    RunFor(0.4);
    EXPECT_FALSE(Shown(buttons->Group));
}

struct TapCase {
    // The path below "Canvas/ButtonMap/", which the test puts in front.
    const char* button;
    const char* popup;  // root name of what opens
};
class ButtonTaps : public MapButtons, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ButtonTaps, OpenTheirPopup) {
    // Level 30 lies above the gates tested earlier, among them 12 for the piggy and 24 for the
    // festival, so the buttons in the table can be tapped.
    GameData::OnSetLevelUnlock(1, 30);
    GameSetting::OpenPiggy = 1;
    DataUtils::SetString("TIME_END_FOODFEST", "2026/12/30 10:00:00");
    OpenMap(1);
    CloseAutomaticPopups();
    ASSERT_TRUE(driver->Tap(std::string("Canvas/ButtonMap/") + GetParam().button)) << GetParam().button;
    // Asked straight after the tap with no time run, so the popup has to be registered as open by
    // the tap itself.
    EXPECT_TRUE(UIMapHandle::PopupOpen(GetParam().popup)) << GetParam().button;
}

INSTANTIATE_TEST_SUITE_P(Map, ButtonTaps,
                         ::testing::Values(TapCase{"LstBtnRight/BtnGreatDeal", "GreatDeal"},
                                           TapCase{"LstBtnRight/BtnPiggyBank", "PiggyPopup"},
                                           TapCase{"LstBtnLeft/Group/BtnDailyTask", "DailyTask"},
                                           TapCase{"LstBtnLeft/Group/BtnAchievement", "UIAchievements"},
                                           TapCase{"LstBtnEvent/IconFoodFest/BtnFoodFest", "FoodFest"},
                                           TapCase{"LstBtnBottom/BtnPullPin", "MiniGameLevel"}));

// Offline, the teams cannot be reached: the social button shows their no-internet notice over the
// whole map, and a tap on it puts it away.
TEST_F(MapButtons, OfflineTheSocialButtonShowsTheTeamsNoInternetNoticeThatATapCloses) {
    // The first level at which the button leads to the teams. Below it a tap opens the unlock
    // information instead, as the last test in this file shows for level 21.
    GameData::OnSetLevelUnlock(1, GameSetting::LEVEL_UNLOCK_SOCIAL);
    OpenMap(1);
    CloseAutomaticPopups();
    // Switched off only after the start-up chain has ended, so that being offline affects the tap
    // and not the opening of the map.
    internet.Set(false);
    ASSERT_TRUE(driver->Tap("Canvas/ButtonMap/LstBtnLeft/Group/BtnSocial"));
    engine::GameObject* notice = engine::GameObject::Find("Canvas/UINoInternetCreateTeam");
    ASSERT_NE(notice, nullptr) << "the notice goes under the scene's Canvas";
    EXPECT_TRUE(notice->activeInHierarchy());
    EXPECT_FALSE(Logged("UINoInternetCreateTeam")) << "its template builds";
    ASSERT_TRUE(driver->Tap("Canvas/UINoInternetCreateTeam/Main/BtnOK"));
    RunFor(0.5);
    // The pointer found before the tap is used again here, which relies on the close hiding the
    // notice and not destroying it.
    EXPECT_FALSE(notice->activeInHierarchy());
}

// ---- badges ----

struct DailyTaskCase {
    // Becomes part of the gtest name, so it must be unique within the table and made of letters
    // and digits.
    const char* name;
    std::vector<int> doneSlots;    // slots whose current task is marked done
    int scoredSlot;                // a slot whose task reached its goal unmarked; 0 for none
    // Gifts count from 0, while slots count from 1.
    std::vector<int> giftsClaimed;
    bool badge;
};
class DailyTaskBadge : public MapButtons, public ::testing::WithParamInterface<DailyTaskCase> {};

TEST_P(DailyTaskBadge, ShowsForAFinishedTaskOrAnUnclaimedGift) {
    const DailyTaskCase& c = GetParam();
    OpenMap(1);
    // Eight slots, each with two tasks of their own; the drawn one is the second.
    ConnectDB::_tableDailyTask.clear();
    for (int slot = 1; slot <= 8; ++slot) {
        // Task ids carry the slot: slot 3 holds 103 with goal 5 and 203 with goal 10. The stored
        // choice of 2 counts from 1, so it picks 203. The table is replaced after the map has
        // opened, and the badge is worked out anew by the direct call below.
        TableDailyTask first, second;
        first.IdTask = 100 + slot;
        first.Goal = 5;
        second.IdTask = 200 + slot;
        second.Goal = 10;
        ConnectDB::_tableDailyTask[slot] = {first, second};
        DataUtils::SetInt("SHOW_DAILY_TASK" + std::to_string(slot), 2);
    }
    // The done mark is kept by task id and not by slot, so slot 1 is marked under 201.
    for (int slot : c.doneSlots) DataUtils::SetString("DONE_DAILY_TASK" + std::to_string(200 + slot), "Ok");
    // A score of 10 meets the drawn task's goal exactly, which is enough: slot 3 without a done
    // mark lights the badge.
    if (c.scoredSlot) DataUtils::SetInt("ScoreTask" + std::to_string(200 + c.scoredSlot), 10);
    // 99 is far above task 101's goal of 5, so the badge would light in the first row if tasks
    // outside the draw were counted.
    DataUtils::SetInt("ScoreTask101", 99);  // a task that is not drawn counts for nothing
    for (int gift : c.giftsClaimed) DataUtils::SetString("CLAIM_GIFT_DAILYTASK" + std::to_string(gift), "Ok");
    buttons->CheckShowNoticeDailyTask();
    EXPECT_EQ(buttons->objNoticeDailyTask->activeSelf(), c.badge);
}

// The rows fix when gifts fall due. Two done tasks bring gift 0, and with it taken nothing waits,
// so gift 1 needs more than two. Seven done with gifts 0 and 1 taken leave nothing waiting, while
// the eighth brings gift 2.
INSTANTIATE_TEST_SUITE_P(
    Map, DailyTaskBadge,
    ::testing::Values(DailyTaskCase{"NothingDone", {}, 0, {}, false},
                      DailyTaskCase{"ATaskAtItsGoal", {}, 3, {}, true},
                      DailyTaskCase{"TwoDoneFirstGiftWaiting", {1, 2}, 0, {}, true},
                      DailyTaskCase{"TwoDoneFirstGiftTaken", {1, 2}, 0, {0}, false},
                      DailyTaskCase{"SevenDoneTwoGiftsTaken", {1, 2, 3, 4, 5, 6, 7}, 0, {0, 1}, false},
                      DailyTaskCase{"EightDoneLastGiftWaiting", {1, 2, 3, 4, 5, 6, 7, 8}, 0, {0, 1}, true},
                      DailyTaskCase{"EightDoneAllGiftsTaken", {1, 2, 3, 4, 5, 6, 7, 8}, 0, {0, 1, 2}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct SpinCase {
    const char* lastSpin;
    bool badge;
};
class SpinBadge : public MapButtons, public ::testing::WithParamInterface<SpinCase> {};

// The video spin is back four hours after the last one, a day later included.
TEST_P(SpinBadge, ShowsFourHoursAfterTheLastVideoSpin) {
    OpenMap(1);
    DataUtils::SetString("TIME_SPIN_ADS_1", GetParam().lastSpin);
    // Called by hand so that the badge is worked out from the stamp just stored.
    buttons->SetActiveNoticeSpin();
    EXPECT_EQ(buttons->obNoticeSpin->activeSelf(), GetParam().badge) << GetParam().lastSpin;
}

// Seen from 10:00 on the 27th, 07:00 is three hours ago and too soon, and 06:00 is exactly four
// and enough. 07:00 on the 26th is 27 hours ago: a check of the hours part alone would see 3 and
// refuse it. A stamp in the future or one that is not a time shows no badge.
INSTANTIATE_TEST_SUITE_P(Map, SpinBadge,
                         ::testing::Values(SpinCase{"2026/12/27 07:00:00", false}, SpinCase{"2026/12/27 06:00:00", true},
                                           SpinCase{"2026/12/26 10:00:00", true}, SpinCase{"2026/12/26 07:00:00", true},
                                           SpinCase{"2026/12/27 11:00:00", false}, SpinCase{"", false},
                                           SpinCase{"yesterday", false}));

TEST_F(MapButtons, MailCountAndAchievementsDriveTheMenuBadge) {
    OpenMap(1);
    auto& bus = EventDispatcher::Instance();
    // The menu button's badge sums up what is inside its list. Mail lights it first and is then
    // switched off, so that the second half shows achievements lighting it alone.
    bus.Dispatch<EventName::ChangeActiveObjectnumMail>(true);
    bus.Dispatch<EventName::ChangeTextNumMail>(std::string("3"));
    EXPECT_TRUE(buttons->objectNummail->activeSelf());
    EXPECT_TRUE(buttons->imgNoticebtnMenu->activeSelf());
    EXPECT_EQ(Text(buttons->txtNumMail), "3");
    bus.Dispatch<EventName::ChangeActiveObjectnumMail>(false);
    EXPECT_FALSE(buttons->objectNummail->activeSelf());
    EXPECT_FALSE(buttons->imgNoticebtnMenu->activeSelf());
    EXPECT_EQ(Text(buttons->txtNumMail), "3") << "the old count stays";

    buttons->SetNumAchievement(true);
    EXPECT_TRUE(buttons->imgNoticeAchie->activeSelf());
    EXPECT_TRUE(buttons->imgNoticebtnMenu->activeSelf());
    RunFor(1.2);  // the bounce has started and leaves the badge where it rests
    RunFor(1.0);
    // The badge is read more than two seconds on, when the bounce must not have left it shifted or
    // scaled.
    EXPECT_EQ(buttons->imgNoticeAchie->transform()->localPosition(), (engine::Vec3{24.f, 24.f, 0.f}));
    EXPECT_EQ(buttons->imgNoticeAchie->transform()->localScale(), (engine::Vec3{1.f, 1.f, 1.f}));
}

// ---- countdown texts on the fixed clock ----

struct LabelCase {
    const char* name;
    const char* now;
    const char* end;
    const char* text;
};
class FoodFestLabel : public MapButtons, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(FoodFestLabel, ReadsDaysOrTheClock) {
    GameData::OnSetLevelUnlock(1, 30);
    DataUtils::SetString("TIME_END_FOODFEST", GetParam().end);
    OpenMap(1);
    // The clock is set after the map's first frames and the count is called by hand, so no elapsed
    // frame shortens the expected text.
    SetUtcNow(GetParam().now);
    buttons->CountTime();
    EXPECT_EQ(Text(buttons->txtTimeFoodfest), GetParam().text);
    EXPECT_TRUE(Shown(buttons->iconFoodFest));
}

// From 10:00 on the 27th to 22:00 on the 28th is 36 hours, which reads "1d 12h". Exactly 24 hours
// still takes the clock form, "24:00:00", unlike the great deal's label, which turns to days at
// 24.
INSTANTIATE_TEST_SUITE_P(
    Map, FoodFestLabel,
    ::testing::Values(LabelCase{"DayAndAHalf", "2026/12/27 10:00:00", "2026/12/28 22:00:00", "1d 12h"},
                      LabelCase{"ExactlyOneDay", "2026/12/27 10:00:00", "2026/12/28 10:00:00", "24:00:00"},
                      LabelCase{"UnderADayOverMidnight", "2026/12/27 10:55:00", "2026/12/28 10:00:00", "23:05:00"},
                      LabelCase{"LastSecondBeforeTheNewYear", "2026/12/31 23:59:58", "2027/01/01 00:00:00", "00:00:02"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapButtons, FoodFestivalCountsDownOverMidnightAndHidesAtItsEnd) {
    GameData::OnSetLevelUnlock(1, 30);
    DataUtils::SetString("TIME_END_FOODFEST", "2026/12/28 00:00:03");
    OpenMap(1);
    // The count repeats by itself while the festival runs. The end of this test expects the
    // repetition to be cancelled together with the icon.
    ASSERT_TRUE(buttons->IsInvoking("CountTime"));
    SetUtcNow("2026/12/27 23:59:57");
    buttons->CountTime();
    EXPECT_EQ(Text(buttons->txtTimeFoodfest), "00:00:06");
    SetUtcNow("2026/12/28 00:00:01");
    buttons->CountTime();
    EXPECT_EQ(Text(buttons->txtTimeFoodfest), "00:00:02") << "the new day changes nothing but the seconds";
    EXPECT_TRUE(Shown(buttons->iconFoodFest));
    // One second past the end, so the time left is negative and has to be shown as zero.
    SetUtcNow("2026/12/28 00:00:04");
    buttons->CountTime();
    EXPECT_FALSE(Shown(buttons->iconFoodFest));
    EXPECT_EQ(Text(buttons->txtTimeFoodfest), "00:00:00") << "never a negative clock";
    EXPECT_FALSE(buttons->IsInvoking("CountTime"));
}

TEST_F(MapButtons, FoodFestivalHidesOnceEveryRewardIsClaimed) {
    GameData::OnSetLevelUnlock(1, 30);
    DataUtils::SetString("TIME_END_FOODFEST", "2026/12/30 10:00:00");
    OpenMap(1);
    ASSERT_TRUE(Shown(buttons->iconFoodFest));
    DataCommon& common = DataManager::GetDataModel()->common;
    common.SetKeyClaimFoodFest1(1);
    common.SetKeyClaimFoodFest2(1);
    common.SetKeyClaimFoodFest3(1);
    // CountTime is not called by hand here: the map's own repeating check has to notice that all
    // three rewards are claimed, and 1.1 seconds gives it time for that.
    RunFor(1.1);
    EXPECT_FALSE(Shown(buttons->iconFoodFest));
}

TEST_F(MapButtons, PiggyOfferCountsDownAndEndsForGood) {
    GameData::OnSetLevelUnlock(1, 14);
    GameSetting::OpenPiggy = 0;
    OpenMap(1);
    EXPECT_FALSE(Shown(buttons->btnPiggyBank));
    EXPECT_FALSE(DataUtils::HasKey("COUNT_DOWN_TIMER_PIGGYBANK")) << "a switched-off piggy starts no offer";

    // A stored end keeps the offer running although the switch is off.
    DataUtils::SetString("COUNT_DOWN_TIMER_PIGGYBANK", "2026/12/28 14:00:00");
    // The map opened without an offer, so the stored end is taken up only when the data is set
    // again. The end is 28 hours ahead, and the time already run leaves 27 whole hours, hence "1d
    // 3h".
    buttons->SetDataPiggyBank();
    Frame();
    EXPECT_TRUE(Shown(buttons->btnPiggyBank));
    EXPECT_EQ(Text(buttons->txtTimePiggy), "1d 3h");  // the one countdown form: days and hours past 25 h
    SetUtcNow("2026/12/28 13:59:57");
    Frame();  // a frame's time later: the clock shows the whole seconds left
    EXPECT_EQ(Text(buttons->txtTimePiggy), "00:00:02");
    // Outlasts the three seconds that were left. Running out writes the same "Ok" under
    // Buy_piggy_bank that is then expected to keep the offer away, even with the switch turned on.
    RunFor(3.1);
    EXPECT_FALSE(Shown(buttons->btnPiggyBank));
    EXPECT_EQ(DataUtils::GetString("Buy_piggy_bank"), "Ok");
    GameSetting::OpenPiggy = 1;
    buttons->SetDataPiggyBank();
    EXPECT_FALSE(Shown(buttons->btnPiggyBank)) << "a finished offer does not come back";
}

TEST_F(MapButtons, PiggyGemsCountUpWhenTheFlyLands) {
    GameData::OnSetLevelUnlock(1, 14);
    // The label must open at the amount before the win: 40 gems in the bank less 15 still to fly
    // in gives 25. The event then counts it up to 40.
    DataManager::GetDataModel()->common.SetPigyBankGem(40);
    GameSetting::GemCollectPiggy = 15;
    GameSetting::CollectPiggy = true;
    GameSetting::GemPiggyMax = 300;
    OpenMap(1);
    EXPECT_EQ(Text(buttons->txtGemPiggy), "25");
    EventDispatcher::Instance().Dispatch<EventName::UpdateTextGembtnPiggy>(40);
    RunFor(0.25);
    // Read while the count is running. std::stoi throws on a text that is not a number, so the
    // label must show plain digits here.
    const int midway = std::stoi(Text(buttons->txtGemPiggy));
    EXPECT_GT(midway, 25);
    EXPECT_LT(midway, 40);
    RunFor(0.4);
    EXPECT_EQ(Text(buttons->txtGemPiggy), "40");
    EXPECT_FALSE(GameSetting::CollectPiggy);
    // The gem the map flies for the win lands and counts once more; the full bank comes after.
    ASSERT_TRUE(RunUntil([] { return !EffectController::Instance()->RunEffectPiggy; }, 3));
    // The late landing starts a count of its own. It has to end before the limit is changed, or it
    // could write over the text checked below.
    RunFor(0.6);

    // The limit drops to the 40 gems already in the bank, so the bank is exactly full and the
    // label has to show a word in place of the number.
    GameSetting::GemPiggyMax = 40;
    GameSetting::GemCollectPiggy = 0;
    EventDispatcher::Instance().Dispatch<EventName::UpdateTextGembtnPiggy>(40);
    RunFor(0.6);
    EXPECT_NE(Text(buttons->txtGemPiggy), "40") << "a full piggy reads the full term";
}

// ---- great deal ----

struct DealLabel {
    double hoursLeft;
    const char* text;
};
// The text comes from a static function of the time left, so these cases need no map, stores or
// scene.
class GreatDealLabel : public ::testing::TestWithParam<DealLabel> {};

TEST_P(GreatDealLabel, ReadsDaysAndHoursFromADayOn) {
    EXPECT_EQ(ButtonMap::GreatDealTimeText(engine::TimeSpan::FromHours(GetParam().hoursLeft)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Map, GreatDealLabel,
                         ::testing::Values(DealLabel{25, "1d : 01h"}, DealLabel{24, "1d : 00h"},
                                           DealLabel{24 - 1.0 / 3600, "23:59:59"}, DealLabel{50.5, "2d : 02h"},
                                           DealLabel{-1, "00:00:00"}));

TEST_F(MapButtons, GreatDealStepsOnAndEndsAfterTheLastStep) {
    GameData::OnSetLevelUnlock(1, 40);
    DataGreat& deal = data->m_DataGreatDeal();
    // Step 3 is the last one, with its end six seconds after the clock's start. When it runs out
    // the id moves on to 4, which marks the offer as over.
    deal.SetID(3);
    deal.SetCountTime("2026/12/27 10:00:06");
    OpenMap(1);
    ASSERT_TRUE(Shown(buttons->objGreatDeal));
    EXPECT_EQ(Text(buttons->txtTimeGreatDeal), "00:00:05") << "the whole seconds left after the map's first frames";
    RunFor(6);
    EXPECT_EQ(deal.ID(), 4);
    EXPECT_FALSE(Shown(buttons->objGreatDeal));
    EXPECT_FALSE(buttons->IsInvoking("CountTimeGD"));
    // Two more seconds would give a count that was still running the chance to raise the id again.
    RunFor(2);
    EXPECT_EQ(deal.ID(), 4) << "no step beyond the offer's end";
}

TEST_F(MapButtons, AStepTheTableLacksEndsTheDealCleanly) {
    GameData::OnSetLevelUnlock(1, 40);
    // The table is filled before the row is taken out, because erasing from an empty table would
    // remove nothing. The step from 2 to 3 then meets the gap after two seconds.
    ConnectDB::LoadGreatDealData();
    ConnectDB::_dicGreatData.erase(3);
    DataGreat& deal = data->m_DataGreatDeal();
    deal.SetID(2);
    deal.SetCountTime("2026/12/27 10:00:02");
    OpenMap(1);
    ASSERT_TRUE(Shown(buttons->objGreatDeal));
    RunFor(3);
    // The id still moves on to 3 although that step has no row. The deal ends there with a warning
    // and is no longer counted.
    EXPECT_EQ(deal.ID(), 3);
    EXPECT_FALSE(Shown(buttons->objGreatDeal));
    EXPECT_FALSE(buttons->IsInvoking("CountTimeGD"));
    EXPECT_TRUE(Logged("GreatDeal has no row for step 3", engine::LogLevel::Warning));
    EXPECT_EQ(deal.CountTime(), "") << "no end time made up for a missing step";
}

TEST_F(MapButtons, ABuyerSkipsTheFirstDealAndTheBadgeWaitsForALook) {
    GameData::OnSetLevelUnlock(1, 40);
    // Money already spent is what makes the player a buyer. Deal 1 is then marked as bought and
    // the player starts at deal 2.
    data->m_DataCurrency().SetTotalPurchases(4.99f);
    GameSetting::checkNoticeGD = false;
    OpenMap(1);
    DataGreat& deal = data->m_DataGreatDeal();
    EXPECT_EQ(deal.ID(), 2);
    EXPECT_EQ(deal.GetBuy(1), "Ok");
    EXPECT_EQ(deal.CountTime(), "2026/12/28 10:00:00") << "step 2 runs its own 24 hours from now";
    EXPECT_TRUE(Shown(buttons->noticeGreartDeal));
    // The first look clears the badge and is remembered in checkNoticeGD, which was set to false
    // above so that the badge had a reason to show.
    buttons->OnClickGreatDeal();
    EXPECT_FALSE(Shown(buttons->noticeGreartDeal));
    EXPECT_TRUE(GameSetting::checkNoticeGD);
}

// ---- tournament push ----

class TournamentPush : public MapButtons {
protected:
    void SetUp() override {
        MapButtons::SetUp();
        GameData::OnSetLevelUnlock(1, 40);
        // The same id as the player's row in the leaderboard reply below.
        DataLoginUtils::SetSyncUserId(77);
        // The event id is part of the store keys, so this tournament's points live under
        // Score_Event9. It ends 26 hours after the clock's start, and time_show_to lies a day
        // after that end.
        GameSetting::EventInfo.id = 9;
        GameSetting::EventInfo.time_to = "2026/12/28 12:00:00";
        GameSetting::EventInfo.time_show_to = "2026/12/29 12:00:00";
        DataUtils::SetInt("Score_Event9", 120);
        // Both are static and outlive the map, so a push in flight or a refusal from an earlier
        // test would otherwise stop this one from sending.
        ButtonMap::pushing = false;
        ButtonMap::refusedEvent = 0;
        // Answers within the request itself, without a network. Each request is recorded first. An
        // empty addReply leaves `done` uncalled, which is how a test gets a push that is never
        // answered.
        APIServerManager::SetTransport([this](const APIPost& post, APIServerManager::Done done) {
            sent.push_back(post);
            if (post.command == "event_ft_add_multi") {
                if (!addReply.empty()) done(APIReply::Ok(addReply));
            } else if (post.command == "event_ft_get_leaderboard") {
                // The rows come with the lowest score first, while the stored leaderboard is
                // expected with the highest first.
                done(APIReply::Ok(R"({"status":"0","data":[{"user_id":5,"score":90},{"user_id":77,"score":120},{"user_id":6,"score":300}]})"));
            }
        });
    }
    // Adds each comparison as 0 or 1, so the result is the number of requests sent with that
    // command.
    int Count(const std::string& command) const {
        int n = 0;
        for (const auto& post : sent) n += post.command == command;
        return n;
    }
    std::vector<APIPost> sent;
    // Read anew at each push, so a test can change the answer while the map is open.
    std::string addReply;
};

TEST_F(TournamentPush, AnAcceptedScoreIsClearedAndTheLeaderboardLoads) {
    addReply = R"({"status":"0"})";
    OpenMap(1);
    RunFor(0.5);
    ASSERT_GE(Count("event_ft_add_multi"), 1);
    // The reference points into `sent`, which grows with later requests, so it is used only before
    // more time runs.
    const APIPost& push = sent.front();
    ASSERT_EQ(push.form.size(), 3u);  // the device id, the player, the scores
    EXPECT_EQ(push.form[2], (std::pair<std::string, std::string>{"list_score", R"({"event_id":9,"score":120})"}));
    // The default of -1 tells a score that was cleared to 0 from a key that is missing.
    EXPECT_EQ(DataUtils::GetInt("Score_Event9", -1), 0);
    EXPECT_EQ(DataUtils::GetString("HaveScoreEvent9"), "ok");
    EXPECT_EQ(DataUtils::GetString("ShowEvent9"), "Ok");
    ASSERT_EQ(GameSetting::ItemsLeaderB.size(), 3u);
    EXPECT_EQ(GameSetting::ItemsLeaderB[0].score, 300);
    EXPECT_EQ(GameSetting::ItemsLeaderB[2].score, 90);
    // Just under 26 hours are left once the map has run for a moment, which makes one day and one
    // whole hour.
    EXPECT_EQ(Text(buttons->txtTimeEvent), "1d 1h");
    RunFor(2);
    // The cleared score of 0 is what stops the repeated check from pushing again.
    EXPECT_EQ(Count("event_ft_add_multi"), 1) << "nothing left to push";
}

TEST_F(TournamentPush, ARefusedPushStopsWithALogLineAndKeepsTheScore) {
    addReply = R"({"status":"4","msg":"bad_field"})";
    OpenMap(1);
    RunFor(5);
    EXPECT_EQ(Count("event_ft_add_multi"), 1) << "not offered again every second";
    EXPECT_FALSE(ButtonMap::pushing);
    EXPECT_TRUE(Logged("event_ft_add_multi answered status '4'", engine::LogLevel::Warning));
    EXPECT_EQ(DataUtils::GetInt("Score_Event9"), 120) << "the score is kept";
    // Another tournament's points are still offered.
    GameSetting::EventInfo.id = 10;
    DataUtils::SetInt("Score_Event10", 30);
    addReply = R"({"status":"0"})";
    // A refusal holds for the refused event's id only, so the next check, about a second later,
    // sends the points of event 10.
    RunFor(1.1);
    EXPECT_EQ(Count("event_ft_add_multi"), 2);
}

TEST_F(TournamentPush, APushThatNeverAnswersIsSentAgainAfterItsTimeOut) {
    OpenMap(1);  // no reply to the push at all
    RunFor(3);
    // While the first push waits for its answer, `pushing` holds back the checks that follow.
    EXPECT_EQ(Count("event_ft_add_multi"), 1) << "one push in flight";
    EXPECT_TRUE(ButtonMap::pushing);
    // Together with the three seconds before, this passes the time-out once but not twice, so
    // exactly one more push is due.
    RunFor(ButtonMap::PushTimeout);
    EXPECT_EQ(Count("event_ft_add_multi"), 2);
}

TEST_F(TournamentPush, AfterTheEndTheButtonReadsResultsOnlyForAPlayerWithAScore) {
    addReply = R"({"status":"0"})";
    // The clock stands exactly at time_to, which already counts as the end.
    SetUtcNow("2026/12/28 12:00:00");
    DataUtils::SetInt("Score_Event9", 0);
    OpenMap(1);
    RunFor(0.1);
    EXPECT_FALSE(Shown(buttons->btnEvent));
    EXPECT_EQ(Count("event_ft_add_multi"), 0) << "no request for a score of 0";
    // The mark that an accepted push leaves. With it the player has a result to look at, although
    // the score waiting to be sent is 0.
    DataUtils::SetString("HaveScoreEvent9", "ok");
    RunFor(1.1);
    EXPECT_TRUE(Shown(buttons->btnEvent));
    EXPECT_EQ(Text(buttons->txtTimeEvent), "Results");
}

// ---- video reward ----

struct AdsDayCase {
    const char* stamp;  // local time of the first direct reward
    bool reset;
};
class VideoRewardDay : public MapButtons, public ::testing::WithParamInterface<AdsDayCase> {};

// The day's count belongs to a calendar date, so the same day of another month is a new day.
TEST_P(VideoRewardDay, CountsStartAgainOnANewCalendarDay) {
    OpenMap(1);
    DataUtils::SetString("DayWatchAdsMap", GetParam().stamp);
    GameSetting::WatchAds_BtnMap = 1;
    // The return value says whether the count was started again, and the counter itself is checked
    // next to it.
    EXPECT_EQ(buttons->CheckActiveBtnAds(), GetParam().reset);
    EXPECT_EQ(static_cast<int>(GameSetting::WatchAds_BtnMap), GetParam().reset ? 0 : 1);
}

// The clock's date is 2026/12/27. One second after that midnight is still the same day, and one
// second before it is a new one although only ten hours have passed. The 27th of another month or
// year resets too, while a stamp that is not a time leaves the count alone.
INSTANTIATE_TEST_SUITE_P(Map, VideoRewardDay,
                         ::testing::Values(AdsDayCase{"2026/12/27 00:00:01", false}, AdsDayCase{"2026/12/26 23:59:59", true},
                                           AdsDayCase{"2026/11/27 10:00:00", true}, AdsDayCase{"2025/12/27 10:00:00", true},
                                           AdsDayCase{"not a time", false}));

TEST_F(MapButtons, ADirectVideoRewardGrantsGemsAndTheCapHidesTheButton) {
    GameData::OnSetLevelUnlock(1, 14);
    OpenMap(1);
    ASSERT_TRUE(Shown(buttons->objWatchAds)) << "level 14, nothing taken today";
    // Equal limits leave no room for chance in the reward, so the gain is exactly 5. A cap of 1
    // makes this one reward use up the day.
    GameSetting::RewardAdsMapMin = GameSetting::RewardAdsMapMax = 5;
    GameSetting::BtnAdsMap = 1;
    const int gems = GameConstan::GetGem();
    buttons->StartRoutine(buttons->DelayRewardAds());
    RunFor(0.3);
    EXPECT_EQ(GameConstan::GetGem(), gems + 5);
    EXPECT_EQ(static_cast<int>(GameSetting::WatchAds_BtnMap), 1);
    // Only the ten characters of the date are compared, as the time of day depends on how long the
    // map has run.
    EXPECT_EQ(DataUtils::GetString("DayWatchAdsMap").substr(0, 10), "2026/12/27");
    EXPECT_FALSE(Shown(buttons->objWatchAds));
}

TEST_F(MapButtons, TheVideoButtonCountsToTheLaddersNextMidnight) {
    GameData::OnSetLevelUnlock(1, 14);
    DataUtils::SetString("DayLogin", "2026/12/31 08:00:00");
    SetUtcNow("2026/12/31 23:00:00");
    OpenMap(1);
    EXPECT_EQ(Text(buttons->txtTimeWatchAds), "00:59:59") << "an hour to midnight, less the map's first frames";
    SetUtcNow("2027/01/01 00:00:10");
    // Called by hand ten seconds into the new year, so the change of day is found without waiting
    // for the map's own check.
    buttons->CheckActiveAdsButton();
    EXPECT_EQ(DataUtils::GetString("DayLogin"), "") << "the new year's first day starts a new ladder";
}

// ---- coin exchange of a new world ----

struct ExchangeCase {
    int world;
    int minutesSinceFirstPlay;
    bool shown;
};
class ExchangeButton : public MapButtons, public ::testing::WithParamInterface<ExchangeCase> {};

TEST_P(ExchangeButton, ShowsForTheFirstHourOfANewWorld) {
    GameData::OnSetLevelUnlock(1, 90);
    GameData::OnSetLevelUnlock(2, 1);
    const engine::DateTime first = engine::Clock::UtcNow().AddMinutes(-GetParam().minutesSinceFirstPlay);
    // Both worlds get the same first-play time. In the world 1 row the button then stays hidden
    // because of the world, and not because a date is missing.
    data->GetDataWorld(2).SetFIRSTPLAYMAP2(GameSetting::ConvertTimeToString(first));
    data->GetDataWorld(1).SetFIRSTPLAYMAP(GameSetting::ConvertTimeToString(first));
    OpenMap(GetParam().world);
    EXPECT_EQ(Shown(buttons->GroupEX), GetParam().shown);
    if (GetParam().shown) {
        EXPECT_EQ(Text(buttons->txtTimeExChange), "00:00:59") << "a minute left, less the map's first frames";
    }
}

// After 59 minutes one minute is left, and after exactly 60 the hour is over. World 1 shows no
// exchange even ten minutes in.
INSTANTIATE_TEST_SUITE_P(Map, ExchangeButton,
                         ::testing::Values(ExchangeCase{2, 59, true}, ExchangeCase{2, 60, false}, ExchangeCase{1, 10, false}));

// ---- decoration and teams entries ----

TEST_F(MapButtons, TheDecorationButtonAsksForItsSceneOnce) {
    GameData::OnSetLevelUnlock(1, 14);
    int requests = 0;
    std::pair<bool, int> asked{false, 0};
    // The payload is optional, so the request is counted in any case and its values are copied
    // only when they are there.
    const auto resort = EventHandlerFor<EventName::ClickBtnResort>::Of(this, "Resort", [&](const std::optional<ResortRequest>& p) {
        ++requests;
        if (p) asked = {p->load, p->set};
    });
    EventDispatcher::Instance().AddListener<EventName::ClickBtnResort>(resort);
    // It counts into this test's locals: it leaves with the test, however the test ends.
    struct Unlisten {
        decltype(resort)& handler;
        ~Unlisten() { EventDispatcher::Instance().RemoveListener<EventName::ClickBtnResort>(handler); }
    } unlisten{resort};
    // The listener is in place before the map opens, so a request sent by the start-up itself
    // would be counted too.
    OpenMap(1);
    CloseAutomaticPopups();
    ASSERT_TRUE(driver->Tap("Canvas/ButtonMap/LstBtnLeft/BtnResort"));
    // The second tap follows with no time in between, as an impatient player would do it, and must
    // not ask for the scene again.
    ASSERT_TRUE(driver->Tap("Canvas/ButtonMap/LstBtnLeft/BtnResort"));
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(asked, (std::pair<bool, int>{true, 1}));
}

struct EntryCase {
    int level;
    const char* button;
    const char* popup;  // what opens below the feature's level gate
};
class LockedEntries : public MapButtons, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(LockedEntries, OpenTheirInformationBelowTheirLevel) {
    GameData::OnSetLevelUnlock(1, GetParam().level);
    OpenMap(1);
    CloseAutomaticPopups();
    ASSERT_TRUE(driver->Tap(std::string("Canvas/ButtonMap/") + GetParam().button));
    EXPECT_TRUE(UIMapHandle::PopupOpen(GetParam().popup)) << GetParam().button;
}

// Level 21 is still below the teams' level and level 5 below the decoration's. Both buttons can be
// tapped there, but they open an explanation instead of the feature.
INSTANTIATE_TEST_SUITE_P(Map, LockedEntries,
                         ::testing::Values(EntryCase{21, "LstBtnLeft/Group/BtnSocial", "PopupUnlockSocial"},
                                           EntryCase{5, "LstBtnLeft/BtnResort", "Deco"}));
