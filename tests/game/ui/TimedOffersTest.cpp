// The timed offers on the map as a player meets them: the welcome chain's countdowns on the local
// clock across their start and end, the no-ads offer, the attached panels and the shop's starter
// and bundle buttons; a pack is granted only on the store's confirmation, once, a restart included.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "core/constants/FeatureKey.h"
#include "core/constants/GameConstan.h"
#include "core/constants/GameConstanIAP.h"
#include "core/events/EventDispatcher.h"
#include "core/events/EventPayloads.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "engine/services/PurchaseService.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "boot/bot/AutoPlayerMap.h"
#include "data/store/GameData.h"
#include "shop/FeaturePackController.h"
#include "shop/HelperPack.h"
#include "shop/IAPControler.h"
#include "shop/IAPGreatDeal.h"
#include "shop/IAPItem.h"
#include "shop/IAPLimitedOffer.h"
#include "shop/IAPManagerStarterKit.h"
#include "shop/IAPManagerStarterPack.h"
#include "effects/ItemRewardIAP2020.h"
#include "shop/IAPBase.h"
#include "shop/NoAdsController.h"
#include "data/iap/OfferPacks.h"
#include "shop/RewardIAP2020.h"
#include "shop/UIAttach_Welcome.h"
#include "core/state/GameSettingIAP.h"
#include "shop/ItemShopGem.h"
#include "shop/ShopAI.h"
#include "shop/ShopController.h"
#include "map/UIMapHandle.h"
#include "support/MapSceneFixture.h"

namespace {

using engine::PurchaseAnswer;
using engine::PurchaseService;

class TimedOffers : public testsupport::MapSceneFixture {
protected:
    void SetUp() override {
        MapSceneFixture::SetUp();
        engine::Clock::SetTimeZone("+07:00");
        IAPControler::LoadPrices();
        IAPControler::DeliverPendingPurchases();
        MarkMapTutorialsDone();
        OpenMap(1);
        SetPackValues();
        GameSetting::IDRestaurant = 3;
    }

    static void SetPackValues() {
        GameSetting::CoinsStarterPack = 1000, GameSetting::GemStarterPack = 50, GameSetting::infinityHeartWelcomePack = 90;
        GameSetting::MoreStarterPack = 150;
        GameSetting::CoinSpecialOffer = 3000, GameSetting::GemSpecialOffer = 120, GameSetting::infinityHeartSPWelcomePack = 0;
        GameSetting::lstBoostSpecial = {1, 3, 28};
        GameSetting::lstRewardSupperPack = {2, 3, 90};
        GameSetting::CoinMegaPack = 9000, GameSetting::GemMegaPack = 400, GameSetting::infinityHeartMegaPack = 120;
        GameSetting::lstBoostMegaPack = {5, 6, 30};
        GameSetting::lstRewardMegaPack = {4, 4, 900};
    }

    UIController* ui() { return UIController::Instance(); }

    std::string Label(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root->transform()->Find(path);
        return t ? t->gameObject()->GetComponent<engine::Text>()->text() : "(none)";
    }

    bool TapPath(engine::GameObject* root, const std::string& path) {
        engine::Transform* t = root->transform()->Find(path);
        return t && driver->Tap(t->gameObject());
    }

    void Restart() {
        engine::Engine::Shutdown();
        engine::Prefs::Close();
        engine::Engine::Init();
        engine::GameObject* holder = engine::GameObject::Create("DataManager");
        data = holder->AddComponent<DataManager>();
        engine::MarkPersistent(holder);
        ConnectDB::LoadDataGame();
        SetPackValues();
        GameSetting::IDRestaurant = 3;
        IAPControler::DeliverPendingPurchases();
        Frame();
    }

    int Coins() { return GameConstan::GetCoin(false, 1); }
    DataCurrency& currency() { return data->m_DataCurrency(); }

    // The badge a buyer works out from the price and the former price a popup shows: the share off,
    // to the nearest percent.
    static std::string DiscountShown(const std::string& price, const std::string& former) {
        const auto amount = [](const std::string& text) {
            const size_t digit = text.find_first_of("0123456789");
            return digit == std::string::npos ? 0.0 : std::stod(text.substr(digit));
        };
        const double now = amount(price), before = amount(former);
        if (now <= 0.0 || before <= now) return "(no discount)";
        return std::to_string(std::lround((1.0 - now / before) * 100.0)) + "% OFF";
    }
};

// The welcome pack's end is stored the first time it shows and never moves: a second showing keeps
// it, the label counts down to it on the local clock, and past it the pack counts as ended.
TEST_F(TimedOffers, WelcomePackCountsDownToTheEndStoredOnFirstShowing) {
    const std::string key = "COUNT_DOWN_TIMER_STARTERPACK_1_3";
    ASSERT_FALSE(DataUtils::HasKey(key));
    ui()->InitWelcomePack();
    Frame();
    IAPManagerStarterPack* popup = IAPManagerStarterPack::instance();
    ASSERT_NE(popup, nullptr);
    const std::string end = DataUtils::GetString(key);
    EXPECT_EQ(end, GameSetting::ConvertTimeToString(engine::Clock::Now().AddHours(24)));
    // A frame has passed since the popup opened.
    EXPECT_EQ(Label(popup->gameObject(), "Main/CountDown/TxtTime"), "23:59:59");
    EXPECT_EQ(Label(popup->gameObject(), "Main/Rewards/Heart/TxtHeart"), "1h30m") << "the pack grants 90 minutes";
    EXPECT_EQ(Label(popup->gameObject(), "Main/BtnBuy/TxtPrice"), "$3.99");
    EXPECT_EQ(Label(popup->gameObject(), "Main/TxtPriceSale"), "$6.99");
    // The table's bonus says 150; the badge says what the two prices shown save.
    EXPECT_EQ(Label(popup->gameObject(), "Main/More/TxtMore"),
              DiscountShown(Label(popup->gameObject(), "Main/BtnBuy/TxtPrice"), Label(popup->gameObject(), "Main/TxtPriceSale")));

    engine::Clock::Advance(3 * 3600 + 5 * 60 + 9);
    Frame();
    EXPECT_EQ(Label(popup->gameObject(), "Main/CountDown/TxtTime"), "20:54:50");
    engine::Handle<engine::GameObject> first(popup->gameObject());
    ASSERT_TRUE(TapPath(popup->gameObject(), "Main/BtnClose"));
    ASSERT_TRUE(Gone(first));
    EXPECT_EQ(DataUtils::GetInt("OpenOffer"), 1);

    ui()->InitWelcomePack();
    Frame();
    popup = IAPManagerStarterPack::instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(DataUtils::GetString(key), end) << "a second showing keeps the first end";
    EXPECT_FALSE(ui()->CheckExpireWelcomePack(1));

    engine::Clock::Advance(20 * 3600 + 54 * 60 + 49);
    Frame();
    EXPECT_EQ(Label(popup->gameObject(), "Main/CountDown/TxtTime"), "00:00:01");
    engine::Clock::Advance(5);
    Frame();
    EXPECT_EQ(Label(popup->gameObject(), "Main/CountDown/TxtTime"), "00:00:01") << "the label stops at its last text";
    EXPECT_TRUE(ui()->CheckExpireWelcomePack(1));
    EXPECT_FALSE(ui()->CheckExpireWelcomePack(2)) << "the next step has not started";
}

// A welcome pack opened after its stored end (a later start, a clock moved on) still shows its
// price and a countdown at zero, and its button takes it.
TEST_F(TimedOffers, WelcomePackOpenedPastItsEndShowsItsPriceAndTakesIt) {
    DataUtils::SetString("COUNT_DOWN_TIMER_STARTERPACK_1_3", GameSetting::ConvertTimeToString(engine::Clock::Now().AddHours(-30)));
    ui()->InitWelcomePack();
    Frame();
    IAPManagerStarterPack* popup = IAPManagerStarterPack::instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Label(popup->gameObject(), "Main/BtnBuy/TxtPrice"), "$3.99");
    EXPECT_EQ(Label(popup->gameObject(), "Main/TxtPriceSale"), "$6.99");
    EXPECT_EQ(Label(popup->gameObject(), "Main/CountDown/TxtTime"), "00:00:00");
    EXPECT_TRUE(popup->buyBound());
    const int gems = GameConstan::GetGem();
    ASSERT_TRUE(TapPath(popup->gameObject(), "Main/BtnBuy"));
    RunFor(1);
    EXPECT_EQ(GameConstan::GetGem(), gems + GameSetting::GemStarterPack);
    EXPECT_TRUE(DataUtils::HasKey("BUY_STARTER_PACK_3"));
}

