/*
 * Plays a puzzle level by itself through a headless driver. Start prepares the data and loads the
 * puzzle directly, while PlayToTheMap can also begin from an open info popup; it taps the pins in
 * their listed order, waits for a win or a loss and leaves by the matching button. PlayAndReport
 * wraps that run in one printed line and an exit code. Since scenes change along the way, the
 * screens are fetched again through their Instance instead of being kept.
 */
#include "events/MiniGameAutoPlay.h"

#include <cstdio>
#include <string>

#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/stores/DataCurrency.h"
#include "engine/core/GameObject.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "events/MiniGamePullPin.h"
#include "events/MiniGameScreens.h"

// The table is loaded first because the search reads the list it fills.
bool MiniGameAutoPlay::Exists(int level) {
    ConnectDB::LoadInfoMiniGamePullPin();
    for (const TableinfoMiniGamePullPin& row : ConnectDB::datasPullPin)
        if (row.Level == level) return true;
    return false;
}

std::string MiniGameAutoPlay::MissingLine(int level) { return "the mini-game has no level " + std::to_string(level); }

// The data manager must exist before the rest, as its progress is read below without a null test;
// it is marked persistent to outlive the scene load. An unknown level returns false before the
// chosen level or the reward state is touched.
bool MiniGameAutoPlay::Start(int level) {
    if (!DataManager::GetInstance()) {
        engine::GameObject* holder = engine::GameObject::Create("DataManager");
        holder->AddComponent<DataManager>();
        engine::MarkPersistent(holder);
    }
    ConnectDB::LoadDataGame();
    if (!Exists(level)) {
        engine::Log::Error("MiniGameAutoPlay: " + MissingLine(level));
        return false;
    }
    ConnectDBEvents::LoadGPMiniGamePullPin(level);
    GameSetting::LevelMiniGame = level;
    const int progress = DataManager::GetInstance()->m_DataCurrency().TotalLevelMiniGamePullPin();
    // With progress at 5, level 5 is played for its reward, level 3 has the reward set to zero,
    // and level 7 only gets the flag cleared.
    GameSetting::isRewardPullPin = progress == level;
    // A level won before is played again for nothing.
    if (level < progress) GameSetting::RewardNum = {0, 0};
    engine::SceneManager::LoadScene(8);
    return true;
}

MiniGameAutoPlay::Outcome MiniGameAutoPlay::PlayToTheMap(engine::HeadlessDriver& driver, double timeout) {
    Outcome out;
    auto play = [] { return PullPinGamePlay::Instance.get(); };
    // False while there is no controller, so waiting on it before the puzzle exists is harmless.
    auto decided = [] {
        PullPinGameController* c = PullPinGameController::Instance.get();
        return c && (c->isWin || c->isLose);
    };
    // From the info popup of the next level, as a player: its play button opens the puzzle.
    if (UIInfoMinigame* info = UIInfoMinigame::Instance.get(); info && info->btnPlay && driver.Tap(info->btnPlay->gameObject()))
        ++out.taps;
    // If the items have not spawned within 20 seconds, the outcome goes back with laidOut still
    // false, which PlayAndReport prints as no-layout.
    if (!driver.RunUntil([&] { return play() && play()->spawned; }, 20.0)) return out;
    out.laidOut = true;
    driver.RunFor(1.5);  // the items settle on their pins
    // A copy, because the puzzle may be destroyed while the loop runs.
    const std::vector<int> order = play()->pinOrder;
    for (int place : order) {
        if (decided() || !play()) break;
        // Places count from 1, so place 3 is lstPin[2]; a place of 0 would fall outside the list.
        PullPinCrossbar* pin = play()->lstPin[static_cast<size_t>(place - 1)].get();
        if (!pin) continue;
        if (driver.Tap(pin->gameObject())) ++out.taps;
        // Gives each pin up to 4 seconds to take effect before the next is pulled, and returns
        // early once the level is decided.
        driver.RunUntil(decided, 4.0);
    }
    // Items may still be moving after the last pin, so the result gets the caller's timeout on
    // top.
    driver.RunUntil(decided, timeout);
    PullPinGameController* c = PullPinGameController::Instance.get();
    out.won = c && c->isWin;
    out.lost = c && c->isLose;
    out.delivered = c ? c->countItemReal : 0;
    out.lostItems = c ? c->countItemFake : 0;
    // As a player: claim the reward, or leave the lost level, back to the map.
    // The claim button shows once the win screen has come in.
    auto claimShown = [] {
        UIGameWinPullPin* w = UIGameWinPullPin::Instance.get();
        return w && w->btnClaim && w->btnClaim->gameObject()->activeInHierarchy();
    };
    if (out.won && driver.RunUntil(claimShown, 10.0)) {
        driver.RunFor(0.5);
        // Half a second has run since the button was seen, so the screen is tested again before it
        // is used.
        if (UIGameWinPullPin::Instance && driver.Tap(UIGameWinPullPin::Instance->btnClaim->gameObject())) ++out.taps;
    } else if (out.lost && driver.RunUntil([] { return UIGameLosePullPin::Instance && UIGameLosePullPin::Instance->btnSkip; }, 10.0)) {
        driver.RunFor(0.5);
        if (UIGameLosePullPin::Instance && driver.Tap(UIGameLosePullPin::Instance->btnSkip->gameObject())) ++out.taps;
    }
    // An undecided level skips this wait. The name only has to begin with "SceneMap", so
    // "SceneMap2" counts as the map too.
    out.backOnMap = (out.won || out.lost) &&
                    driver.RunUntil([] { return engine::SceneManager::GetActiveScene()->name().rfind("SceneMap", 0) == 0; }, 15.0);
    return out;
}

int MiniGameAutoPlay::PlayAndReport(engine::HeadlessDriver& driver, int level, double timeout) {
    const Outcome out = PlayToTheMap(driver, timeout);
    if (!out.laidOut) {
        std::printf("minigame level=%d result=none reason=no-layout\n", level);
        return 1;
    }
    std::printf("minigame level=%d result=%s delivered=%d lost=%d taps=%d scene=%s\n", level,
                out.won ? "win" : out.lost ? "loss" : "none", out.delivered, out.lostItems, out.taps,
                out.backOnMap ? "map" : "puzzle");
    std::fflush(stdout);
    // A loss also returns 0, since the level was played to an end; 1 means it was never laid out
    // or never decided. Failing to get back to the map shows only in the printed scene.
    return out.won || out.lost ? 0 : 1;
}
