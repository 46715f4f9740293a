#include "map/UIMapHandle.h"

#include "core/ui/UIController.h"

#include "core/state/GameSetting.h"
#include "data/stores/DataAchievement.h"

namespace {

// An achievement score changes below the map, in the stores; the loaded map re-checks its badge.
const bool registered = (DataAchievement::OnScoreChanged =
                             [] {
                                 if (UIMapHandle* map = UIMapHandle::Instance()) map->CheckDataAchie();
                             },
                         true);

}  // namespace

// The badge and its table come with the map scene; until then there is nothing to light.
void UIMapHandle::CheckDataAchie() {}

void UIMapHandle::LoadingMap(int IDMap) {
    GameSetting::IDWorldMap = IDMap;
    GameSetting::maxLevelWorld = IDMap == 1 ? 90 : IDMap == 2 ? 130 : 120;
}

// Both kinds open the one no-internet popup the map has so far.
void UIMapHandle::OnInitUINoInternet(bool isFPE) {
    (void)isFPE;
    if (UIController* ui = UIController::Instance()) ui->InitNoInternetMap();
}

// The social-login reward shown in the popup comes with the social features.
void UIMapHandle::ShowPopupFB() {
    if (UIController* ui = UIController::Instance()) ui->InitPopupFaceBook();
}
