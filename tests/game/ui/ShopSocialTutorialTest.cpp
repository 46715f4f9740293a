// The map's side-feature tutorials: where each starts, and the shop, gifts, hearts and watch-ads
// lessons walked through by taps as a player would.
#include <functional>
#include <ostream>
#include <string>

#include "core/events/SharedEnums.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "core/ui/PopupRegistry.h"
#include "core/ui/UIController.h"
#include "shop/ItemAds.h"
#include "shop/PopupWatchAds.h"
#include "data/store/DataUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Image.h"
#include "features/DailyTaskController.h"
#include "tutorial/AutoPlayerTutorial.h"
#include "map/ButtonMap.h"
#include "map/TopBarMap.h"
#include "shop/ShopController.h"
#include "data/store/DataLoginUtils.h"
#include "engine/net/SocketIo.h"
#include "social/ChatController.h"
#include "social/GameSocketManager.h"
#include "support/MapSceneFixture.h"
#include "tutorial/ItemTutorialBase.h"
#include "tutorial/MoreTutorialBase.h"
#include "tutorial/TargetTutorial.h"
#include "tutorial/TutorialManage.h"

namespace {

using TAB = GameSupport::TAB_IAP;

class SideFeatureTutorial : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        savedTasks = GameSetting::LstDailyObj;
    }
    void TearDown() override {
        GameSetting::LstDailyObj = savedTasks;
        MapSceneFixture::TearDown();
    }

    // The chat, where the hearts lesson points, is a team member's.
    void OpenSocial() {
        DataLoginUtils::SetSyncTeamId(7);
        ASSERT_TRUE(PopupRegistry::Open("PopupUISocial", *UIController::Instance()));
    }
    // World 1 reached up to `level`, with the map's own start-up tutorials out of the way.
    void OpenWorldOneAt(int level) {
        data->GetDataWorldmapManager(1).SetUnlockState(level);
        MarkMapTutorialsDone();
        OpenMap(1);
    }
    ShopController* OpenShop(TAB tab) {
        PopupRegistry::Open<TAB, bool, bool>("PopupShop", *UIController::Instance(), tab, false, false);
        Frame();
        return ShopController::Instance();
    }
    MoreTutorialBase* Running() {
        UIMapHandle* map = UIMapHandle::Instance();
        if (!map || !map->ObjectTut) return nullptr;
        for (MoreTutorialBase* tut : map->ObjectTut->GetComponents<MoreTutorialBase>())
            if (tut->running()) return tut;
        return nullptr;
    }
    TutorialManage* Overlay() { return TutorialManage::Instance(); }
    TargetTutorial* Mask() { return Overlay()->targetTutorial.get(); }
    PositionTarget* Slot(int slot) { return Overlay()->positionTargets[static_cast<size_t>(slot)].get(); }
    bool SlotOn(int slot, engine::GameObject* target) {
        PositionTarget* s = Slot(slot);
        return s && s->gameObject()->activeSelf() && s->found && PositionTarget::TargetObject(s->placed) == target;
    }
    bool HoleShown() { return Mask()->AcceptsTap() && !Mask()->TapTargets().empty(); }
    // Waits past the overlay's tap delay, then taps the highlight.
    void TapHighlight() {
        ASSERT_TRUE(RunUntil([&] { return HoleShown(); }, 3));
        RunFor(0.6);
        ASSERT_TRUE(driver->Tap(Mask()->TapTargets().front()));
    }
    void TapAnywhere() {
        ASSERT_TRUE(RunUntil([&] { return Overlay()->BlockAcceptsTap(); }, 3));
        RunFor(0.6);
        ASSERT_TRUE(driver->Tap(Overlay()->panelBlock.get()));
    }
    engine::Image* Focus(size_t i) { return Mask()->imgFocus[i].get(); }

    std::vector<DailyTaskObj> savedTasks;
};

// ---- where each starts ----

class SideFeatureStart;

