// The popup factory: the standard and conditional loaders, the scene kind it records, the hot keys
// and the one-time key repair of world 1.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/LoadingController.h"
#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "core/language/I18nExtension.h"
#include "data/store/GameData.h"
#include "core/util/TimeUtils.h"
#include "data/database/Common.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/stores/DataCurrency.h"
#include "data/stores/DataEventRacing.h"
#include "effects/EFPopupBtn.h"
#include "effects/Help.h"
#include "effects/UIWarningHandle.h"
#include "events/EventRacingStore.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Text.h"
#include "game/data/store/StoreFixture.h"
#include "map/LevelScreen.h"
#include "map/MiniTopbar.h"
#include "map/UIRestaurantInfo.h"
#include "shop/ShopController.h"
#include "core/util/QaTools.h"
#include "upgrades/ConvertCoinToGem.h"

using nlohmann::json;

namespace {

// A scene canvas with its popup layer and the controller, built from a template as scenes are, over
// the shipped popup templates and the player stores.
class PopupFactory : public DataManagerTest {
protected:
    // The base fixture goes first because it prepares the stores. World 1 is selected here since
    // the level, gate and key checks below all write to and read from that world.
    void SetUp() override {
        DataManagerTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        GameSetting::IDWorldMap = 1;
        // This table is static and a KeyRepair case puts a row for level 7 into it. Without the
        // clearing, that row would still be there for the next test in the same process.
        ConnectDB::_tableControKey1.clear();
    }

    // Builds a canvas with a stretched Popups child and a UIController behaviour whose parent
    // property names that child. The controller does its start-up work while being built, so a
    // test must prepare stores, preferences and scene objects before calling this. Returns null
    // when the template cannot be built.
    UIController* MakeController(int statusGame, json extra = json::object(), const std::string& name = "Canvas") {
        json props = {{"type", "UIController"}, {"statusGame", statusGame}, {"parent", "Popups"}};
        // Keys in extra replace those already in props, so a caller can add levelScreen or
        // loadingMap and could also override the parent or the scene kind.
        props.update(extra);
        json node = {{"name", name},
                     {"rect", {{"size", {1920, 1080}}}},
                     {"components", json::array({{{"type", "Canvas"}, {"referenceResolution", {1920, 1080}}}})},
                     {"children", json::array({{{"name", "Popups"}, {"rect", {{"anchor", "stretch"}}}}})},
                     {"behaviours", json::array({props})}};
        // The name also goes into the label given to Build, which lets a test with several
        // controllers tell them apart as First, Second or Again.
        engine::GameObject* canvas = engine::Prefabs::Build(node, nullptr, nullptr, "test:" + name);
        return canvas ? canvas->GetComponent<UIController>() : nullptr;
    }

    // Builds a controller of scene kind 1 on the first call and returns the same one afterwards.
    // Some tests call it only for that side effect, to run the start-up work or to have a
    // controller in the scene that hears key presses.
    UIController* Controller() {
        if (!ui) ui = MakeController(1);
        return ui;
    }

    // Finds the layer by the child name used in MakeController. It goes through Controller(), so
    // asking for the layer, or counting popups on it, creates the controller if there is none yet.
    engine::Transform* Layer() { return Controller()->gameObject()->transform()->Find("Popups"); }

    // Open popups of that name on the popup layer.
    int Open(const std::string& name) {
        // Hidden popups count as well, because only destroyed ones are skipped. Just the direct
        // children of the layer are looked at, so something attached inside a popup is not
        // counted.
        int count = 0;
        for (const auto& child : Layer()->gameObject()->children())
            if (!child->IsDestroyed() && child->name() == name) ++count;
        return count;
    }

    // Gives one popup even when several share the name, and null when there is none. Tests that go
    // on to use the result therefore assert the count or the pointer first, or destroy an older
    // popup of that name.
    engine::GameObject* Popup(const std::string& name) {
        engine::Transform* t = Layer()->Find(name);
        return t ? t->gameObject() : nullptr;
    }

    // Set by Controller(), or directly by a test that needs its own properties. MakeController
    // alone leaves it untouched, so controllers built that way are not the ones Layer(), Open()
    // and Popup() work on.
    UIController* ui = nullptr;
};

// Nothing is closed between the two Help calls, so a loader that reused its live popup would give
// a count of 1 here instead of 2.
TEST_F(PopupFactory, AStandardLoaderOpensOneMorePopupOnEachCall) {
    Controller()->InitPopupHelp();
    Controller()->InitPopupHelp();
    EXPECT_EQ(Open("Help"), 2);
    engine::GameObject* help = Popup("Help");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->activeInHierarchy());
    EXPECT_NE(help->GetComponent<Help>(), nullptr);

    Controller()->InitBoxReward();
    // A new popup is appended to the layer, so the last child is the one just opened, after both
    // Help popups.
    EXPECT_EQ(Layer()->GetChild(Layer()->childCount() - 1)->gameObject()->name(), "BoxReward");
}

// Opened on its own (as the screen tool does), the wheel reads its prizes first, as the map's spin
// buttons make it; without them every prize would show 0.
TEST_F(PopupFactory, TheSpinWheelsSampleReadsItsPrizesBeforeItOpens) {
    // Emptied first, so the 11 found at index 3 can only have been read while the sample was
    // opening.
    Common::SpinIDPack = {};
    ASSERT_TRUE(PopupRegistry::OpenSample("PopupSpinWheel", *Controller()));
    EXPECT_EQ(Open("SpinWheel"), 1);
    EXPECT_EQ(Common::SpinIDPack[3], 11) << "the prize table's row for the player's segment";
}