// Changing restaurant starts its own chain; the old restaurant's keys stay.
TEST_F(TimedOffers, EachRestaurantRunsItsOwnChain) {
    ui()->InitWelcomePack();
    Frame();
    const std::string third = DataUtils::GetString("COUNT_DOWN_TIMER_STARTERPACK_1_3");
    ASSERT_FALSE(third.empty());
    IAPManagerStarterPack::instance()->Close();
    engine::Clock::Advance(24 * 3600);
    EXPECT_TRUE(ui()->CheckExpireWelcomePack(1));
    GameSetting::IDRestaurant = 4;
    EXPECT_FALSE(ui()->CheckExpireWelcomePack(1));
    ui()->InitWelcomePack();
    Frame();
    EXPECT_EQ(DataUtils::GetString("COUNT_DOWN_TIMER_STARTERPACK_1_4"),
              GameSetting::ConvertTimeToString(engine::Clock::Now().AddHours(24)));
    EXPECT_EQ(DataUtils::GetString("COUNT_DOWN_TIMER_STARTERPACK_1_3"), third);
}

// A refused or cancelled purchase grants nothing and marks nothing taken; the popup stays open.
class WelcomeNotConfirmed : public TimedOffers, public ::testing::WithParamInterface<PurchaseAnswer> {};
TEST_P(WelcomeNotConfirmed, GrantsNothing) {
    PurchaseService::SetStoreAnswer(GetParam());
    ui()->InitSuperWelcomePack();
    Frame();
    UISpecialOfferHandle* popup = UISpecialOfferHandle::Instance();
    ASSERT_NE(popup, nullptr);
    const int coins = Coins(), gems = GameConstan::GetGem(), boosters = currency().Boost1();
    ASSERT_TRUE(TapPath(popup->gameObject(), "Main/BtnBuy"));
    RunFor(1);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_EQ(currency().Boost1(), boosters);
    EXPECT_FALSE(DataUtils::HasKey("BUY_SPECIAL_OFFER_3"));
    EXPECT_EQ(currency().CountPurchase(), 0);
    EXPECT_EQ(UISpecialOfferHandle::Instance(), popup);
}
INSTANTIATE_TEST_SUITE_P(Answers, WelcomeNotConfirmed, ::testing::Values(PurchaseAnswer::Refuse, PurchaseAnswer::Cancel));

// Confirmed, the super welcome pack grants its coins, gems and boosters (the timed one in seconds),
// marks the step taken in this restaurant, books its price and closes; on the map no reveal opens.
TEST_F(TimedOffers, SuperWelcomeConfirmedGrantsOnceAndCloses) {
    ui()->InitSuperWelcomePack();
    Frame();
    UISpecialOfferHandle* popup = UISpecialOfferHandle::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Label(popup->gameObject(), "Main/Rewards/Boost1/Txt"), "x2");
    EXPECT_EQ(Label(popup->gameObject(), "Main/Rewards/Boost3/Txt"), "1m30");
    EXPECT_FALSE(popup->transform()->Find("Main/Rewards/Heart")->gameObject()->activeSelf()) << "no hearts in this pack";
    const int coins = Coins(), gems = GameConstan::GetGem(), boosters = currency().Boost1();
    engine::Handle<engine::GameObject> handle(popup->gameObject());
    ASSERT_TRUE(TapPath(popup->gameObject(), "Main/BtnBuy"));
    ASSERT_TRUE(Gone(handle));
    EXPECT_EQ(Coins(), coins + 3000);
    EXPECT_EQ(GameConstan::GetGem(), gems + 120);
    EXPECT_EQ(currency().Boost1(), boosters + 2);
    EXPECT_EQ(DataUtils::GetString("BUY_SPECIAL_OFFER_3"), "OK");
    EXPECT_FALSE(DataUtils::HasKey("OpenOffer"));
    EXPECT_EQ(currency().CountPurchase(), 1);
    EXPECT_FLOAT_EQ(currency().TotalPurchases(), 9.99f);
    EXPECT_EQ(RewardIAP2020::Instance(), nullptr);
    ASSERT_EQ(PurchaseService::Purchases().size(), 1u);
    EXPECT_TRUE(PurchaseService::Purchases()[0].granted);
}

