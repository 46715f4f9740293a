/*
 * Checks which offer card UIController clones into a holder, how the offers' countdowns start and
 * end, and when the gem video popup opens. The fixture resets the static tables and flags, its
 * helpers put each offer into a running or stopped state, and Card() then makes the controller
 * choose. The tests read the outcome from the controller's choice number, the component on the
 * card, the stored end times and the log. Three clocks are involved: the great deal ends on server
 * time, the feature pack on UTC and the welcome pack on local time, so an end must be written with
 * the clock its offer uses.
 */
#include <climits>
#include <optional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/constants/FeatureKey.h"
#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "core/util/TimeUtils.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "engine/core/Registry.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Prefabs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "shop/FeaturePackController.h"
#include "shop/IAPAds.h"
#include "shop/IAPGreatDeal.h"
#include "shop/ItemShopBundle.h"
#include "shop/UIAttach_NoAds.h"
#include "shop/UIAttach_Welcome.h"
#include "support/EngineTest.h"

namespace {

// The keys under which the ends of welcome packs 1, 2 and 3 are stored, in that order. Tests write
// them directly, so they must match the keys the controller builds.
constexpr const char* StarterEnd = "COUNT_DOWN_TIMER_STARTERPACK_1_1";
constexpr const char* SpecialEnd = "COUNT_DOWN_TIMER_SPECIAL_OFFER_1_1";
constexpr const char* MegaEnd = "COUNT_DOWN_TIMER_MEGA_PACK_1_1";

// The stored form, such as 2026/12/27 13:00:00, holds whole seconds, so times compared through it
// ignore fractions.
std::string TimeText(engine::DateTime time) { return GameSetting::ConvertTimeToString(time); }

// The deal opens above levelUnlock, not at it, and runs for the given hours; other fields keep
// their defaults.
GreatDeal::GreatDealData DealRow(int levelUnlock, int hours) {
    GreatDeal::GreatDealData row;
    row.LevelUnlock = levelUnlock;
    row.TimeCountDown = hours;
    return row;
}

Feature::FeatureData PackRow(int hours) {
    Feature::FeatureData row;
    row.TimeCountDown = hours;
    return row;
}

// A level-scene controller with the shipped card templates, a holder for the card, the player
// stores, restaurant 1, and offer tables whose rows the tests choose.
class Offers : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        // Drops templates cached by an earlier test, so the cards are read from the data path just
        // set.
        engine::Prefabs::ClearCache();
        // Tests of one process share the server clock; pin it to the device's clock.
        TimeUtils::SyncServerTime(engine::Clock::UtcNow());
        // Row 4 exists although the series stops at step 3, so a test can show that the step
        // limit, and not a missing row, keeps it shut.
        ConnectDB::_dicGreatData = {{1, DealRow(10, 24)}, {2, DealRow(16, 24)}, {3, DealRow(22, 24)}, {4, DealRow(30, 24)}};
        ConnectDB::_dicFeatureData = {{1, PackRow(48)}, {2, PackRow(48)}, {3, PackRow(48)}};
        // Unset means not loaded yet, which makes the controller load the shipped table; an empty
        // map counts as loaded and lacks row 9.
        ConnectDB::_tableFreeBoostAds.reset();
        ConnectDB::tableGameConfig = {};
        GameSetting::IDRestaurant = 1;
        // These flags are static and would otherwise carry over from the test before.
        GameSetting::is_player_open_iap = false;
        GameSetting::is_buy_current_iap = false;
        data = Make<DataManager>("DataManager");
        engine::GameObject* canvas = Object("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
        controller = canvas->AddComponent<UIController>();
        // The component is added in code here, so the paths that the level scene would supply are
        // set by hand.
        controller->cardGreatDeal = "Prefab/IAPPopup/CardGreatDeal";
        controller->cardFeaturePack = "Prefab/IAPPopup/CardFeaturePack";
        controller->cardBundlePack = "Prefab/IAPPopup/CardBundlePack";
        controller->cardWelcomePack = "Prefab/IAPPopup/CardWelcomePack";
            controller->cardNoAds = "Prefab/IAPPopup/CardNoAds";
        holder = Object("Holder", canvas, true);
    }
    void TearDown() override {
        // The time zone is global to the process, so a test that changed it must not pass it on to
        // the next.
        engine::Clock::SetTimeZone("");
        EngineTest::TearDown();
    }

