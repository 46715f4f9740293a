// The reward presentation helpers: backdrop fades, the food pulse, fly colours, fly targets and
// their fallbacks, granting rewards into the right store, and the world and season-pass icons.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "engine/core/JsonValues.h"
#include "engine/loop/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "events/SeasonPassManager.h"
#include "features/DailyTaskController.h"
#include "map/ButtonMap.h"
#include "map/MiniTopbar.h"
#include "map/TopBarMap.h"
#include "support/EngineTest.h"

namespace {

// The third argument of Object asks for a UI object: the dish and icon tests below pass true and
// then work with the object's rect.
class Presentation : public testsupport::EngineTest {
protected:
    engine::Image* Backdrop() { return Object("Black", nullptr, true)->AddComponent<engine::Image>(); }
};

// A given alpha of 0 asks for the default dimming, so 0 leads to 0.75, while 0.5 is taken as it is
// and leads to 0.5.
struct AlphaCase {
    float given;
    float reached;
};
class BackdropFade : public Presentation, public ::testing::WithParamInterface<AlphaCase> {};

// The dimming runs on real time, so it also completes while the game is stopped.
TEST_P(BackdropFade, FadesInToTheGivenAlphaOrTheDefaultDimming) {
    engine::Image* black = Backdrop();
    // The backdrop starts fully opaque so that the 0 read right after the call must have been set
    // by setAlphaBlack itself. No frame runs in between, so a reset left to the first step of the
    // fade would fail here.
    black->SetColorAlpha(1.f);
    engine::Time::timeScale = 0.f;
    GameSetting::setAlphaBlack(black->gameObject(), GetParam().given);
    EXPECT_EQ(black->color().a, 0.f);
    // The wait goes through RunFor although the time scale is 0. A fade driven by scaled time
    // would still stand at 0 after it.
    RunFor(0.6);
    EXPECT_NEAR(black->color().a, GetParam().reached, 1e-4f);
}
// Test names may hold only letters, digits and underscores, so the alpha is turned into a whole
// percentage: 0.5 gives "Given50". Two alphas that cut to the same percentage would clash.
INSTANTIATE_TEST_SUITE_P(Alphas, BackdropFade, ::testing::Values(AlphaCase{0.f, 0.75f}, AlphaCase{0.5f, 0.5f}),
                         [](const auto& info) { return "Given" + std::to_string(int(info.param.given * 100)); });

// The 0.9 passed as second argument does not lengthen the fade. At 0.1 s the backdrop is still
// visible, and at 0.1 + 0.15 = 0.25 s, just past a fifth of a second, it has to be at exactly 0.
TEST_F(Presentation, HideBlackFadesOutInAFifthOfASecond) {
    engine::Image* black = Backdrop();
    black->SetColorAlpha(0.75f);
    GameSetting::HideBlack(black->gameObject(), 0.9f);
    RunFor(0.1);
    EXPECT_GT(black->color().a, 0.f);
    RunFor(0.15);
    EXPECT_EQ(black->color().a, 0.f);
    // A null object has to be accepted quietly; the check is simply that the call returns.
    GameSetting::HideBlack(nullptr, 0.f);
}

TEST_F(Presentation, FoodPulseReturnsToItsRestingScaleEvenWhenRestartedMidway) {
    engine::GameObject* food = Object("Food");
    // The resting scale is 2 rather than 1, so a pulse that ends on a fixed scale of 1 instead of
    // the food's own would be caught.
    food->transform()->SetLocalScale({2.f, 2.f, 1.f});
    GameSetting::ScaleFood(food);
    RunFor(0.05);
    // Being above 2 here proves that the first pulse is under way, which makes the next call a
    // real restart. If that call took the enlarged scale as its resting scale, the food would
    // settle above 2 and grow a little with each quick tap.
    EXPECT_GT(food->transform()->localScale().x, 2.f);
    GameSetting::ScaleFood(food);  // a second tap while the first pulse runs
    RunFor(0.5);
    EXPECT_EQ(food->transform()->localScale(), (engine::Vec3{2.f, 2.f, 1.f}));
    GameSetting::ScaleFood(nullptr);
}

TEST_F(Presentation, CompleteTweenEndsTheBounceStepsAtOnce) {
    engine::GameObject* first = Object("First");
    engine::GameObject* last = Object("Last");
    // Both tweens last 10 s and only one frame runs, so the end scales checked below can come only
    // from CompleteTween. The handles are static members of GameSetting, and the test fills the
    // first and the sixth to cover both ends of the sequence.
    GameSetting::tween1 = engine::Tweens::Scale(first->transform(), engine::Vec3{3.f, 3.f, 1.f}, 10.f);
    GameSetting::tween6 = engine::Tweens::Scale(last->transform(), engine::Vec3{0.5f, 0.5f, 1.f}, 10.f);
    Frame();
    GameSetting::CompleteTween();
    EXPECT_EQ(first->transform()->localScale(), (engine::Vec3{3.f, 3.f, 1.f}));
    EXPECT_EQ(last->transform()->localScale(), (engine::Vec3{0.5f, 0.5f, 1.f}));
    // Completing must also retire the handle, not just move the object to its end scale.
    EXPECT_FALSE(GameSetting::tween1.IsActive());
}

// The served-dish bounce stands the dish on its bottom edge, runs its six steps and puts it back.
TEST_F(Presentation, DishBounceSquashesOnItsBottomEdgeAndSettlesWhereItStood) {
    engine::GameObject* dish = Object("Dish", nullptr, true);
    auto* rect = dish->transform()->AsRect();
    ASSERT_NE(rect, nullptr);
    // The height matters for the expected positions: half of 80 is the 40 units by which the pivot
    // moves.
    rect->SetSize(engine::Vec2{100.f, 80.f});
    rect->SetLocalPosition({10.f, 20.f, 0.f});
    GameSetting::AnimFood(dish, 0.f);
    EXPECT_EQ(rect->pivot(), (engine::Vec2{0.5f, 0.f}));
    // Moving the pivot from the centre to the bottom edge would shift the dish on screen, so the
    // position is lowered by half the height to make up for it: 20 - 80 / 2 = -20. The pivot's x
    // stays at 0.5, so x stays at 10. This is checked before a frame runs, because the call does
    // it at once.
    EXPECT_EQ(rect->localPosition(), (engine::Vec3{10.f, -20.f, 0.f}));
    RunFor(0.075);  // the first step lasts a quarter of 0.3 s
    // The squash widens the dish while it flattens it. The tolerance of 0.01 leaves room for the
    // step being sampled at a frame rather than at its exact end.
    EXPECT_NEAR(rect->localScale().x, 1.07f, 0.01f);
    EXPECT_NEAR(rect->localScale().y, 0.80189f, 0.01f);
    // By now 0.475 s have passed in all and the bounce must be over, with the pivot back in the
    // centre and the position raised again by the same 40 units.
    RunFor(0.4);
    EXPECT_EQ(rect->pivot(), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(rect->localPosition(), (engine::Vec3{10.f, 20.f, 0.f}));
    EXPECT_NEAR(rect->localScale().x, 1.f, 1e-5f);
    EXPECT_NEAR(rect->localScale().y, 1.f, 1e-5f);
}

// A second serve mid-bounce finishes the first at once, so the dish never drifts from its place.
TEST_F(Presentation, DishBounceRestartedMidwayKeepsTheDishInPlace) {
    engine::GameObject* dish = Object("Dish", nullptr, true);
    auto* rect = dish->transform()->AsRect();
    rect->SetSize(engine::Vec2{100.f, 80.f});
    rect->SetLocalPosition({10.f, 20.f, 0.f});
    GameSetting::AnimFood(dish, 0.02f);
    RunFor(0.1);
    GameSetting::AnimFood(dish, 0.02f);
    // The restart must first undo the earlier shift. If it lowered the dish from where the running
    // bounce had put it, y would be -20 - 40 = -60 here, and the dish would later settle at -20
    // instead of 20.
    EXPECT_EQ(rect->localPosition(), (engine::Vec3{10.f, -20.f, 0.f}));
    RunFor(0.5);
    EXPECT_EQ(rect->localPosition(), (engine::Vec3{10.f, 20.f, 0.f}));
    EXPECT_NEAR(rect->localScale().y, 1.f, 1e-5f);
    GameSetting::AnimFood(nullptr, 0.f);
}

// Colours are written as text and parsed by the test, so a row can be compared directly with a hex
// colour code.
struct ColorCase {
    REWARD_TYPE type;
    const char* main;
    const char* light;
};
class FlyColors : public Presentation, public ::testing::WithParamInterface<ColorCase> {};

TEST_P(FlyColors, FollowTheRewardKind) {
    engine::Color main, light;
    // These are assertions rather than expectations because a mistyped colour would otherwise
    // leave the default colour in place and the comparison below would mean nothing.
    ASSERT_TRUE(engine::ParseColorText(GetParam().main, main));
    ASSERT_TRUE(engine::ParseColorText(GetParam().light, light));
    const GameSetting::FlyColors colors = GameSetting::GetColor(GetParam().type);
    EXPECT_EQ(colors.main, main);
    EXPECT_EQ(colors.light, light);
}
// Several kinds share a pair: both hearts, then coins, keys, cards and medals, then double coins
// and no-ads. Gems have their own, and their light colour differs from that of the hearts only in
// the last digit, EA against EC, so the two rows are easy to merge by mistake.
INSTANTIATE_TEST_SUITE_P(Kinds, FlyColors,
                         ::testing::Values(ColorCase{REWARD_TYPE::HeartIntiny, "#FF4EA0", "#FFDCEC"},
                                           ColorCase{REWARD_TYPE::Heart, "#FF4EA0", "#FFDCEC"},
                                           ColorCase{REWARD_TYPE::Coins, "#FDD121", "#FFF8DA"},
                                           ColorCase{REWARD_TYPE::keys, "#FDD121", "#FFF8DA"},
                                           ColorCase{REWARD_TYPE::Card, "#FDD121", "#FFF8DA"},
                                           ColorCase{REWARD_TYPE::Medal, "#FDD121", "#FFF8DA"},
                                           ColorCase{REWARD_TYPE::Gems, "#FF2A7F", "#FFDCEA"},
                                           ColorCase{REWARD_TYPE::DoubleCoins, "#FFFF4E", "#FFFFE3"},
                                           ColorCase{REWARD_TYPE::NoAds, "#FFFF4E", "#FFFFE3"}),
                         [](const auto& info) { return "Kind" + std::to_string(static_cast<int>(info.param.type)); });

// Both top bars with their icons, the daily-task medal and the map's menu button, each at its own
// place and size, so a result names the object it came from.
class FlyTargets : public Presentation {
protected:
    void SetUp() override {
        Presentation::SetUp();
        engine::GameObject* miniRoot = Object("MiniTopbar", nullptr, true);
        Icon("Heart", miniRoot, {10, 0}, {40, 30}, 1.f);
        Icon("Coin", miniRoot, {20, 0}, {50, 30}, 1.f);
        Icon("Gem", miniRoot, {30, 0}, {60, 30}, 1.f);
        // The bar component is added after its icons because it binds them by then:
        // BarsBindTheirIcons reads the fields without running a frame. The same order holds for
        // the map bar below.
        mini = miniRoot->AddComponent<MiniTopbar>();
        engine::GameObject* mapRoot = Object("TopBarMap", nullptr, true);
        // The map bar's children are called "Coins" and "Gems", while the small bar has "Coin" and
        // "Gem". The target paths in the cases further down must use the right form for each bar.
        Icon("Heart", mapRoot, {-10, 0}, {70, 40}, 2.f);
        Icon("Coins", mapRoot, {-20, 0}, {80, 40}, 2.f);
        Icon("Gems", mapRoot, {-30, 0}, {90, 40}, 2.f);
        map = mapRoot->AddComponent<TopBarMap>();
        fallback = Icon("Fallback", nullptr, {0, 50}, {100, 20}, 0.5f);
    }
    engine::GameObject* Icon(const char* name, engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size, float scaleX) {
        engine::GameObject* icon = Object(name, parent, true);
        auto* rect = icon->transform()->AsRect();
        rect->SetAnchoredPosition(at);
        rect->SetSizeDelta(size);
        rect->SetLocalScale({scaleX, 3.f, 1.f});  // only the x scale counts
        return icon;
    }
    // Width and height are both multiplied by the x scale, which is how GetSize is expected to
    // measure an icon. The map bar's heart is 70 by 40 at scale 2 and so counts as 140 by 80;
    // using its y scale of 3 would give a height of 120.
    engine::Vec2 SizeOf(engine::GameObject* icon) {
        const float scale = icon->transform()->localScale().x;
        return icon->transform()->AsRect()->size() * scale;
    }
    MiniTopbar* mini = nullptr;
    TopBarMap* map = nullptr;
    engine::GameObject* fallback = nullptr;
};

TEST_F(FlyTargets, BarsBindTheirIcons) {
    ASSERT_TRUE(mini->imgCoin && map->imgCoins);
    EXPECT_EQ(mini->imgCoin->name(), "Coin");
    EXPECT_EQ(map->imgGems->name(), "Gems");
}

// The scene text doubles as the test name, so it must be unique and free of spaces and
// punctuation.
struct TargetCase {
    const char* scene;
    bool miniShown, miniHearts, mapShown;
    REWARD_TYPE type;
    const char* target;  // "mini/Coin", "map/Heart"...; empty: no bar icon
};
class FlyTargetChoice : public FlyTargets, public ::testing::WithParamInterface<TargetCase> {
protected:
    // Turns a path into the icon it names, or null when no bar icon is expected. A path starting
    // with "mini/" is looked up in the small bar and other non-empty ones in the map bar; the part
    // after the slash is the child's name, so "map/Coins" finds "Coins".
    engine::GameObject* Expected() {
        const std::string target = GetParam().target;
        if (target.empty()) return nullptr;
        engine::GameObject* bar = target.rfind("mini/", 0) == 0 ? mini->gameObject() : map->gameObject();
        return bar->transform()->Find(target.substr(target.find('/') + 1))->gameObject();
    }
};

TEST_P(FlyTargetChoice, SmallBarFirstThenMapBarThenFallback) {
    const TargetCase& c = GetParam();
    // The flags are set directly, so the choice is tested without opening or animating a bar.
    mini->show = c.miniShown;
    mini->showingHeart = c.miniHearts;
    map->Showing = c.mapShown;
    engine::GameObject* expected = Expected();
    const engine::Vec2 size = GameSetting::GetSize(c.type, fallback);
    const engine::Vec3 end = GameSetting::GetPosEnd(c.type);
    if (expected) {
        EXPECT_EQ(size, SizeOf(expected));
        EXPECT_EQ(end, expected->transform()->position());
    } else {
        // The two helpers fall back differently. GetSize is given the fallback and returns its
        // scaled size, 100 by 20 at 0.5, which is 50 by 10. GetPosEnd receives no such object and
        // answers the zero vector, although the fallback was placed at (0, 50).
        EXPECT_EQ(size, SizeOf(fallback));
        EXPECT_EQ(end, (engine::Vec3{}));
    }
}
// The small bar wins when both are shown, but it takes hearts only if it is showing them;
// otherwise they go to the map bar, or nowhere if that is hidden too. MapBarGems sets the hearts
// flag on a hidden small bar to prove that the flag alone counts for nothing. The card ends at
// zero because this fixture has no ButtonMap, which is where cards go in a later test.
INSTANTIATE_TEST_SUITE_P(
    Bars, FlyTargetChoice,
    ::testing::Values(TargetCase{"NoBarShown", false, false, false, REWARD_TYPE::Coins, ""},
                      TargetCase{"SmallBarCoins", true, false, true, REWARD_TYPE::Coins, "mini/Coin"},
                      TargetCase{"SmallBarGems", true, false, true, REWARD_TYPE::Gems, "mini/Gem"},
                      TargetCase{"SmallBarHearts", true, true, true, REWARD_TYPE::Heart, "mini/Heart"},
                      TargetCase{"SmallBarWithoutHearts", true, false, true, REWARD_TYPE::HeartIntiny, "map/Heart"},
                      TargetCase{"MapBarCoins", false, false, true, REWARD_TYPE::Coins, "map/Coins"},
                      TargetCase{"MapBarGems", false, true, true, REWARD_TYPE::Gems, "map/Gems"},
                      TargetCase{"HeartsNowhere", true, false, false, REWARD_TYPE::Heart, ""},
                      TargetCase{"OtherKindsUseTheFallback", true, true, true, REWARD_TYPE::Card, ""}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.scene); });

TEST_F(FlyTargets, DestroyedBarsCountAsAbsent) {
    // Both bars are marked as shown before they are destroyed, so only their destruction can
    // explain the fallback. The raw pointers mini and map must not be used after DestroyImmediate.
    mini->show = true;
    map->Showing = true;
    engine::DestroyImmediate(mini->gameObject());
    engine::DestroyImmediate(map->gameObject());
    EXPECT_EQ(GameSetting::GetSize(REWARD_TYPE::Coins, fallback), SizeOf(fallback));
    // With no bar and no fallback either, the size is zero instead of a null being followed.
    EXPECT_EQ(GameSetting::GetSize(REWARD_TYPE::Coins, nullptr), (engine::Vec2{0.f, 0.f}));
    EXPECT_EQ(GameSetting::GetPosEnd(REWARD_TYPE::Gems), (engine::Vec3{}));
}

TEST_F(FlyTargets, MedalsFlyToTheDailyTaskScreenAndTheRestToTheMenuButton) {
    // Neither target screen exists yet, so both kinds answer the zero vector. The same calls are
    // repeated below once the screens are there.
    EXPECT_EQ(GameSetting::GetPosEnd(REWARD_TYPE::Medal), (engine::Vec3{}));
    EXPECT_EQ(GameSetting::GetPosEnd(REWARD_TYPE::keys), (engine::Vec3{}));

    auto* tasks = Make<DailyTaskController>("DailyTask");
    tasks->Medal = engine::Handle<engine::GameObject>(Icon("Medal", nullptr, {5, 60}, {10, 10}, 1.f));
    auto* buttons = Make<ButtonMap>("ButtonMap");
    buttons->btnMenu = engine::Handle<engine::GameObject>(Icon("Menu", nullptr, {-5, -60}, {10, 10}, 1.f));
    mini->show = true;  // the bars do not take these kinds
    EXPECT_EQ(GameSetting::GetPosEnd(REWARD_TYPE::Medal), tasks->Medal->transform()->position());
    EXPECT_EQ(GameSetting::GetPosEnd(REWARD_TYPE::keys), buttons->btnMenu->transform()->position());
    EXPECT_EQ(GameSetting::GetPosEnd(REWARD_TYPE::Card), buttons->btnMenu->transform()->position());
    // Guards the checks above: if the two icons stood at the same place, a medal sent to the menu
    // button would go unnoticed.
    EXPECT_NE(tasks->Medal->transform()->position(), buttons->btnMenu->transform()->position());
}

// Every value a reward can change, by name, to see what one grant changed and what it left alone.
class Rewards : public Presentation {
protected:
    void SetUp() override {
        Presentation::SetUp();
        data = Make<DataManager>("DataManager");
        // World 2 is made the current one so that a coin grant that ignores the current world and
        // pays into world 1 shows up as a change in "coins1".
        GameSetting::IDWorldMap = 2;
        GameConstan::AddCoin("", TYPE_ECONOMY::EARN, "", 100);
    }
    // Reads the values as text into one map, so a single comparison shows both the intended change
    // and an unintended one.
    std::map<std::string, std::string> Snapshot() {
        DataCurrency& currency = data->GetDataCurrency();
        std::map<std::string, std::string> values{
            {"coins1", std::to_string(data->GetWorldmapCoins(1))},
            {"coins2", std::to_string(data->GetWorldmapCoins(2))},
            {"gems", std::to_string(currency.Gems())},
            {"infiniteHeart", std::to_string(engine::Prefs::GetInt("TIME_INFINITY_HEART", 0))},
        };
        // Boosters are keyed from 0, so reward kind 1 appears as "boost0". The loop ends at
        // BOOST26 inclusive; a booster added after it would not be watched until this bound moves.
        // The loop over the unlimited kinds depends in the same way on its first and last names,
        // but keys them by reward number.
        for (int b = 0; b <= static_cast<int>(BOOST_TYPE::BOOST26); ++b)
            values["boost" + std::to_string(b)] = std::to_string(currency.GetBoost(static_cast<BOOST_TYPE>(b)));
        for (int k = static_cast<int>(REWARD_TYPE::SupperCook_Inf); k <= static_cast<int>(REWARD_TYPE::HelpingHand_Inf); ++k)
            values["infinite" + std::to_string(k)] = currency.GetString(DataCurrency::InfiniteKey(static_cast<REWARD_TYPE>(k)), "");
        return values;
    }
    DataManager* data = nullptr;
};

struct GrantCase {
    int type;
    const char* changed;  // the one value that changes; empty: nothing changes
    const char* value;    // its new value; null: 5 more
};
class RewardGrant : public Rewards, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(RewardGrant, ChangesOnlyItsOwnStore) {
    const GrantCase& c = GetParam();
    std::map<std::string, std::string> expected = Snapshot();
    // The test on the first character skips rows that change nothing. Without a given value the
    // old one must be a number already in the snapshot: a misspelt key would be inserted as empty
    // text and make std::stoi throw. With gems at 10, for example, 15 would be expected.
    if (*c.changed)
        expected[c.changed] = c.value ? std::string(c.value) : std::to_string(std::stoi(expected[c.changed]) + 5);
    GameSetting::AddReward(c.type, 5, "Reward");
    // Comparing whole maps makes the test fail when the right value changes but another one moves
    // with it.
    EXPECT_EQ(Snapshot(), expected);
}
// Booster kinds map to the index one below them, as 3 does to "boost2" and 11 to "boost10", except
// for 26, which goes to "boost12". Kinds 28 and 32 store a time as text, so their rows spell out
// the result instead of adding 5. Their neighbours 27 and 33 grant nothing.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RewardGrant,
    ::testing::Values(GrantCase{0, "infiniteHeart", nullptr},  // minutes of unlimited hearts
                      GrantCase{1, "boost0", nullptr},         // booster 1
                      GrantCase{3, "boost2", nullptr}, GrantCase{6, "boost5", nullptr}, GrantCase{11, "boost10", nullptr},
                      GrantCase{26, "boost12", nullptr},       // the helping hand
                      GrantCase{14, "coins2", nullptr},        // the current world's coins
                      GrantCase{15, "gems", nullptr},
                      GrantCase{28, "infinite28", "2026/12/26 10:00:05"},
                      GrantCase{32, "infinite32", "2026/12/26 10:00:05"},
                      // Kinds that grant nothing.
                      GrantCase{2, "", ""}, GrantCase{12, "", ""}, GrantCase{13, "", ""}, GrantCase{16, "", ""},
                      GrantCase{17, "", ""}, GrantCase{25, "", ""}, GrantCase{27, "", ""}, GrantCase{33, "", ""},
                      GrantCase{-1, "", ""}),
    [](const auto& info) {
        // A minus sign is not allowed in a test name, so the negative kind gets a word. A second
        // negative row would produce the same name twice.
        return info.param.type < 0 ? std::string("Unknown") : "Kind" + std::to_string(info.param.type);
    });

