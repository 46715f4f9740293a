// The pull-pin levels on the engine's physics: which pin orders serve the customer and which drop
// the bomb, the same on every run; and a pin that is pulled once however often it is tapped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/stores/DataCurrency.h"
#include "engine/core/GameObject.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/SceneManager.h"
#include "events/MiniGameAutoPlay.h"
#include "events/MiniGamePullPin.h"
#include "support/PullPinFixture.h"

namespace {

struct Outcome {
    std::string result;
    int delivered = 0, lost = 0;
    bool operator==(const Outcome&) const = default;
};

class PullPin : public testsupport::PullPinFixture {
protected:
    Outcome Play(int level, const std::vector<int>& order) {
        PullPinGamePlay* play = Open(level);
        if (!play) return {"no layout"};
        Pull(play, order);
        PullPinGameController* c = PullPinGameController::Instance.get();
        return {c->isWin ? "win" : c->isLose ? "loss" : "open", c->countItemReal, c->countItemFake};
    }
};

TEST_F(PullPin, EachPinOrderEndsTheSameWayOnEveryRun) {
    struct Case {
        int level;
        std::vector<int> order;
        const char* result;
    };
    const std::vector<Case> cases = {
        {1, {1, 2}, "win"}, {1, {2, 1}, "loss"}, {1, {2}, "loss"},
        {2, {2, 1}, "win"}, {2, {1, 2}, "loss"},
        {3, {1, 2, 3}, "win"}, {3, {2, 1, 3}, "win"}, {3, {1, 3, 2}, "loss"},
    };
    std::vector<Outcome> first;
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " first pin " + std::to_string(c.order.front()));
        const Outcome o = Play(c.level, c.order);
        EXPECT_EQ(o.result, c.result);
        if (o.result == "win") EXPECT_GE(o.delivered, GameSetting::PinGoal);
        first.push_back(o);
    }
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(Play(cases[i].level, cases[i].order), first[i]) << "case " << i;
}

// Each newest level pays once: the progress moves on and its coins and gems arrive.
TEST_F(PullPin, TheBotWinsTheFirstLevelsInTheLayoutsOwnPinOrderAndEachPaysOnce) {
    const int coins = GameConstan::GetCoin(false, 0), gems = GameConstan::GetGem();
    for (int level = 1; level <= 3; ++level) {
        SCOPED_TRACE(level);
        PullPinGamePlay* play = Open(level);
        ASSERT_TRUE(play);
        EXPECT_FALSE(play->pinOrder.empty());
        testing::internal::CaptureStdout();
        EXPECT_EQ(MiniGameAutoPlay::PlayAndReport(*driver, level, 30), 0);
        const std::string line = testing::internal::GetCapturedStdout();
        EXPECT_NE(line.find("minigame level=" + std::to_string(level) + " result=win"), std::string::npos) << line;
        EXPECT_NE(line.find("scene=map"), std::string::npos) << line;
        EXPECT_EQ(DataManager::GetInstance()->m_DataCurrency().TotalLevelMiniGamePullPin(), level + 1);
    }
    EXPECT_EQ(GameConstan::GetCoin(false, 0), coins + 60 + 70 + 80);
    EXPECT_EQ(GameConstan::GetGem(), gems + 3);
    // A replay of a won level pays nothing and leaves the progress.
    Open(2);
    EXPECT_EQ(MiniGameAutoPlay::PlayAndReport(*driver, 2, 30), 0);
    EXPECT_EQ(DataManager::GetInstance()->m_DataCurrency().TotalLevelMiniGamePullPin(), 4);
    EXPECT_EQ(GameConstan::GetCoin(false, 0), coins + 60 + 70 + 80);
}

TEST_F(PullPin, APinTappedTwiceIsPulledOnce) {
    PullPinGamePlay* play = Open(1);
    ASSERT_TRUE(play);
    PullPinCrossbar* pin = play->lstPin[0].get();
    ASSERT_TRUE(pin);
    EXPECT_TRUE(driver->Tap(pin->gameObject()));
    EXPECT_TRUE(pin->isStart);
    EXPECT_FALSE(pin->Pull()) << "a pin on its way out is no second pull";
    // Pause the level so nothing is delivered, and let the pull timers run out: one pull is used.
    PullPinGameController::Instance->isPause = true;
    RunFor(6);
    EXPECT_EQ(PullPinGameController::Instance->countPin, 1);
}