    // nullopt: that offer is not running.
    void GreatDealLeft(std::optional<double> hours) {
        // Level 15 is above row 1's level 10 and below row 2's 16; level 5 keeps the deal shut.
        // Negative hours store an end that has already passed.
        GameData::OnSetLevelUnlock(1, hours ? 15 : 5);
        if (hours) data->m_DataGreatDeal().SetCountTime(TimeText(TimeUtils::GetStableServerTime().AddHours(*hours)));
    }
    // Stopping this offer takes a purchase mark on pack 3 together with IAP_New set to 1; just
    // leaving the end unset would let the controller start a countdown, as
    // FirstCallStartsTheStarterPackAndTheFeaturePack shows.
    void FeaturePackLeft(std::optional<double> hours) {
        if (!hours) {
            DataUtils::SetString("FeaturePackBuy3", "Ok");
            ConnectDB::tableGameConfig.IAP_New = 1;
            return;
        }
        // Written in UTC, unlike the welcome pack's end below.
        DataUtils::SetString(Feature::FeatureKey::COUNT_DOWN_TIME, TimeText(engine::Clock::UtcNow().AddHours(*hours)));
    }
    // Stopping it means marking the three packs as bought: with pack 1 alone bought, the
    // controller goes on to pack 2.
    void StarterPackLeft(std::optional<double> hours) {
        if (!hours) {
            for (const char* key : {"BUY_STARTER_PACK_1", "BUY_SPECIAL_OFFER_1", "BUY_MEGA_PACK_1"}) DataUtils::SetInt(key, 1);
            return;
        }
        // Local time, because the controller compares this end with the local clock.
        DataUtils::SetString(StarterEnd, TimeText(engine::Clock::Now().AddHours(*hours)));
    }

    // A call can change stored state as well as return a card, since it starts countdowns that
    // have no end yet; set up the offers before calling it.
    engine::GameObject* Card() { return controller->GetAttachOffer(holder->transform()); }
    static bool LoggedInfo(const std::string& text) { return engine::Log::CapturedContains(text, engine::LogLevel::Info); }

    DataManager* data = nullptr;
    UIController* controller = nullptr;
    engine::GameObject* holder = nullptr;
};

// The null check comes first, so a missing card fails the expectation instead of crashing the
// test.
template <class T> bool CarriesCard(engine::GameObject* card) { return card && card->GetComponent<T>(); }

// Hours are the time left for each offer: nullopt for not running, negative for already ended. The
// expected number is 1 for great deal, 2 for feature pack, 3 for bundle, 4 for welcome and 5 for
// no ads.
struct ChoiceCase {
    const char* name;
    std::optional<double> greatDealHours, featurePackHours, starterPackHours;
    bool adsRemoved;
    int expected;
};

class OfferChoice : public Offers, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(OfferChoice, PicksTheOfferWithTheLeastTimeLeft) {
    const ChoiceCase& c = GetParam();
    GreatDealLeft(c.greatDealHours);
    FeaturePackLeft(c.featurePackHours);
    StarterPackLeft(c.starterPackHours);
    if (c.adsRemoved) data->m_DataCurrency().SetNoAds("ok");

    engine::GameObject* card = Card();

    // Checked before the null assertion, so a wrong choice is reported even when no card was made.
    EXPECT_EQ(controller->choose, c.expected);
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->activeSelf());
    EXPECT_EQ(card->parent(), holder);
    // The clone must sit at the holder's origin at full size, whatever placement its template was
    // saved with.
    EXPECT_EQ(card->transform()->localPosition(), engine::Vec3(0.f, 0.f, 0.f));
    EXPECT_EQ(card->transform()->localScale(), engine::Vec3(1.f, 1.f, 1.f));
    switch (c.expected) {
        case 1: EXPECT_TRUE(CarriesCard<IAPGreatDeal>(card)); break;
        case 2: EXPECT_TRUE(CarriesCard<FeaturePackController>(card)); break;
        case 3:
            ASSERT_TRUE(CarriesCard<ItemShopBundle>(card));
            EXPECT_EQ(card->GetComponent<ItemShopBundle>()->idPack, 1);
            break;
        case 4: EXPECT_TRUE(CarriesCard<UIAttach_Welcome>(card)); break;
        case 5: EXPECT_TRUE(CarriesCard<UIAttach_NoAds>(card)); break;
        default: ADD_FAILURE() << "no such card";
    }
}