TEST_F(Rewards, CoinsAndGemsRefreshTheMapBarAndNegativeGrantsAreRefused) {
    engine::GameObject* bar = Object("TopBarMap", nullptr, true);
    // Builds a group under the bar with a "Count" text inside it. Both groups are made before
    // TopBarMap is added, so the bar finds them in place.
    auto label = [&](const char* group) {
        return Object("Count", Object(group, bar, true), true)->AddComponent<engine::Text>();
    };
    engine::Text* coins = label("Coins");
    engine::Text* gems = label("Gems");
    bar->AddComponent<TopBarMap>();
    GameSetting::AddReward(14, 5, "Reward");
    GameSetting::AddReward(15, 5, "Reward");
    // The labels are read only after 0.6 s, which gives the bar time to show the new totals, and
    // are compared with the stored amounts rather than with fixed numbers.
    RunFor(0.6);
    EXPECT_EQ(coins->text(), std::to_string(data->GetWorldmapCoins(2)));
    EXPECT_EQ(gems->text(), std::to_string(GameConstan::GetGem()));
    const std::string coinsShown = coins->text(), gemsShown = gems->text();

    // A refusal has to hold on two entry points, AddReward and UpdateCoinGemEffect, and for both
    // the stored values and the labels. The labels get the same 0.6 s as before, so a change that
    // arrives late is still seen.
    const auto before = Snapshot();
    GameSetting::AddReward(14, -50, "Broken row");
    GameSetting::AddReward(1, -5, "Broken row");
    GameSetting::UpdateCoinGemEffect("", "Broken row", -50, 0, true);
    EXPECT_EQ(Snapshot(), before);
    RunFor(0.6);
    EXPECT_EQ(coins->text(), coinsShown);
    EXPECT_EQ(gems->text(), gemsShown);
}

