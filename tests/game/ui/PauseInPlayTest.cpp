// The pause popup in the shipped level scene, reached as a player reaches it.
#include "core/state/GameSetting.h"
#include "engine/core/Transform.h"
#include "level/flow/PauseGameControll.h"
#include "support/LevelBot.h"

namespace {

class PauseInPlay : public testsupport::LevelTest {};

// A player pauses with the top bar's button, continues, and the level still plays to a win.
TEST_F(PauseInPlay, PausedAndContinuedLevelIsStillWon) {
    ASSERT_TRUE(StartLevel(1, 1, 1));
    RunFor(3.0);
    ASSERT_TRUE(driver->Tap("Canvas/TopBar/BtnPause"));
    Frame();
    ASSERT_NE(PauseGameControll::Instance(), nullptr);
    EXPECT_TRUE(GameSetting::isOnPause);
    ASSERT_TRUE(driver->Tap(PauseGameControll::Instance()->transform()->Find("BG/BtnContinue")->gameObject()));
    Frame();
    EXPECT_EQ(PauseGameControll::Instance(), nullptr);
    EXPECT_FALSE(GameSetting::isOnPause);
    const AutoPlayer::Result r = bot->Play();
    EXPECT_TRUE(r.finished && r.win) << AutoPlayer::ResultLine(r);
}

}  // namespace
