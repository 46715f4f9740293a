#include "boot/GameStart.h"

#include "boot/ReadOnlyNotice.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "core/util/RequiredCheck.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "events/MiniGameAutoPlay.h"
#include "level/play/LevelEntry.h"

namespace {
// Every way in checks the slots first and says, from the first frame on, when nothing will be saved.
bool Ready() {
    if (!CheckRequiredAtStart()) return false;
    ReadOnlyNotice::ShowIfReadOnly();
    return true;
}
}  // namespace

bool GameStart::Begin() { return Ready() && engine::SceneManager::LoadScene(0); }

bool GameStart::BeginLevel(int world, int level, int tier) {
    if (!Ready()) return false;
    // The boot is skipped: what it reads that a level needs is read here. A new player is taught
    // as from the map, and a festival the map has opened scores the level's win.
    GameSettingTutorial::LoadJsonTutorials();
    GameSetting::OpenFoodFest = engine::Prefs::GetInt("OPEN_EVENT", GameSetting::OpenFoodFest);
    return LevelEntry::Start(world, level, tier);
}

bool GameStart::BeginMiniGame(int level) { return Ready() && MiniGameAutoPlay::Start(level); }
