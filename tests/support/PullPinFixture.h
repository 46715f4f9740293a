#pragma once
// A pull-pin level on the engine's physics, opened as the bot opens it, with the helpers the mini-game
// tests share: tap the pins of an order and wait for the level to be decided.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/SceneManager.h"
#include "events/MiniGameAutoPlay.h"
#include "events/MiniGamePullPin.h"
#include "support/EngineTest.h"
#include "support/GameAssets.h"

namespace testsupport {

class PullPinFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(UseGameAssets());
        engine::Log::StartCapture(true);
    }
    // The layout of `level` once its items have settled on their pins.
    PullPinGamePlay* Open(int level) {
        EXPECT_TRUE(MiniGameAutoPlay::Start(level));
        EXPECT_TRUE(RunUntil([] { return PullPinGamePlay::Instance && PullPinGamePlay::Instance->spawned; }, 20));
        RunFor(1.5);
        return PullPinGamePlay::Instance.get();
    }
    static bool Decided() {
        PullPinGameController* c = PullPinGameController::Instance.get();
        return c && (c->isWin || c->isLose);
    }
    // Taps the pins by their places in the layout, each once the one before has had its say.
    void Pull(PullPinGamePlay* play, const std::vector<int>& order) {
        for (int place : order) {
            PullPinCrossbar* pin = play->lstPin[static_cast<size_t>(place - 1)].get();
            if (pin && !Decided()) EXPECT_TRUE(driver->Tap(pin->gameObject()));
            RunUntil(Decided, 4);
        }
        RunUntil(Decided, 10);
    }
};

}  // namespace testsupport