struct CoinIconCase {
    int world;
    const char* sprite;
};
class WorldCoinIcon : public Presentation, public ::testing::WithParamInterface<CoinIconCase> {};

TEST_P(WorldCoinIcon, ShowsTheWorldsCoin) {
    // The atlas name is static and may still be set from an earlier case. Clearing it proves that
    // ChangeUICoin fills it in when it is empty.
    GameSetting::ButtonMapAtlas.clear();
    GameSetting::IDWorldMap = GetParam().world;
    engine::Image* image = Backdrop();
    GameSetting::ChangeUICoin(image);
    EXPECT_EQ(GameSetting::ButtonMapAtlas, "AslatFolder/ButtonMap");
    EXPECT_EQ(image->sprite(), std::string("AslatFolder/ButtonMap/") + GetParam().sprite);
}
// World 1 uses the sprite without a number, and world 4 shares the coin of world 3 instead of
// having a "coin4".
INSTANTIATE_TEST_SUITE_P(Worlds, WorldCoinIcon,
                         ::testing::Values(CoinIconCase{1, "Ui_topbarmap_coin"}, CoinIconCase{2, "Ui_topbarmap_coin2"},
                                           CoinIconCase{3, "Ui_topbarmap_coin3"}, CoinIconCase{4, "Ui_topbarmap_coin3"}),
                         [](const auto& info) { return "World" + std::to_string(info.param.world); });