struct StartCase {
    const char* name;
    std::function<void(SideFeatureStart&)> act;
    TypeMoreTutorial expected;  // NONE: nothing starts
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class SideFeatureStart : public SideFeatureTutorial, public ::testing::WithParamInterface<StartCase> {
public:
    using SideFeatureTutorial::OpenShop;
    using SideFeatureTutorial::OpenWorldOneAt;
    void Record(const char* key) { GameSettingTutorial::SetTutorial(key, 1); }
    void Forget(const char* key) { GameSettingTutorial::SetTutorial(key, 0); }
    void TapBoosterTab() {
        ShopController* shop = OpenShop(TAB::BUNDLES);
        ASSERT_NE(shop, nullptr);
        ASSERT_TRUE(driver->Tap(shop->btnBoost.get()));
    }
    using SideFeatureTutorial::OpenSocial;
    void OpenDailyTasks() { ASSERT_TRUE(PopupRegistry::Open("DailyTask", *UIController::Instance())); }
    void OpenSocialMap(bool done) {
        data->GetDataWorldmapManager(1).SetUnlockState(GameSetting::LEVEL_UNLOCK_SOCIAL);
        MarkMapTutorialsDone();
        Forget("TUTORIAL_SOCIAL");
        if (done) Record("TUTORIAL_SOCIAL");
        OpenMap(1);
    }
};

TEST_P(SideFeatureStart, StartsAtItsMomentOnce) {
    const StartCase& c = GetParam();
    c.act(*this);
    RunFor(2);
    MoreTutorialBase* tutorial = Running();
    if (c.expected == TypeMoreTutorial::NONE) {
        EXPECT_EQ(tutorial, nullptr) << EnumName(tutorial ? tutorial->type : TypeMoreTutorial::NONE);
        return;
    }
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->type, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Moments, SideFeatureStart, ::testing::Values(
    StartCase{"SocialAtItsLevel", [](SideFeatureStart& t) { t.OpenSocialMap(false); }, TypeMoreTutorial::TutorialSocial},
    StartCase{"SocialDone", [](SideFeatureStart& t) { t.OpenSocialMap(true); }, TypeMoreTutorial::NONE},
    StartCase{"ChatOpens", [](SideFeatureStart& t) { t.OpenWorldOneAt(30); t.OpenSocial(); },
              TypeMoreTutorial::TutorialAskHeartSocial},
    StartCase{"ChatOpensAskHeartDone",
              [](SideFeatureStart& t) { t.OpenWorldOneAt(30); t.Record("TUTORIAL_ASKHEART"); t.OpenSocial(); },
              TypeMoreTutorial::NONE},
    StartCase{"TwoTasksDoneChestClaimed",
              [](SideFeatureStart& t) {
                  t.OpenWorldOneAt(30);
                  testsupport::SetDailyTasksDone(2);
                  DataUtils::SetString(DailyTaskController::ClaimKey(0), "Ok");
                  t.OpenDailyTasks();
              },
              TypeMoreTutorial::NONE},
    StartCase{"BoosterTabPastLevel24", [](SideFeatureStart& t) { t.OpenWorldOneAt(25); t.TapBoosterTab(); },
              TypeMoreTutorial::TutorialDailyWeeklyGift},
    StartCase{"BoosterTabAtLevel24", [](SideFeatureStart& t) { t.OpenWorldOneAt(24); t.TapBoosterTab(); },
              TypeMoreTutorial::NONE},
    StartCase{"BoosterTabGiftsDone",
              [](SideFeatureStart& t) { t.OpenWorldOneAt(25); t.Record("TUTORIAL_DAILY_GIFT"); t.TapBoosterTab(); },
              TypeMoreTutorial::NONE},
    StartCase{"ShopOpensOnBoosters", [](SideFeatureStart& t) { t.OpenWorldOneAt(25); t.OpenShop(TAB::BOOST); },
              TypeMoreTutorial::NONE},
    StartCase{"WatchAdsDone",
              [](SideFeatureStart& t) {
                  t.OpenWorldOneAt(30);
                  t.Record("TUTORIAL_POPUP_ADS");
                  PopupRegistry::Open("RewardAdsMap", *UIController::Instance());
              },
              TypeMoreTutorial::NONE}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return std::string(info.param.name); });

// ---- the shop ----

// Started away from its level the shop lesson takes the shop to be open: it passes over the shop
// button and first points at the booster tab, after one frame, 0.7 s and 1 s. Each tap on the
// highlight does what it points at; the free booster is granted once and the key comes last.
TEST_F(SideFeatureTutorial, ShopLessonWalksTheBoosterTabToTheFreeBooster) {
    OpenWorldOneAt(20);
    ShopController* shop = OpenShop(TAB::BUNDLES);
    ASSERT_NE(shop, nullptr);
    const int before = data->m_DataCurrency().Boost10();
    UIMapHandle::Instance()->ObjectTut->AddComponent<MoreTutorialBase>()->InitStep(TypeMoreTutorial::TutorialShop);

    RunFor(1.5);
    EXPECT_FALSE(Slot(TutorialManage::ButtonFrame)->gameObject()->activeSelf()) << "not before 1.7 s";
    EXPECT_FALSE(Slot(TutorialManage::Circle1)->gameObject()->activeSelf()) << "the shop button is passed over";
    ASSERT_TRUE(RunUntil([&] { return SlotOn(TutorialManage::ButtonFrame, shop->btnBoost.get()); }, 0.5));
    EXPECT_NEAR(Slot(TutorialManage::ButtonFrame)->transform()->localScale().x, 1.2f, 1e-4f);
    EXPECT_EQ(Running()->step, 1);

    RunFor(0.6);
    ASSERT_TRUE(driver->Tap(Overlay()->panelBlock.get()));
    EXPECT_EQ(Running()->step, 1) << "a tap beside the highlight does nothing";
    TapHighlight();
    EXPECT_EQ(shop->tab, TAB::BOOST);

    ASSERT_TRUE(RunUntil([&] { return SlotOn(TutorialManage::ButtonFrame, shop->itemShopBoost[9]->btnBuy.get()); }, 3));
    TapHighlight();
    EXPECT_EQ(data->m_DataCurrency().Boost10(), before + 3);
    EXPECT_TRUE(Overlay()->isTutorial) << "one step is left";

    ASSERT_TRUE(RunUntil([&] { return SlotOn(TutorialManage::ButtonFrame, shop->btnBundles.get()); }, 2));
    TapHighlight();
    EXPECT_EQ(shop->tab, TAB::BUNDLES);
    EXPECT_TRUE(GameSettingTutorial::HasTutorial("FREEBOOST_X2_COINS"));
    EXPECT_FALSE(Overlay()->isTutorial);
    EXPECT_FALSE(Overlay()->BlockShown());
    Frame();
    EXPECT_EQ(UIMapHandle::Instance()->ObjectTut->GetComponent<MoreTutorialBase>(), nullptr);

    // The booster is free only once.
    shop->itemShopBoost[9]->OnclickBuyBoost();
    EXPECT_EQ(data->m_DataCurrency().Boost10(), before + 3);
}

// At world 1's level 13 the lesson begins at the map's shop button, whose tap opens the shop.
TEST_F(SideFeatureTutorial, ShopLessonAtItsLevelOpensTheShopFromTheMap) {
    OpenWorldOneAt(13);
    UIMapHandle::Instance()->ObjectTut->AddComponent<MoreTutorialBase>()->InitStep(TypeMoreTutorial::TutorialShop);
    ButtonMap* buttons = ButtonMap::Instance();
    ASSERT_TRUE(buttons && buttons->btnShop);
    ASSERT_TRUE(RunUntil([&] { return SlotOn(TutorialManage::Circle1, buttons->btnShop.get()); }, 2));
    EXPECT_EQ(ShopController::Instance(), nullptr);
    TapHighlight();
    Frame();
    ASSERT_NE(ShopController::Instance(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return SlotOn(TutorialManage::ButtonFrame, ShopController::Instance()->btnBoost.get()); }, 3));
}