// The order of precedence is great deal, feature pack, welcome, and a later offer wins only with
// strictly less time. With 2, 3 and 1 hours the great deal beats the feature pack and then loses
// to the welcome pack, giving 4; with 2, 3 and 2 the tie leaves 1. The names become part of the
// test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Timers, OfferChoice, ::testing::Values(
    ChoiceCase{"GreatDealBeforeLongerFeaturePack", 2, 3, std::nullopt, false, 1},
    ChoiceCase{"TieGoesToGreatDeal", 2, 2, std::nullopt, false, 1},
    ChoiceCase{"FeaturePackBeforeLongerGreatDeal", 3, 2, std::nullopt, false, 2},
    ChoiceCase{"FeaturePackAlone", std::nullopt, 5, std::nullopt, false, 2},
    ChoiceCase{"GreatDealAlone", 5, std::nullopt, std::nullopt, false, 1},
    ChoiceCase{"ShorterWelcomeReplacesBoth", 2, 3, 1, false, 4},
    ChoiceCase{"WelcomeTieKeepsGreatDeal", 2, 3, 2, false, 1},
    ChoiceCase{"EndedGreatDealDoesNotCount", -1, 3, std::nullopt, false, 2},
    ChoiceCase{"WelcomeAlone", std::nullopt, std::nullopt, 30, false, 4},
    ChoiceCase{"NothingRunsShowsNoAds", std::nullopt, std::nullopt, std::nullopt, false, 5},
    ChoiceCase{"NothingRunsAdsRemovedShowsBundleOne", std::nullopt, std::nullopt, std::nullopt, true, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Offers, WelcomeCardGetsThePackAndItsEnd) {
    GreatDealLeft(std::nullopt);
    FeaturePackLeft(std::nullopt);
    // With pack 1 bought the controller moves on to pack 2, whose end is kept under its own key.
    DataUtils::SetInt("BUY_STARTER_PACK_1", 1);
    const engine::DateTime end = engine::Clock::Now().AddHours(30);
    DataUtils::SetString(SpecialEnd, TimeText(end));

    engine::GameObject* card = Card();

    ASSERT_TRUE(CarriesCard<UIAttach_Welcome>(card));
    const UIAttach_Welcome* welcome = card->GetComponent<UIAttach_Welcome>();
    EXPECT_EQ(welcome->id_pack, 2);
    EXPECT_EQ(TimeText(welcome->time_end), TimeText(end));
}

// Both countdowns start in the same call although one card is shown: the welcome pack's 24 hours
// beat the feature pack's 48. The great deal stays without an end because level 3 is below its
// opening level.
TEST_F(Offers, FirstCallStartsTheStarterPackAndTheFeaturePack) {
    ConnectDB::_dicGreatData.clear();
    ConnectDB::_dicFeatureData.clear();  // the shipped tables: feature pack 1 runs 48 h, the great deal opens after level 10
    GameData::OnSetLevelUnlock(1, 3);

    engine::GameObject* card = Card();

    EXPECT_EQ(controller->choose, 4);
    EXPECT_TRUE(CarriesCard<UIAttach_Welcome>(card));
    EXPECT_EQ(DataUtils::GetString(StarterEnd), TimeText(engine::Clock::Now().AddHours(24)));
    EXPECT_EQ(DataUtils::GetString(Feature::FeatureKey::COUNT_DOWN_TIME), TimeText(engine::Clock::UtcNow().AddHours(48)));
    EXPECT_TRUE(data->m_DataGreatDeal().CountTime().empty());
    // The log gives the time left in seconds: 24 * 3600 = 86400 here and 48 * 3600 = 172800 below.
    EXPECT_TRUE(LoggedInfo("welcome pack 1 86400 s"));
    EXPECT_TRUE(LoggedInfo("feature pack 172800 s"));
}

// A starter pack begun by this call has 24 hours left, one more than the feature pack's 23.
TEST_F(Offers, AFreshStarterPackLosesToAShorterFeaturePack) {
    GreatDealLeft(std::nullopt);
    FeaturePackLeft(23);

    Card();

    EXPECT_EQ(controller->choose, 2);
    // Losing the choice does not stop the starter pack's countdown from having begun.
    EXPECT_FALSE(DataUtils::GetString(StarterEnd).empty());
}

// The welcome countdown is written on the local clock, so its time left must not move with the zone.
class WelcomeZones : public Offers, public ::testing::WithParamInterface<const char*> {};