// What rests over the pin at `place` of the layout: its items, fake pieces and bombs.
std::string Holds(PullPinGamePlay* play, int place) {
    auto nearest = [&](float x) {
        size_t best = 0;
        for (size_t i = 0; i < play->lstPin.size(); ++i)
            if (std::abs(play->lstPin[i]->transform()->position().x - x) < std::abs(play->lstPin[best]->transform()->position().x - x))
                best = i;
        return static_cast<int>(best) + 1;
    };
    int items = 0, fakes = 0, bombs = 0;
    for (const auto& item : play->lstAllItem)
        if (item && nearest(item->transform()->position().x) == place) ++(item->id == 2 ? fakes : items);
    engine::Transform* root = play->transform();
    for (int i = 0; i < root->childCount(); ++i)
        if (engine::GameObject* go = root->GetChild(i)->gameObject(); go->CompareTag("TNT") && nearest(go->transform()->position().x) == place)
            ++bombs;
    return std::to_string(items) + "i" + std::to_string(fakes) + "f" + std::to_string(bombs) + "b";
}

// The whole layout, pin by pin from left to right as the player sees it.
std::string Holds(PullPinGamePlay* play) {
    std::vector<std::pair<float, std::string>> pins;
    for (size_t i = 0; i < play->lstPin.size(); ++i)
        pins.emplace_back(play->lstPin[i]->transform()->position().x, Holds(play, static_cast<int>(i) + 1));
    std::sort(pins.begin(), pins.end());
    std::string out;
    for (const auto& [x, what] : pins) out += what + " ";
    return out;
}

// Every level holds something of its own, the pins grow to three and four, the bot wins each level by
// its layout's pin order, and a bomb's pin pulled before the food is out loses it.
TEST_F(PullPin, EveryLevelIsAPuzzleOfItsOwnWonInItsOrderAndLostByABombPinPulledFirst) {
    std::map<std::string, int> seen;
    size_t pinsBefore = 0, most = 0;
    std::set<size_t> counts;
    for (int level = 1; level <= 20; ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        PullPinGamePlay* play = Open(level);
        ASSERT_TRUE(play);
        const std::string holds = Holds(play);
        const auto [at, fresh] = seen.emplace(holds, level);
        EXPECT_TRUE(fresh) << "holds the same as level " << at->second << ": " << holds;
        const size_t pins = play->lstPin.size();
        EXPECT_GE(pins, pinsBefore) << "fewer pins than the level before";
        pinsBefore = pins;
        most = std::max(most, pins);
        counts.insert(pins);
        std::vector<int> order = play->pinOrder;
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        std::vector<int> every(pins);
        std::iota(every.begin(), every.end(), 1);
        EXPECT_EQ(sorted, every) << "the order names each pin once";
        // The first pin of the order that holds a bomb.
        int bombPin = 0;
        for (int place : order)
            if (!bombPin && Holds(play, place).ends_with("1b")) bombPin = place;
        ASSERT_NE(bombPin, 0) << "no bomb in the layout";
        Pull(play, order);
        PullPinGameController* c = PullPinGameController::Instance.get();
        EXPECT_TRUE(c->isWin) << "in the order " << testing::PrintToString(order) << " delivered " << c->countItemReal << " lost "
                              << c->countItemFake;
        EXPECT_EQ(c->countItemReal, GameSetting::PinGoal);
        play = Open(level);
        ASSERT_TRUE(play);
        Pull(play, {bombPin});
        EXPECT_TRUE(PullPinGameController::Instance->isLose) << "bomb pin " << bombPin << " first";
    }
    EXPECT_EQ(counts, (std::set<size_t>{2, 3, 4}));
    EXPECT_EQ(most, 4u);
}

}  // namespace
