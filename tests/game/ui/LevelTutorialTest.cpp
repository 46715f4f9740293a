// The first level's scripted tutorial, driven by taps as a new player gives them.
#include <string>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "level/flow/UIGameplayManager.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/StorageBase.h"
#include "level/play/GameManage.h"
#include "support/LevelBot.h"
#include "support/TutorialHole.h"
#include "tutorial/BaseTutorial.h"
#include "tutorial/ItemTutorialBase.h"
#include "tutorial/TargetTutorial.h"
#include "tutorial/TutorialManage.h"

namespace {

class LevelTutorial : public testsupport::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // What the start-up reads once for the whole game.
        GameSettingTutorial::LoadJsonTutorials();
    }
    TutorialManage* Overlay() const { return TutorialManage::Instance(); }
    BaseTutorial* Player() const {
        UIGameplayManager* ui = UIGameplayManager::Instance();
        return ui && ui->ObjectTut ? ui->ObjectTut->GetComponent<BaseTutorial>() : nullptr;
    }
    // Runs until the step's tap is taken (the click delay has passed) or the step moved on by itself.
    bool UntilTappable(int step) {
        return RunUntil([&] {
            BaseTutorial* p = Player();
            if (!p || p->step != step) return true;
            TargetTutorial* mask = Overlay()->targetTutorial.get();
            return (mask && mask->AcceptsTap() && !mask->TapTargets().empty()) || Overlay()->BlockAcceptsTap();
        }, 10);
    }
    engine::GameObject* Hole() const {
        auto holes = Overlay()->targetTutorial->TapTargets();
        return holes.empty() ? nullptr : holes.front();
    }
    ItemClickBase* Station(const char* name) const {
        for (const auto& s : GameManage::Instance()->LstItemClick)
            if (s && s->gameObject()->name() == name) return s.get();
        return nullptr;
    }
    // The hole lies over the named object.
    bool HoleOver(engine::GameObject* target) const {
        engine::GameObject* hole = Hole();
        if (!hole || !target) return false;
        engine::Vec2 a, b;
        return engine::HeadlessDriver::ScreenPointOf(hole, a) && engine::HeadlessDriver::ScreenPointOf(target, b) &&
               std::abs(a.x - b.x) < 2 && std::abs(a.y - b.y) < 2;
    }
    int Step() const { return Player() ? Player()->step : -1; }
};

TEST_F(LevelTutorial, NewPlayerIsLedThroughTheFirstDonutByTaps) {
    ASSERT_TRUE(StartLevel(1, 1, 1));
    ASSERT_NE(Player(), nullptr) << "a fresh player's first level starts its tutorial";
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(Overlay()->isTutorial);
    ItemClickBase* dough = Station("Dough");
    ItemClickBase* pan1 = Station("Pan1");
    ItemClickBase* pan2 = Station("Pan2");
    ASSERT_TRUE(dough && pan1 && pan2);

    // Step 0: the bubble; a tap anywhere goes on.
    ASSERT_TRUE(UntilTappable(0));
    EXPECT_EQ(Hole(), nullptr);
    ASSERT_TRUE(driver->Tap(Overlay()->panelBlock.get()));
    ASSERT_TRUE(RunUntil([&] { return Step() == 1; }, 2));

    // Step 1: only the dough is open; a tap on a pan is swallowed by the overlay.
    ASSERT_TRUE(UntilTappable(1));
    EXPECT_TRUE(HoleOver(dough->gameObject()));
    for (const std::string& fault : testsupport::HoleFaults(*Overlay())) ADD_FAILURE() << "step 1: " << fault;
    ASSERT_TRUE(driver->Tap(pan2->gameObject()));
    RunFor(0.5);
    EXPECT_EQ(Step(), 1);
    pan1->Bind();
    EXPECT_FALSE(pan1->_clock && pan1->_clock->isNull) << "nothing cooks before the highlighted tap";
    ASSERT_TRUE(driver->Tap(Hole()));
    ASSERT_TRUE(RunUntil([&] { return Step() == 2; }, 2));
    EXPECT_TRUE(pan1->_clock && pan1->_clock->isNull) << "the dough went into the first pan";

    // Step 2 waits for the donut by itself; step 3 opens the cooked pan.
    ASSERT_TRUE(RunUntil([&] { return Step() == 3; }, 5));
    ASSERT_TRUE(UntilTappable(3));
    EXPECT_TRUE(HoleOver(pan1->gameObject()));
    for (const std::string& fault : testsupport::HoleFaults(*Overlay())) ADD_FAILURE() << "step 3: " << fault;
    EXPECT_TRUE(pan1->_clock->isComplete);
    ASSERT_TRUE(driver->Tap(Hole()));
    ASSERT_TRUE(RunUntil([&] { return Step() == 4; }, 2));

    // Step 4 opens the plate that holds the donut.
    StorageBase* plate = GameManage::Instance()->lstStorage.front().get();
    ASSERT_TRUE(UntilTappable(4));
    EXPECT_TRUE(plate->isFull);
    EXPECT_TRUE(HoleOver(plate->gameObject()));
    for (const std::string& fault : testsupport::HoleFaults(*Overlay())) ADD_FAILURE() << "step 4: " << fault;
    ASSERT_TRUE(driver->Tap(Hole()));
    ASSERT_TRUE(RunUntil([&] { return Step() == 5; }, 2));

    // The last bubble finishes the tutorial and gives the level back.
    ASSERT_TRUE(UntilTappable(5));
    EXPECT_FALSE(GameSettingTutorial::HasTutorial("Tutorial11"));
    ASSERT_TRUE(driver->Tap(Overlay()->panelBlock.get()));
    Frame();
    Frame();
    EXPECT_TRUE(GameSettingTutorial::HasTutorial("Tutorial11"));
    EXPECT_FALSE(Overlay()->isTutorial);
    EXPECT_FALSE(Overlay()->BlockShown());
    EXPECT_EQ(Player(), nullptr);
    EXPECT_FALSE(plate->isFull) << "the donut went to the customer";
}