TEST_P(WelcomeZones, StarterPackStartedTenHoursAgoHasFourteenLeft) {
    engine::Clock::SetTimeZone(GetParam());
    GreatDealLeft(std::nullopt);
    FeaturePackLeft(std::nullopt);
    // Ten hours back plus the full 24 puts the end 14 hours ahead, 14 * 3600 = 50400 seconds.
    // Comparing it with UTC by mistake would shift that by the zone's offset, for instance seven
    // hours at +07:00.
    DataUtils::SetString(StarterEnd, TimeText(engine::Clock::Now().AddHours(-10).AddHours(24)));

    engine::GameObject* card = Card();

    EXPECT_EQ(controller->choose, 4);
    EXPECT_TRUE(LoggedInfo("welcome pack 1 50400 s"));
    ASSERT_TRUE(CarriesCard<UIAttach_Welcome>(card));
    EXPECT_EQ(card->GetComponent<UIAttach_Welcome>()->id_pack, 1);
}

// Zones on both sides of UTC, one with a half-hour offset, with UTC itself as the case where a
// mix-up of clocks would not show.
INSTANTIATE_TEST_SUITE_P(Zones, WelcomeZones, ::testing::Values("UTC", "+07:00", "-05:30", "+13:00"));

TEST_F(Offers, GreatDealStartsOnTheServerClock) {
    // The server runs three hours ahead of the device, so the end and the time left show which
    // clock was used: measured from the device's clock, the same end would be 27 hours away
    // instead of 24.
    TimeUtils::SyncServerTime(engine::DateTime(2026, 12, 26, 13, 0, 0, engine::DateTimeKind::Utc));  // device: 10:00
    GameData::OnSetLevelUnlock(1, 11);
    FeaturePackLeft(std::nullopt);
    StarterPackLeft(std::nullopt);

    Card();

    EXPECT_EQ(data->m_DataGreatDeal().CountTime(), "2026/12/27 13:00:00");
    EXPECT_EQ(controller->choose, 1);
    EXPECT_TRUE(LoggedInfo("great deal 86400 s"));
}

TEST_F(Offers, GreatDealNeedsALevelAboveItsUnlockAndAStepUpToThree) {
    FeaturePackLeft(std::nullopt);
    StarterPackLeft(std::nullopt);
    // The unlock level itself is not enough; level 11 is the first that opens step 1.
    GameData::OnSetLevelUnlock(1, 10);  // step 1 opens above level 10
    Card();
    EXPECT_EQ(controller->choose, 5);
    EXPECT_TRUE(data->m_DataGreatDeal().CountTime().empty());

    GameData::OnSetLevelUnlock(1, 40);
    // Row 4 is present and level 40 is above its 30, so the limit of three steps is what shuts the
    // deal here.
    data->m_DataGreatDeal().SetID(4);
    Card();
    EXPECT_EQ(controller->choose, 5);
    EXPECT_TRUE(data->m_DataGreatDeal().CountTime().empty());
}

// The shipped table ends at step 3; a player past it has finished the series, which is no error.
TEST_F(Offers, AFinishedGreatDealSeriesIsNotReportedAsAMissingRow) {
    // An empty table makes the controller fall back to the shipped one.
    ConnectDB::_dicGreatData.clear();
    GameData::OnSetLevelUnlock(1, 40);
    data->m_DataGreatDeal().SetID(4);
    FeaturePackLeft(std::nullopt);
    StarterPackLeft(std::nullopt);

    Card();

    EXPECT_EQ(controller->choose, 5);
    EXPECT_TRUE(data->m_DataGreatDeal().CountTime().empty());
    // The step limit must be tested before the row is looked up, or a finished player would log a
    // missing row on each call.
    EXPECT_FALSE(Logged("GreatDeal has no row"));
}