// Opened on their own, the level goal and the three-star notice name the level a player would have
// before them: the one the map proposes and one already won, never level 0 or a goal of 0.
TEST_F(PopupFactory, TheGoalAndNoJobSamplesNameTheLevelsOfThePlayersMap) {
    // With the unlock state at 31 the map proposes a level above 1, which leaves at least one
    // level below it that counts as already won. The assertion on the proposed level guards that
    // precondition for the checks that follow.
    manager->GetDataWorld(1).SetUnlockState(31);
    const int proposed = GameData::OnGetLevel(0);
    ASSERT_GT(proposed, 1);
    // Both are zeroed so that positive values afterwards must come from opening the sample and not
    // from an earlier test.
    GameSetting::GOAL = GameSetting::CacheTarget = 0;
    ASSERT_TRUE(PopupRegistry::OpenSample("Goal", *Controller()));
    Frame();  // the goal's rows are written when it starts
    EXPECT_EQ(GameSetting::Num_Levels, proposed);
    EXPECT_GT(GameSetting::GOAL, 0);
    EXPECT_GT(GameSetting::CacheTarget, 0);
    engine::GameObject* goal = Popup("Goal");
    ASSERT_NE(goal, nullptr);
    engine::Transform* mode = goal->transform()->Find("Panel/GroupMode/Text");
    ASSERT_NE(mode, nullptr);
    EXPECT_NE(mode->gameObject()->GetComponent<engine::Text>()->text().find(std::to_string(GameSetting::CacheTarget)), std::string::npos);

    ASSERT_TRUE(PopupRegistry::OpenSample("PopupNojob", *Controller()));
    EXPECT_GE(GameSetting::Num_Levels, 1);
    // Strictly below the proposed level means a level the player has already won; the proposed one
    // itself would be wrong for a three-star notice.
    EXPECT_LT(GameSetting::Num_Levels, proposed);
    engine::GameObject* notice = Popup("PopupNojob");
    ASSERT_NE(notice, nullptr);
    engine::Transform* title = notice->transform()->Find("Main/Level");
    ASSERT_NE(title, nullptr);
    // The expected title is made from the same translation key and level number, so the check does
    // not depend on the wording or the language in use.
    EXPECT_EQ(title->gameObject()->GetComponent<engine::Text>()->text(),
              I18nExtension::GetTextI18n("Level1", {{"LEVEL", std::to_string(GameSetting::Num_Levels)}}));
}

// A level's end screens opened on their own speak of the level the map proposes, as they would after
// playing it: never "Level 0-1" or a goal of 0, and the give-up question names what is at stake.
TEST_F(PopupFactory, TheLevelEndScreensSamplesNameTheMapsProposedLevel) {
    manager->GetDataWorld(1).SetUnlockState(31);
    const int proposed = GameData::OnGetLevel(0);
    ASSERT_GT(proposed, 1);
    // Joins the visible texts of a popup into one string for searching. The separator keeps
    // neighbouring labels apart: "3" and "1" become "3|1|", which does not match a search for
    // "31". A popup that did not open gives an empty string, so the search fails instead of
    // crashing.
    const auto texts = [&](const char* name) {
        std::string all;
        if (engine::GameObject* popup = Popup(name))
            for (engine::Text* t : popup->GetComponentsInChildren<engine::Text>())
                if (t->gameObject()->activeInHierarchy()) all += t->text() + "|";
        return all;
    };
    for (const char* name : {"GameLose", "LevelFailed", "GameWin"}) {
        SCOPED_TRACE(name);
        // Reset on every pass, because the sample before it has already set the level and the
        // goal; without this the second and third names could pass on leftovers.
        GameSetting::Num_Levels = 0;
        GameSetting::GOAL = 0;
        ASSERT_TRUE(PopupRegistry::OpenSample(name, *Controller()));
        Frame();
        Frame();
        EXPECT_EQ(GameSetting::Num_Levels, proposed);
        EXPECT_GT(GameSetting::GOAL, 0);
        EXPECT_NE(texts(name).find(std::to_string(proposed)), std::string::npos) << texts(name);
    }
    // The goal is measured in likes for type 3, in dishes for type 2 and in coins otherwise, so
    // the matching counter has to be picked before comparing. GameWin is the last name in the
    // loop, so the counters read here are those its sample left.
    const int reached = GameSetting::Type_Level == 3   ? GameSetting::Current_Likes
                        : GameSetting::Type_Level == 2 ? GameSetting::Current_Dishes
                                                       : GameSetting::Current_Coins;
    EXPECT_GE(reached, GameSetting::GOAL) << "a win reaches its goal";

    ASSERT_TRUE(PopupRegistry::OpenSample("DontGiveUp", *Controller()));
    Frame();
    EXPECT_NE(texts("DontGiveUp").find(I18nExtension::GetTextI18n("DontGiveUpPoints", {{"POINTS", "6"}})), std::string::npos)
        << texts("DontGiveUp");
}

