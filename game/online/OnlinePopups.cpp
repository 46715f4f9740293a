#include <utility>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"
#include "data/store/DataSyncUtils.h"
#include "data/store/GameData.h"
#include "online/ConfirmLogin.h"

namespace {

// The popups that only open their template.
constexpr std::pair<const char*, const char*> StandardPopups[] = {
    {"PopupRewardFB", "Prefabs/RewardFB"},
    {"PopupFaceBook", "Prefabs/PopupFaceBook"},
    {"UIProfile", "Prefabs/UIProfile"},
    {"ChangeProfile", "Prefabs/ChangeProfile"},
    {"ConfirmLogin", "Prefabs/UIConfirmLogin"},
    {"WarningLogout", "Prefabs/WarningLogout"},
};

const bool registered = [] {
    for (auto [name, path] : StandardPopups) PopupRegistry::Register(name, path);
    return true;
}();

// The choice of progress at a login, showing the server's copy: here the player's own progress,
// with no choice behind it, so taking it loads nothing.
const bool sampled = PopupRegistry::RegisterSample("ConfirmLogin", [](UIController&) {
    ConfirmLogin* choice = ConfirmLogin::Create(nullptr);
    if (!choice) return;
    StorageData progress;
    progress.mapId = GameSetting::IDWorldMap >= 1 ? GameSetting::IDWorldMap : 1;
    progress.levelId = GameData::OnGetLevel(0);
    progress.coins = GameConstan::GetCoin(false, 0);
    progress.playerGem = GameConstan::GetGem();
    choice->ShowInfo(nullptr, progress, ConfirmLogin::SetWorldName(progress.mapId), progress.levelId, progress.coins,
                     progress.playerGem);
});

}  // namespace