// Steps or packs the tables lack, and hour counts off the calendar, leave that offer out.
TEST_F(Offers, AnOfferWithoutAUsableRowIsNotRunning) {
    // Level 40 is above the fixture's unlock levels, so the missing row 2 is what stops the deal,
    // not the player's progress.
    GameData::OnSetLevelUnlock(1, 40);
    ConnectDB::_dicGreatData.erase(2);
    data->m_DataGreatDeal().SetID(2);
    DataUtils::SetInt(Feature::FeatureKey::IDPack, 9);
    StarterPackLeft(std::nullopt);

    engine::GameObject* card = Card();

    EXPECT_EQ(controller->choose, 5);
    EXPECT_TRUE(CarriesCard<UIAttach_NoAds>(card));
    EXPECT_TRUE(Logged("GreatDeal has no row 2"));
    EXPECT_TRUE(Logged("FeaturePack has no row 9"));
    // No end may be stored for a pack without a row, since its length is unknown.
    EXPECT_FALSE(DataUtils::HasKey(Feature::FeatureKey::COUNT_DOWN_TIME));

    // Back to a step and a pack that have rows, so the hour count is the one thing left that can
    // rule the offers out. INT_MAX hours is about 245,000 years.
    data->m_DataGreatDeal().SetID(1);
    ConnectDB::_dicGreatData[1].TimeCountDown = INT_MAX;
    DataUtils::SetInt(Feature::FeatureKey::IDPack, 1);
    ConnectDB::_dicFeatureData[1].TimeCountDown = INT_MAX;
    Card();
    EXPECT_EQ(controller->choose, 5);
    EXPECT_TRUE(data->m_DataGreatDeal().CountTime().empty());
    EXPECT_FALSE(DataUtils::HasKey(Feature::FeatureKey::COUNT_DOWN_TIME));
}

TEST_F(Offers, UnreadableWelcomeEndRestartsItButUnreadableOfferEndsDoNot) {
    GameData::OnSetLevelUnlock(1, 15);
    data->m_DataGreatDeal().SetCountTime("tomorrow");
    // Dashes in place of slashes make this unreadable, even though the date itself is valid.
    DataUtils::SetString(Feature::FeatureKey::COUNT_DOWN_TIME, "2026-12-27 10:00:00");
    DataUtils::SetString(StarterEnd, "soon");

    Card();

    // The welcome pack is replaced by a fresh 24 hours and is the one offer left running; the
    // other two keep their bad text and count as not running.
    EXPECT_EQ(controller->choose, 4);
    EXPECT_EQ(data->m_DataGreatDeal().CountTime(), "tomorrow");
    EXPECT_EQ(DataUtils::GetString(Feature::FeatureKey::COUNT_DOWN_TIME), "2026-12-27 10:00:00");
    EXPECT_EQ(DataUtils::GetString(StarterEnd), TimeText(engine::Clock::Now().AddHours(24)));
}

TEST_F(Offers, WithoutTheCardTemplateNothingIsCloned) {
    GreatDealLeft(std::nullopt);
    FeaturePackLeft(std::nullopt);
    StarterPackLeft(std::nullopt);
    // An empty path affects the cloning, not the choice: choose still becomes 5, while the call
    // returns null and logs the missing template.
    controller->cardNoAds.clear();

    EXPECT_EQ(Card(), nullptr);
    EXPECT_EQ(controller->choose, 5);
    EXPECT_TRUE(holder->children().empty());
    EXPECT_TRUE(Logged("no card template for the no ads offer"));
}

// The level scene's controller names the five cards, and each card is built inactive, so its pack
// and end can be set before it shows.
TEST_F(Offers, TheLevelSceneNamesABuildableCardForEveryOffer) {
    const engine::Json* scene = engine::Prefabs::LoadScene("Level");
    ASSERT_NE(scene, nullptr);
    // Stays null when no Canvas root carries a UIController, which the is_object assertion then
    // catches.
    engine::Json props;
    for (const auto& root : scene->at("roots"))
        if (root.value("name", "") == "Canvas" && root.contains("behaviours"))
            for (const auto& behaviour : root.at("behaviours"))
                if (behaviour.value("type", "") == "UIController") props = behaviour;
    ASSERT_TRUE(props.is_object());
    std::string error;
    // Built from the scene's own properties and attached to no object, as its five paths are all
    // that is needed. The unique_ptr owns it, so the raw pointer below holds only as long as made
    // lives.
    std::unique_ptr<engine::Component> made = engine::ComponentRegistry::Create("UIController", props, error);
    ASSERT_NE(made, nullptr) << error;
    const auto* level = static_cast<UIController*>(made.get());

    auto build = [this](const std::string& path) {
        engine::GameObject* card = engine::Prefabs::Instantiate(path, holder->transform());
        EXPECT_NE(card, nullptr) << path;
        // The expectation above does not stop the test, so a failed build still reaches this point
        // with a null card.
        if (card) {
            EXPECT_FALSE(card->activeSelf()) << path;
        }
        return card;
    };
    EXPECT_TRUE(CarriesCard<IAPGreatDeal>(build(level->cardGreatDeal)));
    EXPECT_TRUE(CarriesCard<FeaturePackController>(build(level->cardFeaturePack)));
    EXPECT_TRUE(CarriesCard<ItemShopBundle>(build(level->cardBundlePack)));
    EXPECT_TRUE(CarriesCard<UIAttach_Welcome>(build(level->cardWelcomePack)));
    EXPECT_TRUE(CarriesCard<UIAttach_NoAds>(build(level->cardNoAds)));
    // Catches template errors that were logged even though a card came out.
    EXPECT_FALSE(Logged("Template '"));
}