// The restaurant info opened on its own is the one of the gate the player faces, never level 1's
// "no gate" that reads "30/0".
TEST_F(PopupFactory, TheRestaurantInfoSampleIsTheGateThePlayerFaces) {
    manager->GetDataWorld(1).SetUnlockState(31);
    ASSERT_TRUE(PopupRegistry::OpenSample("PopupInfoRes", *Controller()));
    Frame();
    UIRestaurantInfo* info = engine::FindObjectOfType<UIRestaurantInfo>();
    ASSERT_NE(info, nullptr);
    // The gate may stand at the proposed level or further on, hence the lower bound instead of
    // equality. The next check excludes level 1 separately.
    EXPECT_GE(info->level, GameData::OnGetLevel(0));
    EXPECT_GT(info->level, 1);
}

// A failed load has three visible results: a null return, an unchanged child count and a log line
// with the path. The count is compared with the one taken before the call, so the test does not
// assume an empty layer.
TEST_F(PopupFactory, AMissingTemplateOpensNothingAndIsLogged) {
    const int before = Layer()->childCount();
    EXPECT_EQ(Controller()->InitStandard("Prefabs/NotAPopup"), nullptr);
    EXPECT_EQ(Layer()->childCount(), before);
    EXPECT_TRUE(Logged("Prefabs/NotAPopup"));
}

// Every loader of the table opens its popup from its template without a template error.
TEST_F(PopupFactory, EveryStandardLoaderBuildsItsPopup) {
    using Loader = void (UIController::*)();
    // Pairs a loader with the name its popup object gets, which often differs from the method's
    // name: InitWatchVideo, for example, opens PopupRewardVideo.
    struct Row { Loader load; const char* name; };
    // The settings popup is left to its own tests.
    const Row rows[] = {
        {&UIController::InitRewardIAP2020Popup, "RewardIAP2020Popup"}, {&UIController::InitThankUpdateVersion, "ThankUpdate"},
        {&UIController::InitUpdateAvailable, "UpdateAvailable"}, {&UIController::InitNoInternetMap, "UINoInternetMap"},
        {&UIController::InitRewardAdsMap, "PopupWatchAds"}, {&UIController::InitPopupTutPiggy, "PopupTutPiggy"},
        {&UIController::InitHelperPack, "HelperPack"}, {&UIController::InitLanguage, "Language"},
        {&UIController::InitWatchVideo, "PopupRewardVideo"}, {&UIController::InitFoodFestNotice, "FoodFestNotice"},
        {&UIController::InitPopupHeart, "PopupHeart"}, {&UIController::InitPopupDecoInfo, "Deco"},
        {&UIController::InitPopupTournament, "FoodTournament"},
        {&UIController::InitPopupWaitUpDateLeaderBroad, "PopupWaitUpdateLeaderBoard"},
        {&UIController::InitPopupNoInternetEvents, "UINoInternetEvents"}, {&UIController::InitPopupTutEvent, "EventTutContent"},
        {&UIController::InitPopupUIAchievements, "UIAchievements"}, {&UIController::InitPopupLimitedOffer, "LimitedOffer"},
        {&UIController::InitSuperWelcomePack, "SuperWelcomePack"}, {&UIController::InitWelcomeBack, "WelcomeBack"},
        {&UIController::InitPopupRewardFB, "RewardFB"}, {&UIController::InitPopupFullStar, "FullStar"},
        {&UIController::InitPopupSpinWheel, "SpinWheel"}, {&UIController::InitPopupCustomerAds, "CustomerAds"},
        {&UIController::InitPopupFindKey, "FindKey"}, {&UIController::InitPopupUnlockLevel, "UnlockLevel"},
        {&UIController::InitPopupWorldMap, "WorldMap"}, {&UIController::InitPopupTutKey, "PopupTutKey"},
        {&UIController::InitPopupStarter_Kits, "Starter_Kits"}, {&UIController::InitPopupUnlockNewWorld, "UnlockNewWorld"},
#if GRILLMOOR_QA_TOOLS  // the QA panel's behaviour exists only with the QA tools
        {&UIController::InitPopupUnlockTest, "UnlockTest"},
#endif
        {&UIController::InitPopupTutCard, "PopupTutCard"},
        {&UIController::InitPopupFaceBook, "PopupFaceBook"}, {&UIController::InitUIMailbox, "UIMailbox"},
        {&UIController::InitPopupUISocial, "UISocial"}, {&UIController::InitNotiAchievement, "achievement"},
        {&UIController::InitPopupMissionComplete, "MissionComplete"}, {&UIController::InitMoreTicket, "MoreTicket"},
        {&UIController::InitWelcomePack, "WelcomePack"}, {&UIController::InitNewRestaurant, "NewRestaurant"},
        {&UIController::InitUIProfile, "UIProfile"}, {&UIController::InitAdsNeedMore, "AdsNeedMore"},
        {&UIController::InitPopupTutBonusLevel, "PopupTutBonusLevel"},
        {&UIController::InitTutorialReplayPopup, "TutorialReplayPopup"}, {&UIController::InitBoxReward, "BoxReward"},
        {&UIController::InitFoodTournamentReward, "FoodTournamentReward"}, {&UIController::InitPopupNojob, "PopupNojob"},
        {&UIController::InitDailyTask, "DailyTask"}, {&UIController::InitPopupHelp, "Help"},
        {&UIController::InitFreeCoins, "FreeCoins"}, {&UIController::InitMissionNew, "MissionNew"},
        {&UIController::InitSelectOptionController, "SelectOptionController"}, {&UIController::InitPopupError, "PopupError"},
        {&UIController::InitPopupUnlockSocial, "PopupUnlockSocial"}, {&UIController::InitBackpack, "Backpack"},
        {&UIController::InitPiggyBank, "PiggyPopup"}, {&UIController::InitCongratDecorate, "CongratDecorate"},
        {&UIController::InitComingSoon, "ComingSoon"}, {&UIController::InitMysteryGift, "MysteryGift"},
        {&UIController::InitRewardedInterstitialAds, "RewardedInterstitialAds"},
        {&UIController::InitRewardedInterError, "RewardedInterError"},
        {&UIController::InitFirstPurchaseEvent, "FirstPurchaseEvent"}, {&UIController::InitUINoInternetEvent, "UINoInternetEvent"},
        {&UIController::InitDownloadBundle, "DownloadBundle"}, {&UIController::InitExchangeCoinShop, "ExchangeCoinShop"},
        {&UIController::InitErrorChanceCoin, "ErrorChanceCoin"}, {&UIController::InitChooseDecorate, "ChooseDecorate"},
        {&UIController::InitDownloadBundleRest, "DownloadBundleRest"},
        {&UIController::InitNoticeErrorChooseData, "NoticeErrorChooseData"}, {&UIController::InitWhatNew, "WhatNew"},
        {&UIController::InitThankUpdate, "PopupThanks"}, {&UIController::InitPopupUpgrade, "UIUpgrade"},
        {&UIController::InitNewLandMark, "NewLandmark"}, {&UIController::InitRewardSSP, "RewardPopupSSP"},
        {&UIController::InitBoxRewardSSP, "BoxRewardSSP"}, {&UIController::InitDontGiveUp, "DontGiveUp"},
        {&UIController::InitDontGiveUpFF, "DontGiveUpFF"}, {&UIController::InitChangeProfile, "ChangeProfile"},
        {&UIController::INITGoal, "Goal"}, {&UIController::InitFeaturePack, "FeaturePack"},
        {&UIController::InitGreatDeal, "GreatDeal"}, {&UIController::InitNoAdsIAP, "NoAdsPopup"},
        {&UIController::InitAdsCross, "AdsCross"}, {&UIController::InitUIGameWinMiniGamePullPin, "UIGWMiniGamePullPin"},
        {&UIController::InitUIGameMiniLose, "UIGLMiniGamePullPin"},
        {&UIController::InitUIGameplayMiniGamePullPin, "UIGameplayMiniGame"},
        {&UIController::InitUIRestartGameplayMiniGame, "UIRestartGameplayMiniGame"},
        {&UIController::InitUIInfoPullPin, "MiniGameLevel"}, {&UIController::InitUIInfoUnlockPullPin, "PopupUnlockMiniGame"},
        {&UIController::InitTestCharacter, "TestStypeChar"}, {&UIController::InitTestUnlockMiniGame, "UnlockMiniGame"},
        {&UIController::InitPopupEventRacingInfo, "PopupEventRacingInfo"},
    };
    // Catches a row that was dropped or added without thought: 91 rows, plus one when the QA tools
    // are built in. The macro is used as a number here, so it must be defined as 0 or 1 and not
    // merely left undefined.
    EXPECT_EQ(std::size(rows), 91u + GRILLMOOR_QA_TOOLS);
    for (const Row& row : rows) {
        // Capturing begins before each loader runs, so that what its template logs is there for
        // the checks of this row.
        engine::Log::StartCapture();
        (Controller()->*row.load)();
        if (row.load == &UIController::InitNotiAchievement) {
            // Opening the notice is no error.
            for (const engine::LogLine& line : engine::Log::Captured())
                EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
        }
        // Exactly one is expected, which holds only because the popup of each row is destroyed at
        // the end of its pass.
        EXPECT_EQ(Open(row.name), 1) << row.name;
        engine::GameObject* popup = Popup(row.name);
        if (row.load == &UIController::InitGreatDeal)
            // A new player is below the deal's unlock level: the popup is built and hides itself.
            EXPECT_TRUE(popup && !popup->activeSelf()) << row.name;
        else
            EXPECT_TRUE(popup && popup->activeInHierarchy()) << row.name;
        EXPECT_FALSE(Logged("Template '")) << row.name;
        // Destroyed at once, since no frame runs between rows in which a deferred removal could
        // happen. This keeps the popups from piling up and affecting the loaders that follow.
        if (popup) engine::DestroyImmediate(popup);
    }
}

