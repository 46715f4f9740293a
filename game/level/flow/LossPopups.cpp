/*
 * Finds or builds loss popups on the level's popup layer and holds the rules they share: the
 * food-festival step back, the upgrade offer and the character's animation. Nothing is cached
 * here; the layer's children, the saved data and the preferences are read again on each call.
 */
#include "level/flow/LossPopups.h"

#include "core/state/GameSetting.h"
#include "core/ui/PopupRegistry.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Prefabs.h"
#include "level/flow/GameLost.h"
#include "level/flow/UIGameplayManager.h"

// Matches by child name, inactive children included, so a hidden popup is reused. Destroyed
// children are passed over because they can still be in the list. The popup comes back in whatever
// active state it has; the caller shows it.
engine::GameObject* LossPopups::Kept(UIGameplayManager& ui, const std::string& name) {
    engine::Transform* layer = ui.PopupRoot();
    for (const auto& child : layer->gameObject()->children())
        if (child->name() == name && !child->IsDestroyed()) return child.get();
    engine::GameObject* built = PopupRegistry::Build(name, layer);
    if (!built) {
        engine::Log::Error("LossPopups: cannot build '" + name + "'; the level goes on without it");
        return nullptr;
    }
    // The lookup above depends on this name; without it the next call could build a second copy.
    built->SetName(name);
    return built;
}

GameLost* LossPopups::ShowGameLose() {
    UIGameplayManager* ui = UIGameplayManager::Instance();
    if (!ui) return nullptr;
    engine::GameObject* go = Kept(*ui, "GameLose");
    if (!go) return nullptr;
    go->SetActive(true);
    return go->GetComponent<GameLost>();
}

// Relies on the three points rising. With steps at 10, 20 and 30, a score of 9 falls to 0, 25
// falls to 20, and 30 or more stays as it is.
int LossPopups::FoodFestAfterStepBack(int score) {
    const FoodFestData& fest = ConnectDB::FoodFestData;
    if (score < fest.Point1) return 0;
    if (score < fest.Point2) return fest.Point1;
    if (score < fest.Point3) return fest.Point2;
    return score;
}

void LossPopups::StepBackFoodFest() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    DataCommon& common = model->common;
    const int score = common.ScoreFoodFest();
    if (const int after = FoodFestAfterStepBack(score); after != score) common.SetScoreFoodFest(after);
}

int LossPopups::UpgradeStepsOf(int res) {
    static constexpr int Steps[] = {16, 28, 32, 32, 28, 34, 32};
    return res >= 1 && res <= 7 ? Steps[res - 1] : 0;
}

bool LossPopups::OffersUpgrade() {
    if (GameData::OnGetLevel(0) <= 4 && GameSetting::IDWorldMap == 1) return false;
    const int res = GameSetting::IDRestaurant;
    // The range test comes first because UpgradeStepsOf gives 0 outside 1 to 7, and a progress of
    // 0 would then count as finished. Restaurant 2 has 28 steps: 27 done still offers, 28 does
    // not.
    return res < 1 || res > 7 || engine::Prefs::GetInt("UPGRADE_PROGRESS_RES" + std::to_string(res), 0) < UpgradeStepsOf(res);
}

engine::Routine LossPopups::PlayLoseCharacter(engine::Handle<engine::SkeletonGraphic> anim) {
    if (!anim) co_return;
    if (!anim->isInitialized()) anim->Initialize(false);
    // Animation and wait both run on real time, so they stay in step even if game time is stopped.
    anim->unscaledTime = true;
    anim->animationState().SetAnimation(0, "popup lose", false);
    co_await engine::WaitRealtime(anim->AnimationDuration("popup lose"));
    // The popup may have gone during the wait, so the handle is tested again.
    if (anim) anim->animationState().SetAnimation(0, "popup lose loop", true);
}