// With the advertisements removed and no timed offer running, the card is combo pack 1 with its
// real contents: its coins and gems, and the combo's boosters with their counts and no others.
TEST_F(Offers, BundleCardShowsComboOnesCoinsGemsAndBoosters) {
    GreatDealLeft(std::nullopt);
    FeaturePackLeft(std::nullopt);
    StarterPackLeft(std::nullopt);
    data->m_DataCurrency().SetNoAds("ok");
    GameSetting::CoinsCombo1Sales = 650;
    GameSetting::GemsCombo1Sales = 75;
    // The two lists are read in parallel: booster 1 goes with count 2 and booster 3 with count 4,
    // which gives the texts x2 and x4 below.
    GameSetting::lstBoostCombo1 = {1, 3};
    GameSetting::QuatityBoostCombo1 = {2, 4};
    engine::GameObject* card = Card();
    ASSERT_TRUE(CarriesCard<ItemShopBundle>(card));
    Frame();
    // A missing object gives a visible placeholder, so the failure message shows that the path was
    // wrong and not merely the text.
    auto text = [card](const char* path) {
        engine::Transform* t = card->transform()->Find(path);
        return t ? t->GetComponent<engine::Text>()->text() : std::string("(none)");
    };
    auto shown = [card](const std::string& path) {
        engine::Transform* t = card->transform()->Find(path);
        return t && t->gameObject()->activeSelf();
    };
    EXPECT_EQ(text("Coin/TxtCoin"), "650");
    EXPECT_EQ(text("Gem/TxtGem"), "75");
    // Runs over the twelve booster slots, so one left showing by mistake fails as much as one that
    // is missing.
    for (int id = 1; id <= 12; ++id) EXPECT_EQ(shown("Combo/Boost" + std::to_string(id)), id == 1 || id == 3) << id;
    EXPECT_EQ(text("Combo/Boost1/Txt"), "x2");
    EXPECT_EQ(text("Combo/Boost3/Txt"), "x4");
    // The price itself is not fixed here; the label just has to be filled.
    EXPECT_FALSE(text("BtnBuy/TxtPrice").empty());
}

TEST_F(Offers, CardsCountDownOnTheirOwnClocks) {
    // Away from UTC, a card that counted on the wrong clock would be off by seven hours.
    engine::Clock::SetTimeZone("+07:00");
    GreatDealLeft(2);
    FeaturePackLeft(3);
    StarterPackLeft(1);
    auto timeText = [](engine::GameObject* card) { return card->transform()->Find("Time")->GetComponent<engine::Text>()->text(); };
    auto clockText = [](engine::GameObject* card) {
        engine::Transform* label = card->transform()->Find("Clock/TxtTime");
        return label ? label->GetComponent<engine::Text>()->text() : std::string("(none)");
    };

    // The welcome pack has the least time left, one hour, so it is chosen first.
    engine::GameObject* welcome = Card();
    ASSERT_TRUE(CarriesCard<UIAttach_Welcome>(welcome));
    EXPECT_EQ(welcome->transform()->Find("Title")->GetComponent<engine::Text>()->text(), "Welcome pack");
    EXPECT_EQ(timeText(welcome), "01:00:00");

    // Buying the three packs takes the welcome offer out, and the next choice falls to the great
    // deal with 2 hours against the feature pack's 3.
    DataUtils::SetInt("BUY_STARTER_PACK_1", 1);
    DataUtils::SetInt("BUY_SPECIAL_OFFER_1", 1);
    DataUtils::SetInt("BUY_MEGA_PACK_1", 1);
    engine::GameObject* deal = Card();
    ASSERT_TRUE(CarriesCard<IAPGreatDeal>(deal));
    // The offers' own cards count on their next tick, a frame on.
    Frame();
    // The frame just run may have used part of a second, so the label can already read one second
    // less.
    EXPECT_THAT(clockText(deal), ::testing::AnyOf("02:00:00", "01:59:59"));

    // The controller would not pick this card while the shorter great deal runs, so it is cloned
    // directly and, being built inactive, switched on by hand.
    engine::GameObject* pack = engine::Prefabs::Instantiate(controller->cardFeaturePack, holder->transform());
    pack->SetActive(true);
    Frame();
    EXPECT_THAT(clockText(pack), ::testing::AnyOf("03:00:00", "02:59:59"));
}