// Loaders that open only when theirs is not live already.
TEST_F(PopupFactory, DailyBonusAndLeaderboardOpenOnlyOnce) {
    using Loader = void (UIController::*)();
    const std::pair<Loader, const char*> rows[] = {{&UIController::InitDailyBonus, "DailyBonus"},
                                                   {&UIController::InitPopupLeaderBroad, "EventLeaderBoard"}};
    for (auto [load, name] : rows) {
        (Controller()->*load)();
        // An assertion and not an expectation, because the next line uses the popup without a null
        // check.
        ASSERT_EQ(Open(name), 1) << name;
        Popup(name)->SetActive(false);  // hidden is still live
        (Controller()->*load)();
        EXPECT_EQ(Open(name), 1) << name;
        // The second call neither opens another popup nor shows the hidden one again. That differs
        // from the food fest and racing loaders in the next test, which bring theirs back.
        EXPECT_FALSE(Popup(name)->activeSelf()) << name;
    }
}

TEST_F(PopupFactory, FoodFestAndRacingShowTheLiveOneAgain) {
    // The race screen stays up while its race runs.
    RacingStore race(DataManager::GetInstance()->m_DataEventRacing());
    race.SetStart(1);
    // The end time lies one hour after the current server time, so the race is still running for
    // the whole test.
    race.SetTime(GameSetting::ConvertTimeToString(TimeUtils::GetStableServerTime().AddHours(1)));
    using Loader = void (UIController::*)();
    const std::pair<Loader, const char*> rows[] = {{&UIController::InitFoodFest, "FoodFest"},
                                                   {&UIController::InitPLayEventRacing, "PopupPlayEventRacing"}};
    for (auto [load, name] : rows) {
        (Controller()->*load)();
        ASSERT_EQ(Open(name), 1) << name;
        engine::GameObject* live = Popup(name);
        EXPECT_TRUE(live->activeSelf()) << name;
        live->SetActive(false);
        (Controller()->*load)();
        EXPECT_EQ(Open(name), 1) << name;
        // The count alone would also be 1 if the loader destroyed the old popup and built a new
        // one; comparing the pointers shows that the same object was reused.
        EXPECT_EQ(Popup(name), live) << name;
        EXPECT_TRUE(live->activeSelf()) << name;
        // Hidden and shown again in the middle of its pop-in, it still ends at full size.
        RunFor(0.5);
        EXPECT_NEAR(live->transform()->Find("Main")->localScale().x, 1.f, 1e-4) << name;
    }
}