TEST_F(LevelTutorial, BotPlaysTheTutorialLevelAndItNeverStartsAgain) {
    ASSERT_TRUE(StartLevel(1, 1, 1));
    ASSERT_NE(Player(), nullptr);
    const AutoPlayer::Result r = bot.emplace(*driver).Play();
    EXPECT_TRUE(r.win) << AutoPlayer::ResultLine(r);
    EXPECT_TRUE(GameSettingTutorial::HasTutorial("Tutorial11"));

    ASSERT_TRUE(StartLevel(1, 1, 1));
    EXPECT_EQ(Player(), nullptr) << "a replay of the level shows no tutorial";
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_FALSE(Overlay()->isTutorial);
}

// The later lessons' one highlight, on the station each teaches, shows that station whole.
class LaterLevelTutorial : public LevelTutorial, public ::testing::WithParamInterface<int> {};

TEST_P(LaterLevelTutorial, HighlightTakesInTheWholeStation) {
    ASSERT_TRUE(StartLevel(1, GetParam(), 1));
    ASSERT_NE(Player(), nullptr);
    ASSERT_TRUE(UntilTappable(0));
    ASSERT_TRUE(driver->Tap(Overlay()->panelBlock.get()));
    ASSERT_TRUE(RunUntil([&] { return Step() == 1; }, 2));
    ASSERT_TRUE(UntilTappable(1));
    PositionTarget* ring = Overlay()->positionTargets[TutorialManage::Circle1].get();
    ASSERT_TRUE(ring->found && ring->targetObject);
    for (const std::string& fault : testsupport::HoleFaults(*Overlay())) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Levels, LaterLevelTutorial, ::testing::Values(3, 4));

// Leaving the level before the end records nothing and leaves no tutorial flag behind.
TEST_F(LevelTutorial, LeavingEarlyClearsTheFlagAndRecordsNothing) {
    ASSERT_TRUE(StartLevel(1, 1, 1));
    ASSERT_NE(Player(), nullptr);
    ASSERT_TRUE(Overlay()->isTutorial);
    TutorialManage* overlay = Overlay();
    engine::Destroy(Player());
    Frame();
    EXPECT_FALSE(overlay->isTutorial);
    EXPECT_FALSE(overlay->BlockShown());
    EXPECT_FALSE(GameSettingTutorial::HasTutorial("Tutorial11"));
}

}  // namespace
