// Every tutorial done, for a test that plays past them: the feature tutorials' keys are the tutorial's own,
// so these live with the fixtures of the tutorial's tier.
#include <string>

#include "core/state/GameSettingTutorial.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/LevelBot.h"
#include "tutorial/MoreTutorialBase.h"

namespace testsupport {

void MarkFeatureTutorialsDone() {
    for (int kind = 1; kind <= static_cast<int>(TypeMoreTutorial::UnlockNewResGift); ++kind)
        for (const std::string& key : MoreTutorialBase::Script(static_cast<TypeMoreTutorial>(kind)).doneKeys)
            GameSettingTutorial::SetTutorial(key, 1);
}

void PassTutorials() {
    if (!DataManager::GetInstance()) {
        engine::GameObject* holder = engine::GameObject::Create("DataManager");
        holder->AddComponent<DataManager>();
        engine::MarkPersistent(holder);
    }
    ConnectDB::LoadDataGame();
    for (int world = 1; world <= 3; ++world)
        for (int level = 1; level <= 120; ++level) GameSettingTutorial::SetTutorial(GameSettingTutorial::TutorialKey(world, level), 1);
    // The level-rule explainer's key follows the level's rule, not known before the level loads.
    for (const char* key : {"tut_notrash", "tut_nocusleave", "tut_noburn"}) GameSettingTutorial::SetTutorial(key, 1);
    MarkFeatureTutorialsDone();
}

}  // namespace testsupport