// A purchase the store had not answered when the program ended is granted once at the next start.
struct RestartCase {
    const char* name;
    const char* product;
    const char* takenKey;  // null for a pack without a taken mark
    int gems;              // gems the pack adds
};
class OfferAcrossARestart : public TimedOffers, public ::testing::WithParamInterface<RestartCase> {};
TEST_P(OfferAcrossARestart, IsGrantedOnceAtTheNextStart) {
    const RestartCase& c = GetParam();
    PurchaseService::SetStoreAnswer(PurchaseAnswer::Hold);
    ASSERT_NE(OfferPacks::Buy(c.product, [] {
        ADD_FAILURE() << "the buyer is gone by the answer";
        return false;
    }), false);
    RunFor(0.5);
    const int gems = GameConstan::GetGem();
    if (c.takenKey) {
        EXPECT_FALSE(DataUtils::HasKey(c.takenKey));
    }

    Restart();
    EXPECT_EQ(GameConstan::GetGem(), gems + c.gems);
    if (c.takenKey) {
        EXPECT_TRUE(DataUtils::HasKey(c.takenKey));
    }
    EXPECT_EQ(currency().CountPurchase(), 1);

    Restart();
    EXPECT_EQ(GameConstan::GetGem(), gems + c.gems) << "granted once only";
    EXPECT_EQ(currency().CountPurchase(), 1);
}
INSTANTIATE_TEST_SUITE_P(Offers, OfferAcrossARestart, ::testing::Values(
    RestartCase{"WelcomePack", "welcomepacknewsale", "BUY_STARTER_PACK_3", 50},
    RestartCase{"SuperWelcomePack", "supperwelcomepacknewsale", "BUY_SPECIAL_OFFER_3", 120},
    RestartCase{"MegaPack", "megawelcomepacknewsale", "BUY_MEGA_PACK_3", 400},
    RestartCase{"NoAdsPack", "noads01", "Buy_NoAds", 100},
    RestartCase{"NoAdsAlone", "removeads01", "Buy_NoAds", 0},
    RestartCase{"StarterKitOnSale", "kit01sale", "BuyStarterKitPack1", 100},
    RestartCase{"StarterKitRegular", "kit02", "BuyStarterKitPack2", 250},
    RestartCase{"FeaturePack", "featurepack01sale", "FeaturePackBuy1", 100},
    RestartCase{"FeaturePackAtFullPrice", "featurepack03", "FeaturePackBuy3", 300},
    RestartCase{"HelperPack", "helperpack", nullptr, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// A confirmed purchase whose pack row is missing from its table grants nothing and keeps its receipt
// undelivered, through a start that still lacks the row, until a start with the row grants it once.
struct MissingRowCase {
    const char* name;
    const char* product;
    int gems;
    void (*dropRow)();
    bool (*taken)(DataManager*);
};
class OfferWithoutItsRow : public TimedOffers, public ::testing::WithParamInterface<MissingRowCase> {};
TEST_P(OfferWithoutItsRow, StaysUndeliveredUntilTheRowIsBack) {
    const MissingRowCase& c = GetParam();
    PurchaseService::SetStoreAnswer(PurchaseAnswer::Hold);
    const std::string product = c.product;
    ASSERT_TRUE(OfferPacks::Buy(product, [product] { return OfferPacks::Grant(product); }));
    const int purchase = PurchaseService::Purchases().back().purchaseId;
    c.dropRow();
    const int gems = GameConstan::GetGem();
    PurchaseService::Answer(purchase, PurchaseAnswer::Confirm);
    Frame();
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_FALSE(c.taken(data));
    EXPECT_TRUE(Logged("grants nothing"));
    ASSERT_EQ(PurchaseService::Purchases().size(), 1u);
    EXPECT_TRUE(PurchaseService::Purchases()[0].confirmed);
    EXPECT_FALSE(PurchaseService::Purchases()[0].granted);

    Restart();  // the row is still missing
    EXPECT_EQ(GameConstan::GetGem(), gems);
    ASSERT_EQ(PurchaseService::Purchases().size(), 1u);
    EXPECT_FALSE(PurchaseService::Purchases()[0].granted);

    // The table comes back whole, as after a database update.
    ConnectDB::_dicFeatureData.clear();
    ConnectDB::_dicGreatData.clear();
    Restart();
    EXPECT_EQ(GameConstan::GetGem(), gems + c.gems);
    EXPECT_TRUE(c.taken(data));
    EXPECT_EQ(currency().CountPurchase(), 1);
    Restart();
    EXPECT_EQ(GameConstan::GetGem(), gems + c.gems) << "granted once only";
}
INSTANTIATE_TEST_SUITE_P(Offers, OfferWithoutItsRow, ::testing::Values(
    MissingRowCase{"FeaturePack", "featurepack01sale", 100,
                   [] {
                       ConnectDB::LoadFeaturePack();
                       ConnectDB::_dicFeatureData.erase(1);
                   },
                   [](DataManager*) { return DataUtils::HasKey("FeaturePackBuy1"); }},
    MissingRowCase{"GreatDeal", "greatdeal22", 160,
                   [] {
                       ConnectDB::LoadGreatDealData();
                       ConnectDB::_dicGreatData.erase(2);
                   },
                   [](DataManager* d) { return d->m_DataGreatDeal().GetBuy(2) == "Ok"; }}),
    [](const auto& info) { return std::string(info.param.name); });

// The no-ads pack sets the flag and grants the row's rewards; its reveal lists the no-ads first and
// closing the reveal closes the offer.
TEST_F(TimedOffers, NoAdsPackSetsTheFlagAndGrantsItsRewards) {
    ui()->InitNoAdsIAP();
    Frame();
    NoAdsController* popup = NoAdsController::instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gridLayout->constraintCount(), 1);
    EXPECT_EQ(popup->cells.size(), 2u);
    EXPECT_EQ(Label(popup->gameObject(), "BG/BtnBuyIAP/TxtPrice"), "$1.99");
    EXPECT_EQ(Label(popup->gameObject(), "BG/TxtSale"), "$6.99");
    EXPECT_EQ(Label(popup->gameObject(), "BG/BtnBuyPackAds/TxtPrice"), "$0.99");
    const int gems = GameConstan::GetGem(), boosters = currency().Boost1();
    engine::Handle<engine::GameObject> handle(popup->gameObject());
    ASSERT_TRUE(TapPath(popup->gameObject(), "BG/BtnBuyIAP"));
    ASSERT_TRUE(RunUntil([] { return RewardIAP2020::Instance() != nullptr; }, 2));
    EXPECT_EQ(currency().NoAds(), "ok");
    EXPECT_EQ(GameConstan::GetGem(), gems + 100);
    EXPECT_EQ(currency().Boost1(), boosters + 2);
    EXPECT_EQ(DataUtils::GetString("Buy_NoAds"), "Ok");
    RunFor(1.5);
    RewardIAP2020* reveal = RewardIAP2020::Instance();
    ASSERT_FALSE(reveal->Clones.empty());
    EXPECT_EQ(reveal->Clones[0]->Type_, REWARD_TYPE::NoAds);
    ASSERT_TRUE(ContinuePastTheReveal());
    EXPECT_TRUE(Gone(handle)) << "the offer closes behind its reveal";
}

// With five rewards or more the grid lays them out on two lines.
TEST_F(TimedOffers, NoAdsGridTakesTwoLinesFromFiveRewards) {
    ConnectDB::LoadNoAds();
    const IAP::IAPObject shipped = ConnectDB::_objIAP;
    for (auto [ids, lines] : {std::pair{std::vector<int>{15, 1, 3, 5}, 1}, std::pair{std::vector<int>{15, 1, 3, 5, 6}, 2}}) {
        ConnectDB::_objIAP.LstIDBoost = ids;
        ConnectDB::_objIAP.LstQuantityReward = std::vector<int>(ids.size(), 1);
        ui()->InitNoAdsIAP();
        Frame();
        NoAdsController* popup = NoAdsController::instance();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->gridLayout->constraintCount(), lines) << ids.size() << " rewards";
        EXPECT_EQ(popup->cells.size(), ids.size());
        engine::Handle<engine::GameObject> handle(popup->gameObject());
        popup->ClosePopup();
        ASSERT_TRUE(Gone(handle));
    }
    ConnectDB::_objIAP = shipped;
}

// No ads alone sets the flag and nothing else.
TEST_F(TimedOffers, NoAdsAloneSetsOnlyTheFlag) {
    ui()->InitNoAdsIAP();
    Frame();
    NoAdsController* popup = NoAdsController::instance();
    ASSERT_NE(popup, nullptr);
    const int gems = GameConstan::GetGem();
    ASSERT_TRUE(TapPath(popup->gameObject(), "BG/BtnBuyPackAds"));
    ASSERT_TRUE(RunUntil([] { return RewardIAP2020::Instance() != nullptr; }, 2));
    EXPECT_EQ(currency().NoAds(), "ok");
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_FLOAT_EQ(currency().TotalPurchases(), 0.99f);
}

// Taking the no-ads pack drops the pack's countdown; a second tap while its reveal is open buys
// and grants nothing more.
TEST_F(TimedOffers, NoAdsPackDropsItsCountdownAndIgnoresTapsUnderTheReveal) {
    ConnectDB::LoadNoAds();
    const std::string countdown = "COUNT_DOWN_TIME" + ConnectDB::_objIAP.Lable;
    DataUtils::SetString(countdown, "2026/12/30 00:00:00");
    ui()->InitNoAdsIAP();
    Frame();
    NoAdsController* popup = NoAdsController::instance();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(TapPath(popup->gameObject(), "BG/BtnBuyIAP"));
    ASSERT_TRUE(RunUntil([] { return RewardIAP2020::Instance() != nullptr; }, 2));
    EXPECT_FALSE(DataUtils::HasKey(countdown));
    const int gems = GameConstan::GetGem();
    popup->BuyPack();
    RunFor(1.0);
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_FLOAT_EQ(currency().TotalPurchases(), 1.99f);
}

// A pack granted without the no-ads switch leaves the flag alone: it grants the row's rewards,
// records no no-ads reward and still marks the pack bought.
TEST_F(TimedOffers, PackWithoutTheNoAdsSwitchGrantsOnlyItsRewards) {
    IAP::IAPObject pack;
    pack.Lable = "TilePack";
    pack.LstIDBoost = std::vector<int>{15, 1};
    pack.LstQuantityReward = std::vector<int>{30, 2};
    const int gems = GameConstan::GetGem(), boosters = currency().Boost1();
    IAPBase::GrantPack(pack, GameConstanIAP::IAP_REMOVE_ADS_SALE, false);
    EXPECT_EQ(currency().NoAds(), "");
    EXPECT_EQ(GameConstan::GetGem(), gems + 30);
    EXPECT_EQ(currency().Boost1(), boosters + 2);
    EXPECT_EQ(DataUtils::GetString("Buy_TilePack"), "Ok");
    ASSERT_TRUE(RunUntil([] { return RewardIAP2020::Instance() != nullptr; }, 2));
    RunFor(1.5);
    ASSERT_FALSE(RewardIAP2020::Instance()->Clones.empty());
    for (const auto& cell : RewardIAP2020::Instance()->Clones) EXPECT_NE(cell->Type_, REWARD_TYPE::NoAds);
}

// The attached welcome panel takes the running step: pack 2 grants as its popup does, tells the
// host and, on the map, shows the reveal.
TEST_F(TimedOffers, AttachedWelcomePanelGrantsTheStepAndShowsTheReveal) {
    DataUtils::SetString("BUY_STARTER_PACK_3", "OK");
    ui()->cardWelcomePack = "Prefab/IAPPopup/CardWelcomePack";
    // The feature pack runs longer, so the welcome chain's step wins the card.
    DataUtils::SetString(Feature::FeatureKey::COUNT_DOWN_TIME,
                         GameSetting::ConvertTimeToString(engine::Clock::UtcNow().AddHours(60)));
    engine::GameObject* card = ui()->GetAttachOffer(ui()->PopupParent());
    ASSERT_NE(card, nullptr);
    auto* panel = card->GetComponent<UIAttach_Welcome>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->id_pack, 2);
    EXPECT_EQ(Label(card, "Title"), "Super welcome pack");
    EXPECT_EQ(Label(card, "Time"), "48:00:00") << "shown on activation, before a frame passes";
    EXPECT_TRUE(card->transform()->Find("Main2/Items/Boost1")->gameObject()->activeSelf());
    EXPECT_EQ(Label(card, "Main2/Items/Boost1/Txt"), "x2");
    EXPECT_FALSE(card->transform()->Find("Main2/Items/Boost5")->gameObject()->activeSelf());
    int told = 0;
    const auto listener = EventHandlerFor<EventName::PurchaseAttachOffer>::Of(this, "host", [&told]() { ++told; });
    EventDispatcher::Instance().AddListener<EventName::PurchaseAttachOffer>(listener);
    const int coins = Coins();
    ASSERT_TRUE(TapPath(card, "Main2/BtnBuy"));
    ASSERT_TRUE(RunUntil([] { return RewardIAP2020::Instance() != nullptr; }, 2));
    EventDispatcher::Instance().RemoveListener<EventName::PurchaseAttachOffer>(listener);
    EXPECT_EQ(Coins(), coins + 3000);
    EXPECT_EQ(DataUtils::GetString("BUY_SPECIAL_OFFER_3"), "OK");
    EXPECT_EQ(told, 1);
    engine::Clock::Advance(49 * 3600);
    Frame();
    EXPECT_EQ(Label(card, "Time"), "-01:00:00") << "the panel counts on past its end";
}