TEST_F(PopupFactory, ALiveEventPreviewIsMovedAndSizedInsteadOfOpeningAnother) {
    Controller()->InitReviewRewardEvent({100, 50, 7}, 3);
    ASSERT_EQ(Open("ReviewRewardEvent"), 1);
    engine::GameObject* preview = Popup("ReviewRewardEvent");
    EXPECT_NEAR(preview->transform()->position().x, 100.f, 1e-3);
    // The z of 7 passed in is not kept: x is taken over, while the popup stays at depth 0 within
    // its layer.
    EXPECT_NEAR(preview->transform()->localPosition().z, 0.f, 1e-6);
    // A size that is clearly wrong, so that the 405 by 230 found after the second call must have
    // been set by that call and not left from the first.
    preview->rectTransform()->SetSize({100, 80});

    Controller()->InitReviewRewardEvent({-300, 20, 0}, 1);
    EXPECT_EQ(Open("ReviewRewardEvent"), 1);
    // The preview pointer from the first call is still used here, so these checks also show that
    // the live popup itself was moved.
    EXPECT_NEAR(preview->transform()->position().x, -300.f, 1e-3);
    EXPECT_NEAR(preview->transform()->position().y, 20.f, 1e-3);
    EXPECT_NEAR(preview->rectTransform()->size().x, 405.f, 1e-3);
    EXPECT_NEAR(preview->rectTransform()->size().y, 230.f, 1e-3);

    // The plain previews open one more each time.
    Controller()->InitReviewReward({10, 10, 4});
    Controller()->InitReviewReward({10, 10, 4});
    EXPECT_EQ(Open("ReviewReward"), 2);
}

TEST_F(PopupFactory, UpgradeOpensOnlyForRestaurantsOneToEleven) {
    // The values just outside the range on both sides, 0 and 12, and a negative one. A refused
    // call must also leave the restaurant id as it was.
    for (int id : {0, 12, -1}) {
        GameSetting::IDRestaurant = id;
        Controller()->OnShowUpgrade();
        EXPECT_EQ(Open("UIUpgrade"), 0) << id;
        EXPECT_EQ(GameSetting::IDRestaurant, id);
    }
    GameSetting::IDRestaurant = 11;
    Controller()->OnShowUpgrade();
    EXPECT_EQ(Open("UIUpgrade"), 1);
    Controller()->OnShowUpgradeRes7();
    // The id changes to 7 even though the screen opened for restaurant 11 is still up and no
    // second one appears. Changing the selection and opening the screen are thus separate effects.
    EXPECT_EQ(GameSetting::IDRestaurant, 7);
    EXPECT_EQ(Open("UIUpgrade"), 1);  // one screen at a time
}

TEST_F(PopupFactory, ShopOpensOnItsTabAndStopsTheGemTabEffectUnlessAskedNotTo) {
    // With the flags false and true the gem tab's effect keeps running; with true and false, in
    // the second half, it is stopped.
    Controller()->InitPopupShop(GameSupport::TAB_IAP::BOOST, false, true);
    auto* shop = Popup("Shop")->GetComponent<ShopController>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->tab, GameSupport::TAB_IAP::BOOST);
    ASSERT_TRUE(shop->tabGem);
    EXPECT_TRUE(shop->tabGem->GetComponent<EFPopupBtn>()->enabled());
    // The first shop must be gone before the second opens, otherwise Popup("Shop") could return
    // the old one and the tab check would read the wrong object.
    engine::DestroyImmediate(shop->gameObject());

    Controller()->InitPopupShop(GameSupport::TAB_IAP::GEM, true, false);
    shop = Popup("Shop")->GetComponent<ShopController>();
    EXPECT_EQ(shop->tab, GameSupport::TAB_IAP::GEM);
    EXPECT_FALSE(shop->tabGem->GetComponent<EFPopupBtn>()->enabled());
}

