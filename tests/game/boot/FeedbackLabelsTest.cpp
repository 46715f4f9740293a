// The level's coin, dish and tip labels: when each appears, flies and counts towards the goal.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "boot/GameController.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "engine/loop/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "level/flow/TopBar.h"
#include "support/EngineTest.h"

namespace {

// What reaches the top bar's goal counter, and when.
class GoalCounter : public engine::Behaviour {
public:
    // Amount and engine time of each arrival, in order.
    std::vector<std::pair<int, double>> counted;
    void Awake() override {
        EventDispatcher::Instance().AddListener<EventName::CompCoinFoodGamePlay>(EVENT_HANDLER(On));
    }
    // The dispatcher is one shared instance that can outlive this object, so the handler added in
    // Awake has to be taken out again.
    void OnDestroy() override {
        EventDispatcher::Instance().RemoveListener<EventName::CompCoinFoodGamePlay>(EVENT_HANDLER(On));
    }
    void On(int amount) { counted.emplace_back(amount, engine::Time::timeAsDouble); }
};

enum class Earned { Price, Dish, Tip };

// One row of the table below. A dish event carries no amount, so its rows leave amount at 0 and
// still expect a count of 1.
struct LabelCase {
    const char* what;
    Earned earned;
    int typeLevel;
    int amount;
    int counts;      // 0: nothing reaches the goal counter
    double countAt;  // seconds after the event
};

// Follows a label from end to end: Earn sends the event the level would send, the controller puts
// a label on the canvas, and GoalCounter records what reaches the goal and when.
class FeedbackLabels : public testsupport::EngineTest, public ::testing::WithParamInterface<LabelCase> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
        data = Make<DataManager>("DataManager");
        data->SetTutorial("TUTORIAL_TIPS", 1);
        canvasObject = Object("Canvas", nullptr, true);
        canvasObject->AddComponent<engine::Canvas>();
        Object("TopBar", canvasObject, true)->AddComponent<TopBar>();
        goal = Make<GoalCounter>("Goal");
        controller = Make<GameController>("GameController");
        controller->prefabCoinTipsDW = "Prefabs/Boot/CoinTipsDW";
        controller->prefabDishDW = "Prefabs/Boot/DishDW";
        Frame();
    }
    // The amount is ignored for a dish, whose event holds only a position.
    void Earn(Earned earned, int amount) {
        auto& bus = EventDispatcher::Instance();
        if (earned == Earned::Price) bus.Dispatch<EventName::InitCoinPrice>(CoinPriceShown{amount, {1, 2}});
        if (earned == Earned::Dish) bus.Dispatch<EventName::InitDishDW>(engine::Vec2{1, 2});
        if (earned == Earned::Tip)
            bus.Dispatch<EventName::InitCoinTips>(CoinTipShown{amount, {1, 2}, false});
    }
    // SetUp makes the top bar a child of the canvas, so two children mean one label.
    int Labels() const { return static_cast<int>(canvasObject->transform()->childCount()) - 1; }  // less the top bar

    DataManager* data = nullptr;
    engine::GameObject* canvasObject = nullptr;
    GoalCounter* goal = nullptr;
    GameController* controller = nullptr;
};

TEST_P(FeedbackLabels, CountTowardsTheGoalAtTheirMoment) {
    const LabelCase& c = GetParam();
    GameSetting::Type_Level = c.typeLevel;
    // Taken just before the event, so that countAt is measured from the event and not from the
    // start of the test.
    const double start = engine::Time::timeAsDouble;
    Earn(c.earned, c.amount);
    EXPECT_EQ(Labels(), 1) << c.what;
    // Five seconds outlast the slowest label, which counts at 3.0 s, so an unwanted count would
    // have arrived by then as well.
    RunFor(5.0);
    if (c.counts == 0) {
        EXPECT_TRUE(goal->counted.empty()) << c.what;
    } else {
        ASSERT_EQ(goal->counted.size(), 1u) << c.what;
        EXPECT_EQ(goal->counted[0].first, c.counts) << c.what;
        // The margin of 0.05 s allows for the count falling on a frame and not on the exact
        // moment.
        EXPECT_NEAR(goal->counted[0].second - start, c.countAt, 0.05) << c.what;
    }
    EXPECT_EQ(Labels(), 0) << c.what << ": a counted label is removed";
}

// The 1.8 s of the flying labels is the sum 0.9 + 0.6 + 0.3.
INSTANTIATE_TEST_SUITE_P(
    Goals, FeedbackLabels,
    ::testing::Values(
        // Hidden 0.9 s, flies 0.6 s after its pop began, lands 0.3 s later.
        LabelCase{"price in a coin level", Earned::Price, 1, 30, 30, 1.8},
        LabelCase{"dish in a dish level", Earned::Dish, 2, 0, 1, 1.8},
        LabelCase{"dish in a like level", Earned::Dish, 3, 0, 1, 1.8},
        // Tips stay at the table and count after 3 s, in coin levels only.
        LabelCase{"tip in a coin level", Earned::Tip, 1, 5, 5, 3.0},
        LabelCase{"tip in a dish level", Earned::Tip, 2, 5, 0, 0}),
    [](const ::testing::TestParamInfo<LabelCase>& info) {
        std::string name;
        // Test names may not hold spaces, so "tip in a coin level" becomes "tip_in_a_coin_level".
        for (char ch : std::string(info.param.what)) name += ch == ' ' ? '_' : ch;
        return name;
    });

// The total is static, hence the reset. No frame runs between the events and the check, so 2 + 3
// must be added while the events are being sent, not when the labels count 3 s later.
TEST_F(FeedbackLabels, TipsAddUpToTheLevelsTipTotal) {
    GameSetting::Coins_Tip = 0;
    Earn(Earned::Tip, 2);
    Earn(Earned::Tip, 3);
    EXPECT_EQ(GameSetting::Coins_Tip, 5);
    // The x of the position that Earn sends with each tip.
    EXPECT_EQ(controller->positionTips.x, 1.f);
}

TEST_F(FeedbackLabels, NoLabelIsMadeWithoutACanvas) {
    engine::DestroyImmediate(canvasObject);
    // The controller's own reference is cleared too, so the events find no canvas by that way
    // either.
    controller->canvas = nullptr;
    GameSetting::Type_Level = 1;
    Earn(Earned::Price, 30);
    Earn(Earned::Tip, 4);
    RunFor(4.0);
    EXPECT_TRUE(goal->counted.empty());
    EXPECT_FALSE(Logged("Template"));
}

}  // namespace