TEST(OfferTexts, CountdownHeartsAndTimedBoosters) {
    EXPECT_EQ(OfferPacks::Countdown(engine::TimeSpan::FromSeconds(47 * 3600 + 5 * 60 + 9)), "47:05:09");
    EXPECT_EQ(OfferPacks::Countdown(engine::TimeSpan::FromSeconds(100 * 3600)), "100:00:00");
    // The text is the time granted, to the minute: a 90-minute pack never reads "1h".
    for (auto [minutes, text] : {std::pair{60, "1h"}, {90, "1h30m"}, {119, "1h59m"}, {120, "2h"}, {720, "12h"}, {59, "59m"}, {0, "0m"}}) {
        EXPECT_EQ(OfferPacks::HeartText(minutes), text) << minutes;
        EXPECT_EQ(UIAttach_Welcome::HeartText(minutes), text) << minutes;
    }
    for (auto [seconds, text] : {std::pair{90, "1m30"}, {900, "15m"}, {59, "0m59"}})
        EXPECT_EQ(OfferPacks::TimedBoostText(seconds), text) << seconds;
}

// The shop's starter pack button hides an open welcome popup without marking the chain's step
// taken or storing "OpenOffer"; the bundle buttons, sale variants included, store the bundle taken.
TEST_F(TimedOffers, StarterAndBundleButtonsKeepTheirOwnMarks) {
    ui()->InitWelcomePack();
    Frame();
    engine::Handle<engine::GameObject> welcome(IAPManagerStarterPack::instance()->gameObject());
    engine::GameObject* host = Object("Tile", nullptr, true);
    auto* item = host->AddComponent<IAPItem>();
    item->iapType = IAPType::IAP_STARTERPARK;
    const int coins = Coins();
    item->ButtonClick();
    ASSERT_TRUE(Gone(welcome));
    EXPECT_EQ(Coins(), coins + 1000);
    EXPECT_EQ(DataUtils::GetString("BUY_STARTER_PACK"), "OK");
    EXPECT_FALSE(DataUtils::HasKey("BUY_STARTER_PACK_3"));
    EXPECT_FALSE(DataUtils::HasKey("OpenOffer"));
    ASSERT_TRUE(ContinuePastTheReveal());

    item->iapType = IAPType::IAP_BundlePack1_Sale;
    const int gems = GameConstan::GetGem();
    item->ButtonClick();
    ASSERT_TRUE(RunUntil([] { return RewardIAP2020::Instance() != nullptr; }, 2));
    EXPECT_EQ(GameConstan::GetGem(), gems + GameSetting::B1_Gem);
    EXPECT_EQ(DataUtils::GetString("BuyBundle1_Sale"), "Ok");
    EXPECT_EQ(DataUtils::GetInt("OpenOffer"), 1);
}

// A kit's sale window starts on the first opening and holds its sale price; once it is over the kit
// stays at its regular price when its row does not repeat the sale, and a new window starts at
// once when it does.
class StarterKitWindow : public TimedOffers, public ::testing::WithParamInterface<int> {};
TEST_P(StarterKitWindow, SaleHoldsForItsWindowThenRepeatsOrEnds) {
    const int offer = GetParam();
    ui()->InitPopupStarter_Kits();
    Frame();
    IAPStarterKitPopup* popup = IAPStarterKitPopup::Instance();
    ASSERT_NE(popup, nullptr);
    GameSetting::P1_SaleOffer = offer;
    engine::GameObject* kit1 = popup->transform()->Find("BG/Kit1/PriceHolder/Price")->gameObject();
    const std::string end = DataUtils::GetString("CountDownSPKit11");
    EXPECT_EQ(end, GameSetting::ConvertTimeToString(engine::Clock::Now().AddHours(24)));
    EXPECT_FALSE(DataUtils::GetString("CountDownSPKit21").empty()) << "each kit has its own window";
    EXPECT_EQ(Label(kit1, "BtnBuy/TxtPrice"), "$3.99");
    EXPECT_EQ(Label(kit1, "SaleGroup/TxtPriceSale"), "$14.99");
    EXPECT_EQ(Label(kit1, "Badge/TxtSale"), "- 75%");
    EXPECT_EQ(Label(kit1, "SaleGroup/TxtTimer"), "23:59:59");
    EXPECT_EQ(popup->pack[0].bound, 1);

    engine::Clock::Advance(24 * 3600);
    Frame();
    if (offer == 0) {
        EXPECT_EQ(popup->pack[0].bound, 2);
        EXPECT_EQ(Label(kit1, "BtnBuy/TxtPrice"), "$14.99");
        EXPECT_FALSE(kit1->transform()->Find("SaleGroup")->gameObject()->activeSelf());
        EXPECT_EQ(DataUtils::GetString("CountDownSPKit11"), end);
    } else {
        EXPECT_EQ(popup->pack[0].bound, 1);
        EXPECT_EQ(DataUtils::GetString("CountDownSPKit11"),
                  GameSetting::ConvertTimeToString(engine::Clock::Now().AddHours(24)));
    }
}
INSTANTIATE_TEST_SUITE_P(Offer, StarterKitWindow, ::testing::Values(0, 3));

// Taking kit 2 on sale grants its contents once confirmed and moves only kit 2 to its regular
// view; refused, it grants nothing.
TEST_F(TimedOffers, StarterKitTakenOnSaleKeepsTheOtherKitOnSale) {
    ui()->InitPopupStarter_Kits();
    Frame();
    IAPStarterKitPopup* popup = IAPStarterKitPopup::Instance();
    ASSERT_NE(popup, nullptr);
    const int coins = Coins(), gems = GameConstan::GetGem();
    PurchaseService::SetStoreAnswer(PurchaseAnswer::Refuse);
    ASSERT_TRUE(TapPath(popup->gameObject(), "BG/Kit2/PriceHolder/Price/BtnBuy"));
    RunFor(1);
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_FALSE(DataUtils::HasKey("BuyStarterKitPack2"));

    PurchaseService::SetStoreAnswer(PurchaseAnswer::Confirm);
    ASSERT_TRUE(TapPath(popup->gameObject(), "BG/Kit2/PriceHolder/Price/BtnBuy"));
    ASSERT_TRUE(RunUntil([] { return RewardIAP2020::Instance() != nullptr; }, 2));
    EXPECT_EQ(Coins(), coins + GameSetting::P2_Coin);
    EXPECT_EQ(GameConstan::GetGem(), gems + GameSetting::P2_Gem);
    EXPECT_EQ(DataUtils::GetString("BuyStarterKitPack2"), "OK");
    EXPECT_FLOAT_EQ(currency().TotalPurchases(), 9.99f);
    Frame();
    EXPECT_EQ(popup->pack[1].bound, 2);
    EXPECT_EQ(popup->pack[0].bound, 1);
    EXPECT_EQ(IAPStarterKitPopup::Instance(), popup) << "the popup stays open";
}

