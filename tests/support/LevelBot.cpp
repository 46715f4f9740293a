/*
 * Plays a real level with one AutoPlayer, whose idle flag chooses between tapping and only letting
 * time run. The fixture builds the bot once the assets and build settings are loaded, and
 * StartLevel has to succeed before the bot has a level to play.
 */
#include "support/LevelBot.h"

#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/render/ArtCatalog.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneManager.h"
#include "level/play/GameManage.h"
#include "level/play/LevelEntry.h"
#include "support/LevelPlayState.h"

namespace testsupport {

AutoPlayer::Result LevelBot::Play(double timeoutSeconds) {
    // Set on every call, since an earlier Idle leaves the flag on in the same player.
    player_.idle = false;
    return player_.Play(timeoutSeconds);
}

AutoPlayer::Result LevelBot::Idle(double timeoutSeconds) {
    player_.idle = true;
    return player_.Play(timeoutSeconds);
}

void LevelTest::SetUp() {
    EngineTest::SetUp();
    engine::Application::SetDataPath(GRILLMOOR_SOURCE_ASSETS);
    engine::Prefabs::ClearCache();
    engine::ArtCatalog::Load();
    ASSERT_TRUE(engine::SceneManager::LoadBuildSettings());
    bot.emplace(*driver);
}

void LevelTest::TearDown() {
    bot.reset();
    EngineTest::TearDown();
    ClearLevelPlay();
}

bool LevelTest::StartLevel(int world, int level, int tier) {
    if (!LevelEntry::Start(world, level, tier)) return false;
    return driver->RunUntil([] { return GameManage::Instance() && GameSetting::isStartGame; }, 30);
}

}  // namespace testsupport