TEST_F(PopupFactory, TheSmallTopBarIsReusedWhileTheMiniGameBarIsAlwaysNew) {
    // The two calls ask for different parts: coin is on in the first and off in the second, gem
    // the other way round. This shows that the reused bar follows the latest call and does not add
    // up the requests.
    Controller()->InitMiniTopbar(true, false, true, true);
    Controller()->InitMiniTopbar(false, true, false, false);
    EXPECT_EQ(Open("MiniTopbar"), 1);
    MiniTopbar* bar = Popup("MiniTopbar")->GetComponent<MiniTopbar>();
    // Two calls on the same bar bring numShow to 2; a freshly built bar would not have counted
    // both.
    ASSERT_EQ(bar->numShow, 2);
    EXPECT_FALSE(bar->objCoin->activeSelf());
    EXPECT_TRUE(bar->objGem->activeSelf());

    Controller()->InitMiniTopbarMiniGame(true, true, false, false);
    Controller()->InitMiniTopbarMiniGame(true, true, false, false);
    EXPECT_EQ(Open("MiniTopbarGameMini"), 2);
}

TEST_F(PopupFactory, LoadersWithArgumentsHandThemToTheirPopup) {
    Controller()->InitPopupInfoRes(4);
    EXPECT_EQ(Popup("UIRestaurantInfo")->GetComponent<UIRestaurantInfo>()->level, 4);
    Controller()->InitPopupConvertCoinToGem(500, 12, 3);
    auto* convert = Popup("BGConvertGem")->GetComponent<ConvertCoinToGem>();
    // The expected amount comes from the same function, fed with the popup's own coin balance. The
    // test therefore checks that 500 and 12 arrived, and stays valid if the conversion formula is
    // tuned.
    EXPECT_EQ(convert->Gem, ConvertCoinToGem::GemsFor(500, 12, convert->currentCoin,
                                                      ConnectDB::GetGemRestConvert(GameSetting::IDRestaurant)));
    EXPECT_EQ(convert->idConvert, 3);

    // The warning bubble belongs to the popup it warns about.
    Controller()->InitPopupHelp();
    engine::GameObject* help = Popup("Help");
    Controller()->InitPopupWarning(2, help, "Not enough gems", {0, 300, 0}, 1.5f);
    engine::Transform* bubble = help->transform()->Find("UIWarning");
    ASSERT_NE(bubble, nullptr);
    // Open counts only direct children of the layer, so 0 here together with the bubble found
    // above proves that it hangs under the Help popup.
    EXPECT_EQ(Open("UIWarning"), 0);
    EXPECT_EQ(bubble->Find("Main/Text/Content")->gameObject()->GetComponent<engine::Text>()->text(), "Not enough gems");
    EXPECT_TRUE(bubble->gameObject()->GetComponent<UIWarningHandle>()->showing());
}

// The objects have to exist before the controller is built, since it looks them up by path. Both
// are inactive, as they would be before use, so the lookup must also find inactive objects.
TEST_F(PopupFactory, TheLevelScreenAndTheMapLoaderAreFoundByTheirScenePaths) {
    engine::GameObject* map = Object("Map");
    engine::GameObject* screenObject = Object("LevelScreen", map, /*rect*/ true);
    auto* screen = screenObject->AddComponent<LevelScreen>();
    screenObject->SetActive(false);
    engine::GameObject* loaderObject = Object("Loading", map);
    // Made inactive before its component is added, so the loader does not begin working until
    // LoadingMap activates the object.
    loaderObject->SetActive(false);
    auto* loader = loaderObject->AddComponent<LoadingController>();

    // Stored in ui directly, because Controller() would build a controller without these two
    // paths.
    ui = MakeController(1, {{"levelScreen", "Map/LevelScreen"}, {"loadingMap", "Map/Loading"}});
    // The paths are resolved by the time the first frame has run, so the two references are not
    // checked before it.
    Frame();
    ASSERT_EQ(ui->_objLevelScreen.get(), screen);
    ASSERT_EQ(ui->_loadingMap.get(), loader);

    ui->InitLevelScreen(0);
    EXPECT_TRUE(screenObject->activeSelf());
    EXPECT_EQ(LevelScreen::instance.get(), screen);

    ui->LoadingMap(2);
    EXPECT_TRUE(Logged("loading the map of world 2", engine::LogLevel::Info));
    EXPECT_TRUE(loaderObject->activeSelf());
    EXPECT_EQ(loader->requestedMap, 2);
}

TEST_F(PopupFactory, AMissingScenePathIsLoggedOnceTheSceneHasStarted) {
    ui = MakeController(1, {{"levelScreen", "Map/Nowhere"}});
    Frame();
    EXPECT_TRUE(Logged("Map/Nowhere"));
    // Without a screen the call must report the problem and return, not use a null reference.
    ui->InitLevelScreen(0);
    EXPECT_TRUE(Logged("no level start screen"));
}

TEST_F(PopupFactory, ConfigurationRejectsUnknownKeysAndSceneKinds) {
    std::string error;
    // A bare controller without scene or object is enough, as Configure only reads the json, fills
    // the fields and reports problems through its return value and the error text.
    UIController probe;
    // 9 is not a known scene kind and is refused, while 3 is accepted below and becomes
    // SceneDecorate. An unknown key such as popups is refused too, which catches misspelt
    // properties in a template.
    EXPECT_FALSE(probe.Configure(json{{"type", "UIController"}, {"statusGame", 9}}, error));
    EXPECT_FALSE(probe.Configure(json{{"type", "UIController"}, {"popups", "X"}}, error));
    EXPECT_TRUE(probe.Configure(json{{"type", "UIController"}, {"statusGame", 3}, {"cardNoAds", "Prefab/IAPPopup/CardNoAds"}},
                                error))
        << error;
    EXPECT_EQ(probe._statusGame, STATUSGAME::SceneDecorate);
    EXPECT_EQ(probe.cardNoAds, "Prefab/IAPPopup/CardNoAds");
}

