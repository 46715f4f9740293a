#pragma once
// Whole-level tests: starts a real level of the game from the shipped data and plays it with the
// game's own bot, which acts only by tapping stations and plates like a player.
#include <optional>

#include "level/kitchen/AutoPlayer.h"
#include "support/EngineTest.h"

namespace testsupport {

// Marks every feature tutorial's steps done, so none starts over a test. It and PassTutorials are the
// tutorial tier's fixtures (tests/support/FeatureTutorialsDone.cpp): a test that calls them drives that tier.
void MarkFeatureTutorialsDone();

class LevelBot {
public:
    explicit LevelBot(engine::HeadlessDriver& driver) : player_(driver) {}

    // Plays to the level's end (or `timeoutSeconds` of game time).
    AutoPlayer::Result Play(double timeoutSeconds = 900);
    // Lets the level run with no taps at all.
    AutoPlayer::Result Idle(double timeoutSeconds = 900);
    // One decision of the bot.
    void Step() { player_.Step(); }
    // Goes through the win screen by tapping continue once its show has ended.
    bool FinishWin(double timeoutSeconds = 60) { return player_.FinishWin(timeoutSeconds); }
    AutoPlayer& player() { return player_; }

private:
    AutoPlayer player_;
};

// Records every level and feature tutorial done, as for a player past them all, so a level runs
// without an explainer waiting for a tap. Call before the level starts.
void PassTutorials();

// A fixture whose game reads the shipped assets and starts world `world`, level `level` at `tier`.
class LevelTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Loads the level and runs until its play has begun; false when it did not within 30 s.
    bool StartLevel(int world, int level, int tier);

    std::optional<LevelBot> bot;
};

}  // namespace testsupport