// The limited offer's window starts on its first showing and holds across a reopening; one that ran
// out while the popup was closed starts again at once; once taken, the regular form stays.
TEST_F(TimedOffers, LimitedOfferWindowRestartsUntilTaken) {
    DataUtils::DeleteKey("BuyBundle1_Sale");
    ui()->InitPopupLimitedOffer();
    Frame();
    IAPLimitedOffer* popup = IAPLimitedOffer::instance();
    ASSERT_NE(popup, nullptr);
    const std::string key = "COUNT_DOWN_TIMER_LIMIDTED_OFFER_1";
    const std::string end = DataUtils::GetString(key);
    EXPECT_EQ(end, GameSetting::ConvertTimeToString(engine::Clock::Now().AddHours(75)));
    EXPECT_EQ(Label(popup->gameObject(), "BG/BtnBuy/TxtPrice"), "$1.99");
    EXPECT_EQ(Label(popup->gameObject(), "BG/TxtSaleCost"), "$4.99");
    EXPECT_EQ(Label(popup->gameObject(), "BG/Sale/TxtSale"), "- 60%");
    engine::Handle<engine::GameObject> first(popup->gameObject());
    ASSERT_TRUE(TapPath(popup->gameObject(), "BG/BtnClose"));
    ASSERT_TRUE(Gone(first));
    EXPECT_EQ(DataUtils::GetInt("OpenOffer"), 1);

    ui()->InitPopupLimitedOffer();
    Frame();
    EXPECT_EQ(DataUtils::GetString(key), end) << "a reopening keeps the window";
    first = engine::Handle<engine::GameObject>(IAPLimitedOffer::instance()->gameObject());
    IAPLimitedOffer::instance()->Close();
    ASSERT_TRUE(Gone(first));

    engine::Clock::Advance(76 * 3600);
    ui()->InitPopupLimitedOffer();
    Frame();
    Frame();
    popup = IAPLimitedOffer::instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(DataUtils::GetString(key), GameSetting::ConvertTimeToString(popup->timeCount));
    EXPECT_EQ(Label(popup->gameObject(), "BG/CountDown/TxtTimer"), "75:00:00") << "a whole new window";

    const int gems = GameConstan::GetGem();
    ASSERT_TRUE(TapPath(popup->gameObject(), "BG/BtnBuy"));
    ASSERT_TRUE(RunUntil([] { return RewardIAP2020::Instance() != nullptr; }, 2));
    EXPECT_EQ(GameConstan::GetGem(), gems + GameSetting::B1_Gem);
    EXPECT_EQ(DataUtils::GetString("BuyBundle1_Sale"), "Ok");
    EXPECT_FLOAT_EQ(currency().TotalPurchases(), 1.99f);
    RunFor(1.1);
    EXPECT_EQ(popup->bound, 2) << "the regular form from the next tick";
    EXPECT_EQ(Label(popup->gameObject(), "BG/BtnBuy/TxtPrice"), "$4.99");
    EXPECT_FALSE(popup->countDown->activeSelf());
}

TEST(OfferTexts, KitDiscountIsRaisedToAMultipleOfFive) {
    for (auto [regular, sale, percent] : {std::tuple{14.99f, 3.99f, 75}, {49.99f, 9.99f, 80}, {10.f, 5.f, 50}, {4.99f, 3.99f, 20}, {2.99f, 1.99f, 35},
                                          {5.f, 5.f, 0}, {3.f, 5.f, 0}, {0.f, 0.f, 0}})
        EXPECT_EQ(IAPStarterKitPopup::PercentSale(regular, sale), percent) << regular << " " << sale;
}

// The campaign bot closes the offers that open by themselves on the map, buying nothing.
TEST_F(TimedOffers, TheBotClosesTheOffers) {
    GameData::OnSetLevelUnlock(1, 30);
    for (auto open : {&UIController::InitWelcomePack, &UIController::InitSuperWelcomePack, &UIController::InitNoAdsIAP,
                      &UIController::InitFeaturePack, &UIController::InitGreatDeal, &UIController::InitHelperPack}) {
        (ui()->*open)();
        Frame();
        ASSERT_TRUE(FeaturePackController::instance() || IAPGreatDeal::instance() || HelperPack::instance() ||
                    IAPManagerStarterPack::instance() || UISpecialOfferHandle::Instance() || NoAdsController::instance());
        ASSERT_TRUE(RunUntil([this] {
            if (!IAPManagerStarterPack::instance() && !UISpecialOfferHandle::Instance() && !NoAdsController::instance() &&
                !FeaturePackController::instance() && !IAPGreatDeal::instance() && !HelperPack::instance())
                return true;
            AutoPlayerMap::Step(*driver);
            return false;
        }, 10));
    }
    EXPECT_TRUE(PurchaseService::Purchases().empty());
}

// The attached no-ads card goes once its pack is bought and the reveal has gone.
TEST_F(TimedOffers, AttachedNoAdsCardHidesOnceAdsAreRemoved) {
    engine::GameObject* card = engine::Prefabs::Instantiate("Prefab/IAPPopup/CardNoAds", ui()->PopupParent());
    ASSERT_NE(card, nullptr);
    engine::Handle<engine::GameObject> held(card);
    card->SetActive(true);
    Frame();
    ASSERT_TRUE(card->activeSelf());
    ASSERT_TRUE(TapPath(card, "BtnBuy"));
    ASSERT_TRUE(RunUntil([] { return RewardIAP2020::Instance() != nullptr; }, 2));
    EXPECT_EQ(currency().NoAds(), "ok");
    EXPECT_TRUE(held->activeSelf()) << "the card stays while its reveal shows";
    ASSERT_TRUE(ContinuePastTheReveal());
    ASSERT_TRUE(held);
    EXPECT_FALSE(held->activeSelf());
}

// ---- the feature pack ----

// Confirmed, the feature pack grants its row's gems, coins, boosters and hearts, marks the pack
// taken, climbs to the next pack with a fresh countdown and books its price; refused or cancelled
// it grants and marks nothing.
class FeaturePackTake : public TimedOffers, public ::testing::WithParamInterface<PurchaseAnswer> {};
TEST_P(FeaturePackTake, GrantsOnlyOnConfirmation) {
    const bool confirmed = GetParam() == PurchaseAnswer::Confirm;
    GameData::OnSetLevelUnlock(1, 15);
    PurchaseService::SetStoreAnswer(GetParam());
    ui()->InitFeaturePack();
    Frame();
    FeaturePackController* pack = FeaturePackController::instance();
    ASSERT_NE(pack, nullptr);
    const std::string clock = Label(pack->gameObject(), "BG/Clock/TxtTime");
    EXPECT_TRUE(clock == "2d : 00h" || clock == "1d : 23h") << clock;
    EXPECT_EQ(Label(pack->gameObject(), "BG/BtnBuyIAP/TxtPrice"), "$1.99");
    // The table's bonus says 150; the badge says what the price saves against the full price shown.
    EXPECT_EQ(Label(pack->gameObject(), "BG/More/TxtMore"),
              DiscountShown(Label(pack->gameObject(), "BG/BtnBuyIAP/TxtPrice"), Label(pack->gameObject(), "BG/TxtSale")));
    EXPECT_EQ(Label(pack->gameObject(), "BG/Group2/IH/Txt"), "1h") << "three boosters put the hearts in the second row";
    const int coins = Coins(), gems = GameConstan::GetGem(), boosters = currency().Boost7();
    ASSERT_TRUE(TapPath(pack->gameObject(), "BG/BtnBuyIAP"));
    RunFor(1);
    EXPECT_EQ(GameConstan::GetGem(), gems + (confirmed ? 100 : 0));
    EXPECT_EQ(Coins(), coins + (confirmed ? 800 : 0));
    EXPECT_EQ(currency().Boost7(), boosters + (confirmed ? 1 : 0));
    EXPECT_EQ(DataUtils::HasKey("FeaturePackBuy1"), confirmed);
    EXPECT_EQ(DataUtils::GetInt("IDPack"), confirmed ? 2 : 1);
    EXPECT_EQ(currency().CountPurchase(), confirmed ? 1 : 0);
    EXPECT_EQ(RewardIAP2020::Instance() != nullptr, confirmed);
    if (!confirmed) return;
    engine::DateTime end;
    ASSERT_TRUE(GameSetting::TryParseExactFormat(DataUtils::GetString("COUNT_DOWN_TIME"), end));
    EXPECT_GT(end, engine::DateTime::SpecifyKind(engine::Clock::UtcNow().AddHours(47), engine::DateTimeKind::Unspecified))
        << "the countdown starts afresh";
    engine::Handle<engine::GameObject> popup(pack->gameObject());
    ASSERT_TRUE(ContinuePastTheReveal());
    EXPECT_TRUE(Gone(popup)) << "the map's feature pack closes behind its reveal";
}
INSTANTIATE_TEST_SUITE_P(Answers, FeaturePackTake,
                         ::testing::Values(PurchaseAnswer::Confirm, PurchaseAnswer::Refuse, PurchaseAnswer::Cancel));

