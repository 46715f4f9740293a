#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "map/SmallMapComponents.h"
#include "support/EffectCanvasTest.h"

namespace {

class SmallMapComponents : public testsupport::EffectCanvasTest {
protected:
    void TearDown() override {
        engine::Time::timeScale = 1.f;
        GameSetting::CUS_NUM = 0;
        EffectCanvasTest::TearDown();
    }
    // A figure board: three hidden figures in the list "LstCus", the component added while the
    // board is inactive so that enabling it is the first show.
    ManageAI* Figures() {
        engine::GameObject* board = Object("Figures");
        board->SetActive(false);
        std::vector<engine::Handle<engine::GameObject>> figures;
        for (const char* name : {"Cus1", "Cus2", "Cus3"}) {
            engine::GameObject* figure = Object(name, board);
            figure->SetActive(false);
            figures.emplace_back(figure);
        }
        board->SetList("LstCus", figures);
        auto* ai = board->AddComponent<ManageAI>();
        board->SetActive(true);
        return ai;
    }
    static int Shown(ManageAI* ai) {
        int shown = 0;
        for (auto& figure : ai->LstCus) shown += figure->activeSelf() ? 1 : 0;
        return shown;
    }
};

}  // namespace

TEST_F(SmallMapComponents, FiguresWithoutCustomersShowTheFirstAndNoMore) {
    GameSetting::CUS_NUM = 0;
    ManageAI* ai = Figures();
    EXPECT_EQ(Shown(ai), 1);
    const int first = ai->cusIndex;
    RunFor(60);
    EXPECT_EQ(Shown(ai), 1);
    EXPECT_EQ(ai->cusIndex, first);
    EXPECT_GT(ai->time, 59.f) << "the clock runs but nothing is drawn";
}

TEST_F(SmallMapComponents, FiguresTurnUpEveryTenToFourteenSecondsWhileCustomersRemain) {
    GameSetting::CUS_NUM = 5;
    ManageAI* ai = Figures();
    EXPECT_GE(ai->timeInit, 10.f);
    EXPECT_LE(ai->timeInit, 14.f);
    RunFor(9.5);
    EXPECT_EQ(Shown(ai), 1) << "none before ten seconds";
    RunFor(5.0);
    EXPECT_LT(ai->time, 5.f) << "another figure was drawn and the clock restarted";
    EXPECT_GE(ai->timeInit, 10.f);
    EXPECT_LE(ai->timeInit, 14.f);
    EXPECT_GE(Shown(ai), 1);
}

// With no pause between loops the animation starts again as soon as it has ended (one physics
// step later), and again after each further end.
TEST_F(SmallMapComponents, AReplayWithoutDelayFollowsEachEnd) {
    engine::ArtCatalog::Merge(nlohmann::json::parse(R"({ "skeletons": { "Test/flag": {
        "animations": { "wave": 1.0 } } } })"),
                              "test");
    engine::GameObject* go = Object("Flag", canvas, true);
    go->SetActive(false);
    auto* skeleton = go->AddComponent<engine::SkeletonGraphic>();
    skeleton->SetSkeletonData("Test/flag");
    auto* replay = go->AddComponent<SpineAnimationController>();
    replay->animationName = "wave";
    replay->delayBetweenLoops = 0.f;
    go->SetActive(true);
    skeleton->animationState().SetAnimation(0, "wave", false);
    Frame();
    EXPECT_FLOAT_EQ(replay->timeAnim, 1.f);
    engine::TrackEntryPtr first = skeleton->animationState().GetCurrent(0);
    RunFor(0.9);
    EXPECT_EQ(skeleton->animationState().GetCurrent(0), first) << "not replayed before its end";
    RunFor(0.2);
    engine::TrackEntryPtr second = skeleton->animationState().GetCurrent(0);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->animationName(), "wave");
    RunFor(1.05);
    EXPECT_NE(skeleton->animationState().GetCurrent(0), second);
}

// The reveal runs on real time: behind a paused screen the effect still reaches its point, shows
// its target and goes.
TEST_F(SmallMapComponents, TheUnlockEffectRevealsItsTargetAlsoWhilePaused) {
    engine::GameObject* target = Object("LevelButton", canvas, true);
    target->SetActive(false);
    engine::Handle<engine::GameObject> effect(Object("Effect", canvas, true));
    auto* fly = effect->AddComponent<EffectUnlockLevel>();
    engine::Time::timeScale = 0.f;
    fly->OnMove({300, 200, 0}, target);
    RunFor(0.2);
    ASSERT_TRUE(effect);
    EXPECT_NEAR(effect->transform()->localScale().x, 0.25f, 0.02f);
    EXPECT_FALSE(target->activeSelf());
    RunFor(0.45);
    ASSERT_TRUE(effect);
    EXPECT_NEAR(effect->transform()->position().x, 300.f, 15.f);
    EXPECT_NEAR(effect->transform()->position().y, 200.f, 15.f);
    EXPECT_NEAR(effect->transform()->localScale().x, 0.25f, 0.02f) << "held at a quarter while it flies";
    RunFor(0.15);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_FALSE(effect);
}

TEST_F(SmallMapComponents, OpeningRestaurantThreesFoodsStartsTheLevel) {
    GameSetting::isStartGame = false;
    auto* res = Make<ManageRes3>("Res3");
    ASSERT_EQ(ManageRes3::Instance(), res);
    res->OpenFood();
    EXPECT_TRUE(GameSetting::isStartGame);
}

// Out to 100 in a second, held a second, back in a second, held half a second: a 3.5 s cycle.
TEST_F(SmallMapComponents, TheResortButtonNudgesOutAndBackEveryThreeAndAHalfSeconds) {
    engine::GameObject* button = Object("BtnResort", canvas, true);
    button->AddComponent<AnimbtnResortMap>();
    auto x = [button] { return button->transform()->localPosition().x; };
    RunFor(1.5);
    EXPECT_NEAR(x(), 100.f, 1.f) << "out and held";
    RunFor(1.0);
    EXPECT_GT(x(), 5.f) << "on its way back at 2.5 s";
    EXPECT_LT(x(), 95.f);
    RunFor(0.9);
    EXPECT_NEAR(x(), 0.f, 1.f) << "back and held at 3.4 s";
    RunFor(1.6);
    EXPECT_NEAR(x(), 100.f, 1.f) << "out again in the second cycle";
}

// A card icon bobs to height 10 in 0.8 s and back; hidden mid-motion it is back at (0, 0) and starts
// afresh when shown again.
TEST_F(SmallMapComponents, TheCardIconBobsAndRestartsFromRestWhenShownAgain) {
    engine::GameObject* card = Object("Card", canvas, true);
    card->AddComponent<CardMapEffect>();
    auto y = [card] { return card->transform()->localPosition().y; };
    RunFor(0.8);
    EXPECT_NEAR(y(), 10.f, 0.5f);
    RunFor(0.4);
    EXPECT_NEAR(y(), 5.f, 0.5f) << "half way down again";
    card->SetActive(false);
    EXPECT_EQ(card->transform()->localPosition(), (engine::Vec3{0, 0, 0}));
    RunFor(1);
    card->SetActive(true);
    RunFor(0.4);
    EXPECT_NEAR(y(), 5.f, 0.5f) << "a fresh climb, not the old one resumed";
}