// ---- the shop's gifts ----

// The weekly gift's hole is 1.3 times the row's scale, the daily gift's the row's own; the ring
// over the weekly gift is invisible while its hole shows and white again after the tap, and the
// claim button's frame likewise.
TEST_F(SideFeatureTutorial, GiftsLessonHidesItsRingsAndRestoresThemWhite) {
    OpenWorldOneAt(25);
    ShopController* shop = OpenShop(TAB::BUNDLES);
    ASSERT_TRUE(shop);
    ASSERT_TRUE(driver->Tap(shop->btnBoost.get()));
    ASSERT_TRUE(RunUntil([&] { return SlotOn(TutorialManage::Circle1, shop->WeeklyGift.get()); }, 3));
    ASSERT_TRUE(SlotOn(TutorialManage::Circle2, shop->DailyGift.get()));
    EXPECT_NEAR(Slot(TutorialManage::Circle1)->transform()->localScale().x, 1.3f, 1e-4f);
    EXPECT_NEAR(Slot(TutorialManage::Circle2)->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_EQ(Mask()->shape, UIFocusTypeGM::TwoCircle);
    EXPECT_FLOAT_EQ(Focus(0)->color().a, 0.f);
    EXPECT_FALSE(Mask()->Hole().width <= 0) << "the invisible ring still cuts its hole";

    TapAnywhere();
    EXPECT_EQ(Focus(0)->color(), engine::Color(1, 1, 1, 1));
    ASSERT_TRUE(RunUntil([&] { return SlotOn(TutorialManage::ButtonFrame, shop->btnDailyGift.get()); }, 2));
    EXPECT_FLOAT_EQ(Focus(2)->color().a, 0.f);
    EXPECT_FALSE(GameSettingTutorial::HasTutorial("TUTORIAL_DAILY_GIFT"));
    TapAnywhere();
    EXPECT_EQ(Focus(2)->color(), engine::Color(1, 1, 1, 1));
    EXPECT_TRUE(GameSettingTutorial::HasTutorial("TUTORIAL_DAILY_GIFT"));
    EXPECT_FALSE(Overlay()->isTutorial);
}

// Closing the shop in the middle leaves the ring white for whatever tutorial comes next.
TEST_F(SideFeatureTutorial, GiftsLessonLeftEarlyRestoresTheRing) {
    OpenWorldOneAt(25);
    ShopController* shop = OpenShop(TAB::BUNDLES);
    ASSERT_TRUE(shop && driver->Tap(shop->btnBoost.get()));
    ASSERT_TRUE(RunUntil([&] { return SlotOn(TutorialManage::Circle1, shop->WeeklyGift.get()); }, 3));
    engine::DestroyImmediate(Running());
    EXPECT_EQ(Focus(0)->color(), engine::Color(1, 1, 1, 1));
    EXPECT_FALSE(Overlay()->isTutorial);
}

// ---- hearts from the team ----

// The hearts lesson points at the ask button; the tap on it records the lesson and asks the team.
TEST_F(SideFeatureTutorial, AskHeartLessonsTapAsksTheTeam) {
    if (!GameSocketManager::Instance()) engine::GameObject::Create("GameSocketManager")->AddComponent<GameSocketManager>();
    // A client that never connects keeps what is emitted.
    engine::SocketIoOptions options;
    options.url = "ws://127.0.0.1:9/socket.io/";
    options.autoConnect = false;
    options.reconnection = false;
    OpenWorldOneAt(30);
    OpenSocial();
    ASSERT_TRUE(RunUntil([&] {
        ChatController* chat = ChatController::instance();
        return chat && SlotOn(TutorialManage::ButtonFrame, chat->btnAskHeart.get()) && SlotOn(TutorialManage::Hand, chat->btnAskHeart.get());
    }, 3));
    GameSocketManager::Instance()->socialSocket = std::make_unique<engine::SocketIo>(options);
    EXPECT_FALSE(GameSettingTutorial::HasTutorial("TUTORIAL_ASKHEART"));
    TapHighlight();
    EXPECT_TRUE(GameSettingTutorial::HasTutorial("TUTORIAL_ASKHEART"));
    const std::vector<std::string>& sent = GameSocketManager::Instance()->socialSocket->Buffered();
    int asks = 0;
    for (const std::string& packet : sent) asks += packet.find("team_send_request_heart") != std::string::npos;
    EXPECT_EQ(asks, 1) << "the first tap asks";
    EXPECT_FALSE(Overlay()->isTutorial);
    EXPECT_EQ(Running(), nullptr);
    // The socket client outlives scenes; the next test starts without it.
    engine::DestroyImmediate(GameSocketManager::Instance()->gameObject());
}

// ---- the daily-task chest ----

// The chest lesson is recorded as it shows; its tap claims the first chest.
TEST_F(SideFeatureTutorial, DailyTaskLessonClaimsTheFirstChest) {
    OpenWorldOneAt(30);
    testsupport::SetDailyTasksDone(2);
    ASSERT_TRUE(PopupRegistry::Open("DailyTask", *UIController::Instance()));
    DailyTaskController* tasks = DailyTaskController::intance();
    ASSERT_TRUE(tasks && !tasks->ButtonClaimGift.empty());
    ASSERT_TRUE(RunUntil([&] { return SlotOn(TutorialManage::Circle1, tasks->ButtonClaimGift[0].get()); }, 2));
    EXPECT_TRUE(GameSettingTutorial::HasTutorial("TUTORIAL_DAILYTASK"));
    EXPECT_FALSE(DailyTaskController::Claimed(0));
    TapHighlight();
    EXPECT_TRUE(DailyTaskController::Claimed(0));
    EXPECT_FALSE(DailyTaskController::Claimed(1));
    EXPECT_FALSE(Overlay()->isTutorial);
}

// ---- the watch-ads ladder ----

// The ladder's last step finds the list already run to its end; the later steps lighten the mask
// and each tap restores it; the component stays on the host, idle.
TEST_F(SideFeatureTutorial, WatchAdsScrollsTheListBeforeTheLastGift) {
    OpenWorldOneAt(30);
    ASSERT_TRUE(PopupRegistry::Open("RewardAdsMap", *UIController::Instance()));
    PopupWatchAds* popup = PopupWatchAds::instance();
    ASSERT_TRUE(popup && popup->parent);
    const float start = popup->parent->anchoredPosition().x;
    TapAnywhere();
    ASSERT_TRUE(RunUntil([&] { return SlotOn(TutorialManage::Circle1, popup->objGem.get()); }, 2));
    EXPECT_FLOAT_EQ(Mask()->_coverImage->color().a, 0.f) << "lightened";
    EXPECT_EQ(Focus(1)->color(), engine::Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(popup->parent->anchoredPosition().x, start) << "not scrolled yet";
    TapAnywhere();
    EXPECT_NEAR(Mask()->_coverImage->color().a, 150.f / 255.f, 1e-4f) << "restored";
    EXPECT_NEAR(Focus(1)->color().a, 210.f / 255.f, 1e-4f);

    ASSERT_TRUE(RunUntil([&] { return Slot(TutorialManage::Circle1)->gameObject()->activeSelf(); }, 2));
    EXPECT_FLOAT_EQ(popup->parent->anchoredPosition().x, PopupWatchAds::StripX(popup->NumStep(), popup->NumStep()));
    const engine::Rect view = popup->bg->transform()->Find("Rewards")->gameObject()->rectTransform()->WorldRect();
    const engine::Rect last = popup->lstItemAds.back()->gameObject()->rectTransform()->WorldRect();
    EXPECT_TRUE(last.x >= view.x && last.x + last.width <= view.x + view.width) << "the last gift is in view";
    EXPECT_FALSE(popup->btnScroll->activeSelf());
    EXPECT_TRUE(SlotOn(TutorialManage::Circle1, popup->lstItemAds.back()->gameObject()));
    TapAnywhere();
    EXPECT_FALSE(Overlay()->isTutorial);
    EXPECT_FALSE(Overlay()->BlockShown());
    EXPECT_FALSE(Mask()->_coverImage->gameObject()->activeSelf());
    Frame();
    MoreTutorialBase* idle = UIMapHandle::Instance()->ObjectTut->GetComponent<MoreTutorialBase>();
    ASSERT_NE(idle, nullptr) << "the ladder's component stays";
    EXPECT_FALSE(idle->running());
}

}  // namespace

namespace {

// ---- a new world's coin ----

// On world 2's first visit the coin lesson is recorded as soon as it shows the top bar's coin; a
// tap anywhere moves it to the exchange button, whose tap opens the coin exchange.
TEST_F(SideFeatureTutorial, NewCoinLessonEndsAtTheCoinExchange) {
    MarkMapTutorialsDone();
    GameSettingTutorial::SetTutorial("TUTORIAL_NEW_COIN", 0);
    data->GetDataRes(5).SetUnlockRes("Ok");
    data->GetDataWorldmapManager(2).SetUnlockState(1);
    // Arriving in world 2 starts its hour of coin exchange.
    data->GetDataWorld(2).SetFIRSTPLAYMAP2(GameSetting::ConvertTimeToString(engine::Clock::UtcNow()));
    LoadMap(2);
    TopBarMap* bar = TopBarMap::Instance();
    ButtonMap* buttons = ButtonMap::Instance();
    ASSERT_TRUE(bar && buttons);
    ASSERT_TRUE(RunUntil([&] { return SlotOn(TutorialManage::ButtonFrame, bar->imgCoins.get()); }, 10));
    EXPECT_TRUE(GameSettingTutorial::HasTutorial("TUTORIAL_NEW_COIN")) << "recorded as it shows";
    EXPECT_FALSE(Slot(TutorialManage::Hand)->gameObject()->activeSelf());
    TapAnywhere();
    ASSERT_TRUE(RunUntil([&] { return SlotOn(TutorialManage::Circle1, buttons->btnExChange.get()); }, 2));
    EXPECT_TRUE(SlotOn(TutorialManage::Hand, buttons->btnExChange.get()));
    TapHighlight();
    EXPECT_FALSE(Overlay()->isTutorial);
    ASSERT_TRUE(RunUntil([] { return engine::GameObject::Find("ExchangeCoinShop") != nullptr; }, 1))
        << "the coin exchange opens";
}

}  // namespace

namespace {

// The campaign bot meets the social lesson at its level, and the hearts lesson wherever the social
// screen opens (it needs a server account, so a test opens it); tapping only what the overlay lets
// through, it gets past both.
TEST_F(SideFeatureTutorial, BotTapsThroughTheSocialAndHeartsLessons) {
    data->GetDataWorldmapManager(1).SetUnlockState(GameSetting::LEVEL_UNLOCK_SOCIAL);
    MarkMapTutorialsDone();
    GameSettingTutorial::SetTutorial("TUTORIAL_SOCIAL", 0);
    OpenMap(1);
    ASSERT_TRUE(RunUntil([&] { return Running() != nullptr; }, 3));
    auto botUntil = [&](const char* key) {
        return RunUntil([&] {
            AutoPlayerTutorial::Step(*driver);
            return GameSettingTutorial::HasTutorial(key) && !AutoPlayerTutorial::Showing();
        }, 20);
    };
    ASSERT_TRUE(botUntil("TUTORIAL_SOCIAL"));
    EXPECT_FALSE(Overlay()->isTutorial);

    OpenSocial();
    ASSERT_TRUE(RunUntil([&] { return Running() != nullptr; }, 3));
    ASSERT_TRUE(botUntil("TUTORIAL_ASKHEART"));
    EXPECT_FALSE(Overlay()->isTutorial);
    EXPECT_EQ(Running(), nullptr);
}

}  // namespace
