#include "core/state/GameSetting.h"
#include "core/ui/UIControllerHooks.h"
#include "features/ManagerHeart.h"
#include "level/flow/UIGameplayManager.h"
#include "map/UIMapHandle.h"
#include "tutorial/TutorialManage.h"

namespace {

// Back in the game: the map's hearts count the time away, and a level that was running pauses.
void RefreshOnResume() {
    if (GameSetting::STATUSGAME == STATUSGAME::SceneMap && UIMapHandle::Instance()) {
        if (ManagerHeart* heart = ManagerHeart::Instance()) heart->updateHeart();
    }
    if (UIGameplayManager* gameplay = UIGameplayManager::Instance()) {
        const TutorialManage* tutorial = TutorialManage::Instance();
        const bool inTutorial = tutorial && tutorial->isTutorial;
        if (GameSetting::isStartGame && !inTutorial && !GameSetting::isOnPause) gameplay->onShowGamePause();
    }
}

const bool installed = (audioManageHooks.OnResume = &RefreshOnResume, true);

}  // namespace