TEST_F(Presentation, SeasonPassIconIsTheAtlasOnesUnlessADownloadedPassHasItsOwn) {
    engine::Image* image = Backdrop();
    Make<DataManager>("DataManager");
    SeasonPassManager::SetIDSeasonPass(1);
    SeasonPassManager::SetIDBundle(1);
    // The first pass is marked as downloaded and still gets the atlas icon, so the mark alone is
    // not enough to switch to a pass's own icon.
    engine::Prefs::SetString("SeasonPassDownload1", "ok");
    GameSetting::changeUISSP(image);
    EXPECT_EQ(image->sprite(), "AslatFolder/ButtonMap/icon");

    SeasonPassManager::SetIDSeasonPass(2);  // not downloaded
    SeasonPassManager::SetIDBundle(2);
    SeasonPassManager::nameBundle = "seasonpass2";
    // A marker sprite makes the outcome readable: here it must be replaced by the atlas icon,
    // while in the last part it must survive.
    image->SetSprite("old");
    GameSetting::changeUISSP(image);
    EXPECT_EQ(image->sprite(), "AslatFolder/ButtonMap/icon");

    // Downloaded, but its icon cannot be loaded: the image stays as it was.
    engine::Prefs::SetString("SeasonPassDownload2", "ok");
    // The marker is set again because the previous call left the atlas icon on the image. If a
    // failed load fell back to the atlas, the image would show that icon instead of "old".
    image->SetSprite("old");
    GameSetting::changeUISSP(image);
    EXPECT_EQ(image->sprite(), "old");
}

}  // namespace
