// What the features answer for the tiers below them, installed at start-up.
#include "core/util/Required.h"
#include "effects/FeaturePopupState.h"
#include "engine/core/GameObject.h"
#include "features/AchievementControl.h"
#include "features/DailyBonusController.h"
#include "features/ManagerHeart.h"
#include "features/achievementNotice.h"
#include "map/MapHooks.h"

namespace {

// Each answer looks the screen up at the moment of the call, so a closed screen simply gives false
// or does nothing, and no pointer is kept between calls.
struct FeaturePopups final : FeaturePopupState {
    bool DailyBonusOpen() override { return DailyBonusController::Instance() != nullptr; }
    void HideAchievements() override {
        if (AchievementControl* achievements = AchievementControl::intance()) achievements->gameObject()->SetActive(false);
    }
};

struct MapFeatures final : MapFeatureHooks {
    bool AchievementNoticeShowing() override { return achievementNotice::Showing; }
    // Hands the map's number to the notice through its static count, so no notice object is
    // needed.
    void AchievementNoticeGaveWay(int count) override { achievementNotice::count = count; }
    int CheckTimeLogin() override { return DailyBonusController::CheckTimeLogin(); }
    void PlusHeart() override {
        if (ManagerHeart* hearts = ManagerHeart::Instance()) hearts->PlusHeart();
    }
};

// Runs during static initialisation. The two objects are function statics because Install is given
// their addresses, which must stay valid after the lambda returns.
const bool installed = [] {
    static FeaturePopups popups;
    static MapFeatures map;
    Required<FeaturePopupState>::Install(&popups);
    Required<MapFeatureHooks>::Install(&map);
    return true;
}();

}  // namespace
