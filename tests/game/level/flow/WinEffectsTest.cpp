// The win screen's small effects and the reward row list that offers fill.
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "level/flow/ControlStar.h"
#include "core/play/RewardListManager.h"
#include "support/EngineTest.h"

namespace {

class WinEffects : public testsupport::EngineTest {};

// Three stars of four: the third lights 1.35 s after the start, and the fourth never does.
TEST_F(WinEffects, StarsLightOneAfterAnother) {
    engine::GameObject* holder = Object("Stars");
    std::vector<engine::GameObject*> stars;
    std::vector<engine::Handle<engine::GameObject>> list;
    for (int i = 0; i < 4; ++i) {
        stars.push_back(Object("Star" + std::to_string(i), holder));
        stars.back()->SetActive(false);
        list.emplace_back(stars.back());
    }
    // The list and the count of 3 are both in place before the first RunFor, so no time has passed
    // when the show begins.
    holder->SetList("starIcon", list);
    auto* control = holder->AddComponent<ControlStar>();
    control->numberStar = 3;
    RunFor(1.34);
    EXPECT_TRUE(stars[0]->activeSelf());
    EXPECT_TRUE(stars[1]->activeSelf());
    EXPECT_FALSE(stars[2]->activeSelf());
    // The two runs bracket the third star's moment: 1.34 s is just short of 1.35 s, and 1.39 s is
    // just past it.
    RunFor(0.05);
    EXPECT_TRUE(stars[2]->activeSelf());
    RunFor(3);
    EXPECT_FALSE(stars[3]->activeSelf());
    // The counter rests at numberStar even after three more seconds, so the fourth star stays dark
    // because the show has ended, not because it is late.
    EXPECT_EQ(control->i, 3);
}

// id and value go into SetActiveItem; row and label are the one row that must then be shown and
// its text.
struct RowCase { int id; const char* value; const char* row; const char* label; };
class RewardRows : public WinEffects, public ::testing::WithParamInterface<RowCase> {};

// Each reward kind shows its own row with its own label form.
TEST_P(RewardRows, ShowsTheRowOfTheReward) {
    const RowCase c = GetParam();
    engine::GameObject* list = Object("Rewards", nullptr, true);
    std::map<std::string, engine::Text*> labels;
    std::vector<std::string> names = {"item_coin", "item_gem", "item_heart_infinity"};
    for (int id : {1, 3, 5, 6, 7, 8, 9, 10, 11, 26, 28, 29, 30, 31, 32}) names.push_back("item_boost_" + std::to_string(id));
    for (const std::string& name : names) {
        engine::GameObject* row = Object(name, list, true);
        labels[name] = Object("Label", row, true)->AddComponent<engine::Text>();
    }
    auto* rewards = list->AddComponent<RewardListManager>();
    // The rows are hidden first, so a row found active afterwards was opened by SetActiveItem.
    rewards->SetActiveAll(false);
    rewards->SetActiveItem(c.id, c.value);
    for (const std::string& name : names) {
        const bool shown = name == c.row;
        // The label's parent is the row itself, and its flag is checked for every name, so a
        // second row opened by mistake fails too.
        EXPECT_EQ(labels[name]->gameObject()->transform()->parent()->gameObject()->activeSelf(), shown) << name;
        if (shown) {
            EXPECT_EQ(labels[name]->text(), c.label);
        }
    }
}

// Coins and boosters put an "x" before the value, id 0 adds "m" for its row, and gems show the
// bare number. Id 14 has an empty row name, which equals no entry in names, so all rows must stay
// hidden and its "9" appears nowhere.
INSTANTIATE_TEST_SUITE_P(Kinds, RewardRows, ::testing::Values(
    RowCase{-1, "500", "item_coin", "x500"}, RowCase{0, "30", "item_heart_infinity", "30m"},
    RowCase{15, "20", "item_gem", "20"}, RowCase{26, "2", "item_boost_26", "x2"},
    RowCase{14, "9", "", ""}));

}  // namespace