// When text is set it is stored as it stands and endInSeconds is ignored.
struct ExpireCase {
    const char* name;
    int idPack;
    const char* key;
    std::optional<int> endInSeconds;  // nullopt: nothing stored
    const char* text;                 // stored instead when set
    bool expected;
};

class WelcomeExpiry : public Offers, public ::testing::WithParamInterface<ExpireCase> {};

TEST_P(WelcomeExpiry, EndedWhenTheEndIsNotAfterTheLocalNow) {
    const ExpireCase& c = GetParam();
    // Nine hours from UTC, so an end compared with the wrong clock would flip the one-second
    // cases.
    engine::Clock::SetTimeZone("+09:00");
    // With neither value given the key stays unset, which is the NothingStored case.
    if (c.text) DataUtils::SetString(c.key, c.text);
    else if (c.endInSeconds) DataUtils::SetString(c.key, TimeText(engine::Clock::Now().AddSeconds(*c.endInSeconds)));
    EXPECT_EQ(controller->CheckExpireWelcomePack(c.idPack), c.expected);
}

// The boundary is inclusive: an end equal to now has expired, one second ahead has not. A missing
// or unreadable end does not count as expired. Numbers other than 1 and 2 read the mega pack's
// key, and pack 1 takes no notice of an end stored there.
INSTANTIATE_TEST_SUITE_P(Ends, WelcomeExpiry, ::testing::Values(
    ExpireCase{"NothingStored", 1, StarterEnd, std::nullopt, nullptr, false},
    ExpireCase{"OneSecondAgo", 1, StarterEnd, -1, nullptr, true},
    ExpireCase{"RightNow", 1, StarterEnd, 0, nullptr, true},
    ExpireCase{"OneSecondAhead", 1, StarterEnd, 1, nullptr, false},
    ExpireCase{"Unreadable", 1, StarterEnd, std::nullopt, "2026/13/01 00:00:00", false},
    ExpireCase{"SpecialOfferKey", 2, SpecialEnd, -1, nullptr, true},
    ExpireCase{"MegaPackKey", 3, MegaEnd, -1, nullptr, true},
    ExpireCase{"OtherNumbersReadTheMegaPack", 7, MegaEnd, -1, nullptr, true},
    ExpireCase{"StarterPackIgnoresOtherPacks", 1, MegaEnd, -1, nullptr, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Ends are stored to the second while the clock runs in ticks.
TEST_F(Offers, AWelcomePackWithPartOfASecondLeftHasNotEnded) {
    // The end is one second ahead: after half a second it is still in the future, after another
    // half it equals now and counts as ended. Rounding the time left down to whole seconds would
    // end it half a second early.
    DataUtils::SetString(StarterEnd, TimeText(engine::Clock::Now().AddSeconds(1)));  // the clock is on a whole second
    engine::Clock::Advance(0.5);
    EXPECT_FALSE(controller->CheckExpireWelcomePack(1));
    engine::Clock::Advance(0.5);
    EXPECT_TRUE(controller->CheckExpireWelcomePack(1));
}

// A quantity of -1 means no daily limit and 0 means no videos at all. The seconds since the last
// reward matter only when useCappingTime is set; nullopt means that no reward time is stored.
struct GemVideoCase {
    const char* name;
    int quantity;
    int watchedToday;
    bool useCappingTime;
    std::optional<int> lastRewardSecondsAgo;
    bool opens;
};

class GemVideo : public Offers, public ::testing::WithParamInterface<GemVideoCase> {};

TEST_P(GemVideo, OpensUnlessTheDailyCountOrTheRestForbids) {
    const GemVideoCase& c = GetParam();
    // Row 9 is the one the controller reads for the gem video; Time is the rest between rewards in
    // seconds.
    TableFreeBoostAds row;
    row.ID = 9;
    row.Quantity = c.quantity;
    row.Time = 120;
    ConnectDB::_tableFreeBoostAds = std::map<int, TableFreeBoostAds>{{9, row}};
    DataUtils::SetInt("COUNT_ADSGEM", c.watchedToday);
    // The reward time is written on the server clock, in the same text form as the offers' ends.
    if (c.lastRewardSecondsAgo)
        DataUtils::SetString("DAY_IAPADS_1", TimeText(TimeUtils::GetStableServerTime().AddSeconds(-*c.lastRewardSecondsAgo)));

    controller->CheckAndInit_IAPAds(c.useCappingTime);

    EXPECT_EQ(engine::FindObjectsOfType<IAPAds>().size(), c.opens ? 1u : 0u);
}

// The daily limit closes at equality: 3 watched of 3 is shut, 2 of 3 is open. The rest opens at
// equality: with Time 120, a reward 119 seconds ago still blocks and one 120 seconds ago does not.
INSTANTIATE_TEST_SUITE_P(Limits, GemVideo, ::testing::Values(
    GemVideoCase{"NoDailyLimit", -1, 50, false, std::nullopt, true},
    GemVideoCase{"DailyLimitReached", 3, 3, false, std::nullopt, false},
    GemVideoCase{"BelowDailyLimit", 3, 2, false, std::nullopt, true},
    GemVideoCase{"ZeroMeansNone", 0, 0, false, std::nullopt, false},
    GemVideoCase{"RestIgnoredWithoutCapping", 3, 0, false, 10, true},
    GemVideoCase{"StillResting", 3, 0, true, 119, false},
    GemVideoCase{"RestJustOver", 3, 0, true, 120, true},
    GemVideoCase{"CappingWithoutARewardYet", 3, 0, true, std::nullopt, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Offers, GemVideoLoadsTheAdTableWhenNoneIsLoaded) {
    // The fixture leaves the table unset, so this limit of three can come only from the table
    // loaded during the call.
    DataUtils::SetInt("COUNT_ADSGEM", 2);  // the shipped row 9 allows three a day
    controller->CheckAndInit_IAPAds(false);
    ASSERT_EQ(engine::FindObjectsOfType<IAPAds>().size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<IAPAds>().front()->gameObject()->parent(), controller->gameObject());

    DataUtils::SetInt("COUNT_ADSGEM", 3);
    controller->CheckAndInit_IAPAds(false);
    // The popup of the first call is still open, so a count of one means that the second call
    // added none.
    EXPECT_EQ(engine::FindObjectsOfType<IAPAds>().size(), 1u);
}

TEST_F(Offers, GemVideoWithoutRowNineOpensNothing) {
    // A table that is loaded but empty is not replaced by the shipped one; the missing row is
    // logged and no popup opens.
    ConnectDB::_tableFreeBoostAds = std::map<int, TableFreeBoostAds>{};
    controller->CheckAndInit_IAPAds(false);
    EXPECT_TRUE(engine::FindObjectsOfType<IAPAds>().empty());
    EXPECT_TRUE(Logged("no row 9"));
}

TEST_F(Offers, GemVideoPopupClosesOnItsButton) {
    controller->CheckAndInit_IAPAds(false);
    ASSERT_EQ(engine::FindObjectsOfType<IAPAds>().size(), 1u);
    engine::Transform* close = engine::FindObjectsOfType<IAPAds>().front()->transform()->Find("BG/BtnClose");
    ASSERT_NE(close, nullptr);
    // Closed through a real tap, which also shows that the button can be reached on screen.
    ASSERT_TRUE(driver->Tap(close->gameObject()));
    // It shrinks away first.
    EXPECT_TRUE(RunUntil([] { return engine::FindObjectsOfType<IAPAds>().empty(); }, 1.0));
}

struct CloseCase {
    bool openedByPlayer, bought, opens;
};

class ClosingOffer : public Offers, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(ClosingOffer, OffersTheGemVideoOnlyWhenOpenedByThePlayerAndNotBought) {
    GameSetting::is_player_open_iap = GetParam().openedByPlayer;
    GameSetting::is_buy_current_iap = GetParam().bought;
    // The flags are read from GameSetting at this call, so both must be set before it.
    controller->CheckWhenCloseIapUi();
    EXPECT_EQ(engine::FindObjectsOfType<IAPAds>().size(), GetParam().opens ? 1u : 0u);
}

// Covers the four combinations of the two flags; just one of them, opened by the player and not
// bought, leads to the video.
INSTANTIATE_TEST_SUITE_P(Flags, ClosingOffer, ::testing::Values(
    CloseCase{true, false, true}, CloseCase{true, true, false}, CloseCase{false, false, false}, CloseCase{false, true, false}));

}  // namespace