// The countdown label on the device's UTC clock: days and hours from a day on, then H:M:S; past the
// end the map popup keeps its last text, and the next opening of the map climbs to the next pack.
TEST_F(TimedOffers, FeaturePackCountsDownThenClimbsOnTheMap) {
    GameData::OnSetLevelUnlock(1, 25);
    ui()->InitFeaturePack();
    Frame();
    FeaturePackController* pack = FeaturePackController::instance();
    ASSERT_NE(pack, nullptr);
    engine::DateTime end;
    ASSERT_TRUE(GameSetting::TryParseExactFormat(DataUtils::GetString("COUNT_DOWN_TIME"), end));
    const auto at = [&](double secondsLeft) {
        engine::Clock::SetUtcNow(engine::DateTime::SpecifyKind(end.AddSeconds(-secondsLeft), engine::DateTimeKind::Utc));
        RunFor(1.1);
        return Label(pack->gameObject(), "BG/Clock/TxtTime");
    };
    EXPECT_EQ(at(25.5 * 3600), "1d : 01h");
    EXPECT_EQ(at(23 * 3600 + 59 * 60 + 30).substr(0, 6), "23:59:");
    const std::string last = at(10);
    EXPECT_EQ(last.substr(0, 7), "00:00:0");
    EXPECT_EQ(at(-5), last) << "past the end the label keeps its last text";
    EXPECT_EQ(DataUtils::GetInt("IDPack"), 1) << "the map popup does not move on by itself";
    engine::Handle<engine::GameObject> popup(pack->gameObject());
    ASSERT_TRUE(TapPath(pack->gameObject(), "BG/BtnClose"));
    ASSERT_TRUE(Gone(popup));

    GameSetting::FeaturePack = 0;
    GameSetting::GreatDeal = 1;
    ASSERT_TRUE(UIMapHandle::Instance()->CheckInitIAP());
    Frame();
    EXPECT_EQ(DataUtils::GetInt("IDPack"), 2) << "an expired pack gives way to the next, unmarked";
    EXPECT_FALSE(DataUtils::HasKey("FeaturePackBuy1"));
    ASSERT_NE(FeaturePackController::instance(), nullptr);
    EXPECT_EQ(FeaturePackController::instance()->featureData.ID, 2);
}

// Six boosters on the map popup: three in each row at 0.85 with the second row's spacing 90, and
// the hearts in the second row; boosters 1, 3 and 5 always open the first row.
TEST_F(TimedOffers, FeaturePackLaysSixBoostersOutInTwoRows) {
    GameData::OnSetLevelUnlock(1, 15);
    ConnectDB::LoadFeaturePack();
    const Feature::FeatureData shipped = ConnectDB::_dicFeatureData[1];
    ConnectDB::_dicFeatureData[1].LstIDBoost = std::vector<int>{6, 7, 8, 9, 10, 5};
    ConnectDB::_dicFeatureData[1].LstQuantityReward = std::vector<int>{1, 1, 1, 1, 1, 90};
    ui()->InitFeaturePack();
    Frame();
    FeaturePackController* pack = FeaturePackController::instance();
    ASSERT_NE(pack, nullptr);
    const auto rowOf = [pack](const char* name) {
        engine::Transform* t = pack->transform()->Find(std::string("BG/Group1/") + name);
        if (t) return 1;
        return pack->transform()->Find(std::string("BG/Group2/") + name) ? 2 : 0;
    };
    for (auto [name, row] : {std::pair{"Boost6", 1}, {"Boost7", 1}, {"Boost8", 1}, {"Boost9", 2}, {"Boost10", 2}, {"Boost5", 1}, {"IH", 2}})
        EXPECT_EQ(rowOf(name), row) << name;
    EXPECT_FLOAT_EQ(pack->objGroup2->transform()->localScale().x, 0.85f);
    EXPECT_FLOAT_EQ(pack->objGroup2->GetComponent<engine::HorizontalLayoutGroup>()->spacing(), 90.f);
    EXPECT_EQ(Label(pack->gameObject(), "BG/Group1/Boost5/Txt"), "x90");
    ConnectDB::_dicFeatureData[1] = shipped;
}

// In climbing mode pack 3, once taken, stays on offer at its full-price key and loses its bonus.
TEST_F(TimedOffers, FeaturePackThreeTakenIsOfferedAtFullPrice) {
    GameData::OnSetLevelUnlock(1, 35);
    DataUtils::SetInt("IDPack", 3);
    EXPECT_EQ(FeaturePackController::ProductKey(3), "featurepack03sale");
    FeaturePackController::GrantPack(3, "featurepack03sale", false);
    EXPECT_EQ(DataUtils::GetInt("IDPack"), 3);
    EXPECT_EQ(FeaturePackController::ProductKey(3), "featurepack03");
    ASSERT_TRUE(ContinuePastTheReveal());
    ui()->InitFeaturePack();
    Frame();
    FeaturePackController* pack = FeaturePackController::instance();
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(Label(pack->gameObject(), "BG/BtnBuyIAP/TxtPrice"), "$9.99");
    EXPECT_FALSE(pack->objMore->activeSelf());
}

// The attached card neither shows the small top bar nor takes the close button, and its badge
// reads the discount of its two prices ($1.99 against $3.99) alone; taking it tells the host.
TEST_F(TimedOffers, AttachedFeaturePackTellsItsHost) {
    GameData::OnSetLevelUnlock(1, 15);
    engine::GameObject* card = engine::Prefabs::Instantiate("Prefab/IAPPopup/CardFeaturePack", ui()->PopupParent());
    ASSERT_NE(card, nullptr);
    engine::Handle<engine::GameObject> held(card);
    card->SetActive(true);
    Frame();
    EXPECT_EQ(Label(card, "More/TxtMore"), "-50%");
    int told = 0;
    const auto listener = EventHandlerFor<EventName::PurchaseAttachOffer>::Of(this, "host", [&told]() { ++told; });
    EventDispatcher::Instance().AddListener<EventName::PurchaseAttachOffer>(listener);
    ASSERT_TRUE(TapPath(card, "BtnBuyIAP"));
    ASSERT_TRUE(RunUntil([] { return RewardIAP2020::Instance() != nullptr; }, 2));
    EventDispatcher::Instance().RemoveListener<EventName::PurchaseAttachOffer>(listener);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(DataUtils::GetString("FeaturePackBuy1"), "Ok");
    ASSERT_TRUE(ContinuePastTheReveal());
    ASSERT_TRUE(held);
    EXPECT_TRUE(held->activeSelf()) << "the card stays with its host";
}