// ---- scene kind ----

TEST_F(PopupFactory, MultiTouchIsOnOnlyInTheLevelScene) {
    struct Row { int status; bool multiTouch; };
    // The order matters: 2 comes first and again after 0, so the flag is seen going on, off,
    // staying off, on again and off. A controller that only ever cleared it, or only ever set it,
    // would fail.
    for (Row row : {Row{2, true}, Row{1, false}, Row{0, false}, Row{2, true}, Row{3, false}}) {
        UIController* controller = MakeController(row.status, json::object(), "Canvas" + std::to_string(row.status));
        EXPECT_EQ(UIController::Instance(), controller);
        EXPECT_EQ(static_cast<int>(GameSetting::STATUSGAME), row.status);
        EXPECT_EQ(engine::Input::multiTouchEnabled, row.multiTouch) << row.status;
        // The instance has to be cleared as part of the destruction, because it is read on the
        // very next line with no frame in between.
        engine::DestroyImmediate(controller->gameObject());
        EXPECT_EQ(UIController::Instance(), nullptr);
    }
}

TEST_F(PopupFactory, BecomingInactiveClearsTheInstanceWhicheverItHolds) {
    UIController* first = MakeController(1, json::object(), "First");
    first->isLoadMapDone = true;
    UIController* second = MakeController(1, json::object(), "Second");
    EXPECT_EQ(UIController::Instance(), second);
    // Second holds the instance at this point, yet hiding First clears it. The instance is then
    // null although Second is still active, and it is set again only when First is shown.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(UIController::Instance(), nullptr);
    first->gameObject()->SetActive(true);
    EXPECT_EQ(UIController::Instance(), first);
    // Becoming active again also resets the map-loaded flag that was set to true above.
    EXPECT_FALSE(first->isLoadMapDone);
}

// ---- hot keys ----

#if GRILLMOOR_QA_TOOLS
TEST_F(PopupFactory, PressingATwiceAddsFortySecondsOfSuperCook) {
    Controller();
    // Taken before the key presses, so the time that passes during the test can only make the
    // measured span longer, never shorter than 40 seconds.
    const engine::DateTime before = TimeUtils::GetStableServerTime();
    driver->PressKey(engine::KeyCode::A);
    driver->PressKey(engine::KeyCode::A);
    const std::string end = manager->m_DataCurrency().GetString(DataCurrency::InfiniteKey(REWARD_TYPE::SupperCook_Inf), "");
    engine::DateTime endTime;
    ASSERT_TRUE(GameSettingDay::TryParseExactFormat(end, endTime)) << end;
    // The stored value is an end time, so the duration is the difference in ticks divided by the
    // ticks in a second. Two presses of 20 seconds give 40, and the limit of 41 leaves up to one
    // second for the clock to advance.
    const double seconds = static_cast<double>(endTime.Ticks() - before.Ticks()) / engine::TimeSpan::TicksPerSecond;
    EXPECT_GE(seconds, 40.0);
    EXPECT_LT(seconds, 41.0);
}

TEST_F(PopupFactory, EachHotKeyHasItsOwnEffect) {
    Controller();
    const std::pair<engine::KeyCode, REWARD_TYPE> boosters[] = {{engine::KeyCode::B, REWARD_TYPE::DoubleCoins_Inf},
                                                                {engine::KeyCode::C, REWARD_TYPE::FastCooking_Inf},
                                                                {engine::KeyCode::D, REWARD_TYPE::EasyCombo_Inf},
                                                                {engine::KeyCode::E, REWARD_TYPE::HelpingHand_Inf}};
    for (auto [key, booster] : boosters) {
        const char* entry = DataCurrency::InfiniteKey(booster);
        // Checked just before its own key is pressed, so a key that also wrote to a later booster
        // would be caught: if B touched the entry for C, this line would fail on the next pass.
        EXPECT_EQ(manager->m_DataCurrency().GetString(entry, ""), "") << entry;
        driver->PressKey(key);
        EXPECT_NE(manager->m_DataCurrency().GetString(entry, ""), "") << entry;
    }
    // A was never pressed, so its booster must still be empty after the four others.
    EXPECT_EQ(manager->m_DataCurrency().GetString(DataCurrency::InfiniteKey(REWARD_TYPE::SupperCook_Inf), ""), "");
    driver->PressKey(engine::KeyCode::Alpha1);
    driver->PressKey(engine::KeyCode::Alpha2);
    EXPECT_EQ(Open("SuperWelcomePack"), 1);
    EXPECT_EQ(Open("WelcomeBack"), 1);
}
#else
TEST_F(PopupFactory, ABuildWithoutQaToolsIgnoresTheHotKeys) {
    Controller();
    driver->PressKey(engine::KeyCode::A);
    driver->PressKey(engine::KeyCode::Alpha1);
    EXPECT_EQ(manager->m_DataCurrency().GetString(DataCurrency::InfiniteKey(REWARD_TYPE::SupperCook_Inf), ""), "");
    EXPECT_EQ(Open("SuperWelcomePack"), 0);
}
#endif

// ---- key repair ----

