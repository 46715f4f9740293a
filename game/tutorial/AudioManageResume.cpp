/*
 * Hooks the game's return from the background through AudioManageOps: on the map it refreshes the
 * hearts, and in a running level it opens the pause screen.
 */
#include "core/state/GameSetting.h"
#include "core/ui/UIControllerOps.h"
#include "core/util/Required.h"
#include "features/ManagerHeart.h"
#include "level/flow/UIGameplayManager.h"
#include "map/UIMapHandle.h"
#include "tutorial/TutorialManage.h"

namespace {

// Back in the game: the map's hearts count the time away, and a level that was running pauses.
struct RefreshOnResume final : AudioManageOps {
    void OnResume() override;
};

void RefreshOnResume::OnResume() {
    if (GameSetting::STATUSGAME == STATUSGAME::SceneMap && UIMapHandle::Instance()) {
        if (ManagerHeart* heart = ManagerHeart::Instance()) heart->updateHeart();
    }
    if (UIGameplayManager* gameplay = UIGameplayManager::Instance()) {
        const TutorialManage* tutorial = TutorialManage::Instance();
        const bool inTutorial = tutorial && tutorial->isTutorial;
        // A tutorial is left running, and a level already paused does not get a second pause
        // screen.
        if (GameSetting::isStartGame && !inTutorial && !GameSetting::isOnPause) gameplay->onShowGamePause();
    }
}

RefreshOnResume refresh;
// Installs during static initialisation; refresh has static storage, so the installed pointer
// stays valid for the whole run.
const bool installed = (Required<AudioManageOps>::Install(&refresh), true);

}  // namespace