// A badge a buyer can check: the discount of the price against the former one shown beside it, else
// the table's bonus as more content; never a discount of 100 % or more.
TEST(OfferTexts, BadgeIsTheTrueDiscountOrTheBonusAsMore) {
    struct Case {
        float price, former;
        int bonus;
        bool attached;
        const char* text;
    };
    const Case cases[] = {
        {1.99f, 3.99f, 150, false, "50% OFF"},  // the feature pack's table says 150
        {9.99f, 24.99f, 300, false, "60% OFF"}, {1.99f, 3.99f, 150, true, "-50%"},
        {19.99f, 0.f, 100, false, "+100% more"},  // no former price: the bonus is content
        {19.99f, 0.f, 400, true, "+400%"},        {4.99f, 4.99f, 70, false, "+70% more"},
        {5.f, 4.f, 20, false, "+20% more"},       // a "former" price below the price is no discount
        {4.99f, 0.f, 0, false, ""},               {0.f, 3.99f, 50, false, "+50% more"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OfferPacks::BadgeText(c.price, c.former, c.bonus, c.attached), c.text)
            << c.price << " against " << c.former << ", bonus " << c.bonus;
}

// The super welcome pack's badge says the discount of the sale price against the regular one shown
// beside it, not the table's bonus.
TEST_F(TimedOffers, SuperWelcomeBadgeIsTheDiscountOfItsTwoPrices) {
    // $9.99 against $24.99 is 60 %; the table's bonus says 300.
    ui()->InitSuperWelcomePack();
    RunFor(1.5);
    UISpecialOfferHandle* super = UISpecialOfferHandle::Instance();
    ASSERT_NE(super, nullptr);
    const float sale = GameSetting::getIAPPriceInt(GameConstanIAP::IAP_SUPER_WELCOMEPACK_SALE);
    const float regular = GameSetting::getIAPPriceInt(GameConstanIAP::IAP_SUPER_WELCOMEPACK);
    ASSERT_GT(regular, sale);
    const int off = static_cast<int>(std::lround((1.0 - sale / regular) * 100));
    EXPECT_EQ(super->txtMore->text(), std::to_string(off) + "% OFF");
    EXPECT_LT(off, 100);
}

// The super welcome pack of the plain shop table, which leaves its booster counts unset, shows and
// grants the pack's one count for every booster: what it shows is what it gives.
TEST_F(TimedOffers, SuperWelcomeWithoutItsCountsShowsAndGrantsThePacksCount) {
    GameSetting::lstBoostSpecial = {1, 3};
    GameSetting::lstRewardSupperPack.clear();
    GameSetting::QuatityBoostSpecial = 3;
    ui()->InitSuperWelcomePack();
    Frame();
    UISpecialOfferHandle* popup = UISpecialOfferHandle::Instance();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Label(popup->gameObject(), "Main/Rewards/Boost1/Txt"), "x3");
    EXPECT_EQ(Label(popup->gameObject(), "Main/Rewards/Boost2/Txt"), "x3");
    const int boosters = currency().Boost1();
    engine::Handle<engine::GameObject> handle(popup->gameObject());
    ASSERT_TRUE(TapPath(popup->gameObject(), "Main/BtnBuy"));
    ASSERT_TRUE(Gone(handle));
    EXPECT_EQ(currency().Boost1(), boosters + 3);
}

// A gem pack's saving is worked out from the prices and gems shown: against the gems a dollar of the
// cheapest pack, rounded down; "Best value" goes to the pack of the most gems a dollar.
TEST(GemPackValue, SavingAndBestValueComeFromThePricesAndGemsShown) {
    struct Case {
        float price;
        int gems;
        int save;
    };
    const Case cases[] = {{0.99f, 96, 0}, {4.99f, 275, 0}, {19.99f, 3250, 40}, {24.99f, 7800, 68}, {99.99f, 16800, 42}, {0.f, 100, 0}};
    for (const Case& c : cases) EXPECT_EQ(ItemShopGem::SavePercent(c.price, c.gems, 0.99f, 96), c.save) << c.price;

    const bool loaded = GameSettingIAP::isLoadIAPDone;
    const auto prices = GameSetting::_priceDictionary;
    GameSettingIAP::isLoadIAPDone = true;
    const float shown[] = {0.99f, 4.99f, 9.99f, 14.99f, 19.99f, 24.99f, 49.99f, 99.99f};
    for (int n = 1; n <= 8; ++n) GameSetting::_priceDictionary[IAPControler::ProductKey(GemPackKind(n))] = shown[n - 1];
    GameSetting::GemsPack1Sales = 96, GameSetting::GemsPack2Sales = 275, GameSetting::GemsPack3Sales = 632;
    GameSetting::GemsPack4Sales = 1440, GameSetting::GemsPack5Sales = 3250, GameSetting::GemsPack6Sales = 7800;
    GameSetting::GemsPack7Sales = 12150, GameSetting::GemsPack8Sales = 16800;
    EXPECT_EQ(ItemShopGem::BasePack(), 1);
    EXPECT_EQ(ItemShopGem::BestValuePack(), 6) << "7,800 gems for $24.99 beat 16,800 for $99.99";
    GameSettingIAP::isLoadIAPDone = false;
    EXPECT_EQ(ItemShopGem::BestValuePack(), 0) << "no best value before the prices are in";
    GameSettingIAP::isLoadIAPDone = loaded;
    GameSetting::_priceDictionary = prices;
}

TEST(OfferTexts, FeaturePackCountdownTurnsToDaysFromADay) {
    for (auto [seconds, text] : {std::pair{25 * 3600, "1d : 01h"}, {24 * 3600, "1d : 00h"}, {23 * 3600 + 59 * 60 + 59, "23:59:59"},
                                 {7 * 3600 + 4 * 60 + 9, "07:04:09"}, {53 * 3600, "2d : 05h"}})
        EXPECT_EQ(FeaturePackController::TimeText(engine::TimeSpan::FromSeconds(seconds)), text) << seconds;
}

// ---- the great deal ----

// Confirmed, the great deal grants the step's row, marks the step, moves on with the countdown
// cleared and hides its popup; refused, nothing changes and the popup stays.
class GreatDealTake : public TimedOffers, public ::testing::WithParamInterface<PurchaseAnswer> {};
TEST_P(GreatDealTake, GrantsOnlyOnConfirmation) {
    const bool confirmed = GetParam() == PurchaseAnswer::Confirm;
    GameData::OnSetLevelUnlock(1, 15);
    PurchaseService::SetStoreAnswer(GetParam());
    ui()->InitGreatDeal();
    Frame();
    IAPGreatDeal* deal = IAPGreatDeal::instance();
    ASSERT_NE(deal, nullptr);
    const std::string clock = Label(deal->gameObject(), "BG/Clock/TxtTime");
    EXPECT_TRUE(clock == "24:00:00" || clock == "23:59:59") << clock;
    EXPECT_EQ(Label(deal->gameObject(), "BG/Popup1/BtnBuyIAP/TxtPrice"), "$1.99");
    EXPECT_EQ(Label(deal->gameObject(), "BG/Popup1/TxtSale"), "$7.96");
    EXPECT_EQ(Label(deal->gameObject(), "BG/Popup1/Grid/Boost6/Txt"), "x1");
    DataGreat& store = data->m_DataGreatDeal();
    const int coins = Coins(), gems = GameConstan::GetGem(), boosters = currency().Boost6();
    engine::Handle<engine::GameObject> popup(deal->gameObject());
    ASSERT_TRUE(TapPath(deal->gameObject(), "BG/Popup1/BtnBuyIAP"));
    RunFor(1);
    EXPECT_EQ(GameConstan::GetGem(), gems + (confirmed ? 80 : 0));
    EXPECT_EQ(Coins(), coins + (confirmed ? 600 : 0));
    EXPECT_EQ(currency().Boost6(), boosters + (confirmed ? 1 : 0));
    EXPECT_EQ(store.GetBuy(1), confirmed ? "Ok" : "");
    EXPECT_EQ(store.ID(), confirmed ? 2 : 1);
    EXPECT_EQ(store.CountTime().empty(), confirmed);
    EXPECT_EQ(!popup, confirmed) << "the popup hides itself after a take";
}
INSTANTIATE_TEST_SUITE_P(Answers, GreatDealTake, ::testing::Values(PurchaseAnswer::Confirm, PurchaseAnswer::Refuse));

// A step bought while the program ended before the store answered is granted once, and marked, at
// the next start.
TEST_F(TimedOffers, GreatDealPurchaseAcrossARestartIsGrantedOnce) {
    PurchaseService::SetStoreAnswer(PurchaseAnswer::Hold);
    ASSERT_TRUE(OfferPacks::Buy("greatdeal22", [] {
        ADD_FAILURE() << "the buyer is gone by the answer";
        return false;
    }));
    RunFor(0.5);
    const int gems = GameConstan::GetGem();
    Restart();
    EXPECT_EQ(GameConstan::GetGem(), gems + 160);
    EXPECT_EQ(data->m_DataGreatDeal().GetBuy(2), "Ok");
    EXPECT_EQ(data->m_DataGreatDeal().ID(), 3);
    Restart();
    EXPECT_EQ(GameConstan::GetGem(), gems + 160) << "granted once only";
    EXPECT_EQ(currency().CountPurchase(), 1);
}