struct RepairCase {
    // Becomes the suffix of the test name, so it must be unique among the cases and use only
    // letters and digits.
    const char* name;
    // The state before the repair: the unlock state and key count of world 1, the stage of level
    // 10, and the cards owned.
    int level, keys, stageOfLevel10, cards;
    // Adds a row for level 7 to the key table. With it, a state that would otherwise be repaired,
    // level 5 with 3 keys, is left alone.
    bool level7KeyAtStage2;
    int expectedKeys, expectedCards;
    const char* expectedEntry;  // "" when nothing is stored
};

// Takes over the popup fixture so that each case starts with the same stores and an emptied key
// table, and adds only the case data.
class KeyRepair : public PopupFactory, public ::testing::WithParamInterface<RepairCase> {};

TEST_P(KeyRepair, RepairsOnlyTheKnownBrokenStates) {
    const RepairCase& c = GetParam();
    manager->GetDataWorld(1).SetUnlockState(c.level);
    manager->SetWorldMapKeys(1, c.keys);
    manager->SetLevelStage(1, 10, c.stageOfLevel10);
    manager->m_DataCurrency().SetTotalCard(c.cards);
    if (c.level7KeyAtStage2) ConnectDB::_tableControKey1[7] = TableControlKey{7, 2, 2};
    DataSyncUtils::ReloadPending();
    // The setup above writes keys and cards through the same stores. Emptying the pending data
    // afterwards means that total_keys or total_card found in it later must come from the repair.
    DataSyncUtils::ClearSyncDatas();

    // Building the controller is what runs the check, so all of the state has to be in place
    // before this line.
    Controller();
    EXPECT_EQ(manager->GetWorldMapKeys(1), c.expectedKeys);
    EXPECT_EQ(manager->m_DataCurrency().TotalCard(), c.expectedCards);
    EXPECT_EQ(engine::Prefs::GetString("CompensateKey_Level72", ""), c.expectedEntry);
    // Reading with a default of "" cannot tell an absent entry from an empty one, so the key's
    // presence is checked as well.
    EXPECT_EQ(engine::Prefs::HasKey("CompensateKey_Level72"), std::string(c.expectedEntry) != "");
    const std::string pending = Pending().dump();
    // Only a real change is queued for syncing. An entry of ok_passed records a decision without
    // touching keys or cards, and the entry itself is never part of the queued data.
    const bool repaired = std::string(c.expectedEntry) == "ok_changed";
    EXPECT_EQ(pending.find("total_keys") != std::string::npos, repaired) << pending;
    EXPECT_EQ(pending.find("total_card") != std::string::npos, repaired) << pending;
    EXPECT_EQ(pending.find("CompensateKey") != std::string::npos, false) << pending;

    // A decision once stored is never taken again.
    manager->SetWorldMapKeys(1, c.keys);
    MakeController(1, json::object(), "Again");
    // For a repaired case the broken count is put back and must stay: 3 keys became 4, are set to
    // 3 again, and remain 3 because the decision is stored. In the other cases the expected count
    // equals the starting one, so a second check changes nothing either.
    EXPECT_EQ(manager->GetWorldMapKeys(1), repaired ? c.keys : c.expectedKeys);
}

// Each scene's controller runs the repair check; its trace is for developers only.
TEST_F(PopupFactory, TheKeyRepairCheckTracesOnlyAtDebugLevel) {
    // The switch is global, so its value is remembered here and put back at the end; otherwise the
    // tests that follow would run with debug output on.
    const bool was = engine::DebugLog::Enabled();
    engine::DebugLog::SetEnabled(false);
    Controller();
    EXPECT_FALSE(Logged("CheckAndCompensateKey_Level72", engine::LogLevel::Info));
    engine::DebugLog::SetEnabled(true);
    // A second controller is needed because the check runs when one is built; the first was built
    // while tracing was off.
    MakeController(1, json::object(), "Traced");
    EXPECT_TRUE(Logged("debug: CheckAndCompensateKey_Level72", engine::LogLevel::Info));
    engine::DebugLog::SetEnabled(was);
}

// In the four ok_changed rows one key is added and one card is taken, for example 8 keys and 6
// cards become 9 and 5. With no card left the key is still added and the count stays at 0. Levels
// 12 and 40 store ok_passed with nothing changed. The remaining rows are near misses, such as
// level 11 with 8 keys at stage 2 instead of 1, and store nothing, so they are looked at again
// next time.
INSTANTIATE_TEST_SUITE_P(World1, KeyRepair, ::testing::Values(
    RepairCase{"Level5With3Keys", 5, 3, 0, 6, false, 4, 5, "ok_changed"},
    RepairCase{"Level5With4Keys", 5, 4, 0, 6, false, 4, 6, ""},
    RepairCase{"Level11With7Keys", 11, 7, 1, 6, false, 7, 6, ""},
    RepairCase{"Level11With8KeysStage1", 11, 8, 1, 6, false, 9, 5, "ok_changed"},
    RepairCase{"Level10With9KeysStage2", 10, 9, 2, 6, false, 10, 5, "ok_changed"},
    RepairCase{"Level11With8KeysStage2", 11, 8, 2, 6, false, 8, 6, ""},
    RepairCase{"Level12", 12, 3, 0, 6, false, 3, 6, "ok_passed"},
    RepairCase{"Level40", 40, 20, 3, 6, false, 20, 6, "ok_passed"},
    RepairCase{"Level7KeyAtStage2", 5, 3, 0, 6, true, 3, 6, ""},
    RepairCase{"NoCardLeft", 5, 3, 0, 0, false, 4, 0, "ok_changed"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