// The popup's tick on the UTC clock: the step's time runs out, the ladder moves on and the next
// step shows at once; past step 3 the deal hides.
TEST_F(TimedOffers, GreatDealStepRunsOutIntoTheNext) {
    GameData::OnSetLevelUnlock(1, 30);
    // A Tuesday: the day after holds no weekly reset.
    engine::Clock::SetUtcNow(engine::DateTime(2026, 12, 29, 10, 0, 0, engine::DateTimeKind::Utc));
    DataGreat& store = data->m_DataGreatDeal();
    store.SetResetDateGD("");
    store.SetID(3);
    ui()->InitGreatDeal();
    Frame();
    IAPGreatDeal* deal = IAPGreatDeal::instance();
    ASSERT_NE(deal, nullptr);
    EXPECT_EQ(deal->greatDealData.ID, 3);
    engine::Handle<engine::GameObject> popup(deal->gameObject());
    engine::Clock::Advance(24 * 3600);
    RunFor(1.1);
    EXPECT_EQ(store.ID(), 4);
    EXPECT_TRUE(store.CountTime().empty());
    EXPECT_TRUE(!popup || !popup->activeSelf()) << "no pack is shown past the last step";
}

// The weekly reset comes on the first Monday after the stored date, by the UTC calendar; what the
// new week offers depends on the steps taken.
struct WeeklyCase {
    const char* stored;  // the last reset, UTC
    double daysLater;
    const char* taken;   // steps taken, as digits
    int expectedStep;    // 0: no reset, the step stays 2
};
class GreatDealWeeklyReset : public TimedOffers, public ::testing::WithParamInterface<WeeklyCase> {};
TEST_P(GreatDealWeeklyReset, StartsAgainOnMonday) {
    const WeeklyCase& c = GetParam();
    engine::DateTime stored;
    ASSERT_TRUE(GameSetting::TryParseExactFormat(c.stored, stored));
    engine::Clock::SetUtcNow(engine::DateTime::SpecifyKind(stored, engine::DateTimeKind::Utc));
    DataGreat& store = data->m_DataGreatDeal();
    store.SetResetDateGD("");
    DataUtils::DeleteKey("ResetToDayStr");
    IAPGreatDeal::ResetWeeklyOnMonday();
    ASSERT_EQ(store.ResetDateGD(), c.stored) << "the first call only stores the date";
    store.SetID(2);
    store.SetCountTime("2026/01/01 00:00:00");
    for (const char* step = c.taken; *step; ++step) store.SetBuy(*step - '0', "Ok");
    engine::Clock::Advance(c.daysLater * 86400);
    IAPGreatDeal::ResetWeeklyOnMonday();
    if (c.expectedStep == 0) {
        EXPECT_EQ(store.ID(), 2);
        EXPECT_EQ(store.ResetDateGD(), c.stored);
        return;
    }
    EXPECT_EQ(store.ID(), c.expectedStep);
    EXPECT_EQ(store.ResetDateGD(), GameSetting::ConvertTimeToString(engine::Clock::UtcNow()));
    if (c.expectedStep <= IAPGreatDeal::LastStep) {
        EXPECT_TRUE(store.CountTime().empty());
    }
}
INSTANTIATE_TEST_SUITE_P(Calendar, GreatDealWeeklyReset, ::testing::Values(
    WeeklyCase{"2026/12/28 10:00:00", 6.5, "", 0},      // a Monday: not before the next Monday
    WeeklyCase{"2026/12/28 10:00:00", 7, "", 1},
    WeeklyCase{"2026/12/27 23:00:00", 1.0 / 24 * 2, "", 1},  // a Sunday: Monday is the next day
    WeeklyCase{"2026/12/26 12:00:00", 1, "", 0},        // a Saturday: two days on
    WeeklyCase{"2026/12/26 12:00:00", 2, "2", 3},       // step 2 taken, 3 never: the week starts at 3
    WeeklyCase{"2026/12/26 12:00:00", 2, "23", 4}));    // both taken: no deal this week

TEST(OfferTexts, GreatDealPriceBeforeTheSale) {
    GameSettingIAP::IAP_Currency = "$";
    GameSetting::_priceDictionary = {{"a", 4.99f}, {"b", 1.99f}, {"c", 3.f}, {"d", 1234.f}};
    for (auto [key, sale, text] : {std::tuple{"a", 80, "$24.95"}, {"b", 90, "$19.90"}, {"c", 50, "$06"}, {"d", 0, "$1,234"}})
        EXPECT_EQ(IAPGreatDeal::GetPriceOriginOfSale(key, sale), text) << key;
    EXPECT_EQ(IAPGreatDeal::GetPriceOriginOfSale("unknown", 50), "");
}

// ---- the helper pack ----

// Confirmed, the helper pack grants its gems and boosters, and the popup closes behind its
// reveal; refused, nothing is granted and the popup stays.
TEST_F(TimedOffers, HelperPackGrantsOnConfirmationAndClosesBehindItsReveal) {
    DataUtils::SetInt("Helper", 2);
    ui()->InitHelperPack();
    Frame();
    HelperPack* pack = HelperPack::instance();
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->imgBoost->sprite(), "Booster/boost_3");
    EXPECT_EQ(Label(pack->gameObject(), "BG/BtnBuy/TxtPrice"), "$1.99");
    const int gems = GameConstan::GetGem(), boosters = currency().Boost7();
    PurchaseService::SetStoreAnswer(PurchaseAnswer::Refuse);
    ASSERT_TRUE(TapPath(pack->gameObject(), "BG/BtnBuy"));
    RunFor(1);
    EXPECT_EQ(GameConstan::GetGem(), gems);
    EXPECT_EQ(HelperPack::instance(), pack);

    PurchaseService::SetStoreAnswer(PurchaseAnswer::Confirm);
    engine::Handle<engine::GameObject> popup(pack->gameObject());
    ASSERT_TRUE(TapPath(pack->gameObject(), "BG/BtnBuy"));
    ASSERT_TRUE(RunUntil([] { return RewardIAP2020::Instance() != nullptr; }, 2));
    EXPECT_EQ(GameConstan::GetGem(), gems + GameSetting::GemHelperPack);
    EXPECT_EQ(currency().Boost7(), boosters + GameSetting::QuatityBoostHelperPack.at(0));
    EXPECT_FALSE(pack->BG->activeSelf());
    ASSERT_TRUE(ContinuePastTheReveal());
    EXPECT_TRUE(Gone(popup));
}

// ---- the mini shop ----

// The first pack whose gems cover the gap (the shop's amounts of the player's tier), and the next;
// a gap of none or less offers the two smallest, and one past pack 7 offers pack 8 twice.
TEST_F(TimedOffers, MiniShopOffersThePacksThatCoverTheGap) {
    ui()->InitShopAI(0);
    Frame();
    ASSERT_NE(ShopAI::Instance(), nullptr);
    ShopAI::Instance()->Close();
    Frame();
    const int g3 = GameSetting::GemsPack3Sales;
    const int most = std::max({GameSetting::GemsPack1Sales, GameSetting::GemsPack2Sales, GameSetting::GemsPack3Sales,
                               GameSetting::GemsPack4Sales, GameSetting::GemsPack5Sales, GameSetting::GemsPack6Sales,
                               GameSetting::GemsPack7Sales});
    ASSERT_LT(g3, GameSetting::GemsPack4Sales);
    ASSERT_GT(g3, std::max(GameSetting::GemsPack1Sales, GameSetting::GemsPack2Sales));
    for (auto [gems, first, second] : {std::tuple{-40, 1, 2}, {0, 1, 2}, {g3, 3, 4}, {g3 + 1, 4, 5}, {most + 1, 8, 8}}) {
        ui()->InitShopAI(gems);
        Frame();
        ShopAI* shop = ShopAI::Instance();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->itemShopGem1->idPack, first) << gems;
        EXPECT_EQ(shop->itemShopGem2->idPack, second) << gems;
        EXPECT_TRUE(shop->objBG->activeSelf());
        engine::Handle<engine::GameObject> popup(shop->gameObject());
        ASSERT_TRUE(TapPath(shop->gameObject(), "Main/BtnClose"));
        ASSERT_TRUE(Gone(popup));
    }
}

// On the map the more-offers button opens the full shop on its gem tab; the mini shop waits for
// the shop to exist and then goes.
TEST_F(TimedOffers, MiniShopLeadsOnToTheShopsGemTab) {
    ui()->InitShopAI(10);
    Frame();
    ShopAI* mini = ShopAI::Instance();
    ASSERT_NE(mini, nullptr);
    ASSERT_TRUE(mini->objMoreOffer->activeSelf());
    engine::Handle<engine::GameObject> popup(mini->gameObject());
    ASSERT_TRUE(TapPath(mini->gameObject(), "Main/BtnMore"));
    ASSERT_TRUE(Gone(popup));
    ShopController* shop = ShopController::Instance();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->tab == GameSupport::TAB_IAP::GEM);
}

}  // namespace
