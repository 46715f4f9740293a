/*
 * Holds stateless steps that restaurant handlers call, working on global game settings and on the
 * scene's managers. Most managers are looked up at call time and may be absent, in which case a
 * step does less instead of failing. Objects come in as handles or pointers, and the flight
 * helpers prepare a dish copy and hand it to the effect player.
 */
#include "level/play/RestaurantSteps.h"

#include <algorithm>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataManager.h"
#include "effects/EffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/GameManage.h"
#include "level/play/UIEffectItem.h"

RestaurantSteps::Objects RestaurantSteps::ObjectsOf(engine::GameObject* owner, std::string_view list) {
    return owner && owner->HasList(list) ? owner->List(list) : Objects{};
}

engine::GameObject* RestaurantSteps::At(const Objects& objects, size_t index) {
    return index < objects.size() ? objects[index].get() : nullptr;
}

void RestaurantSteps::ClearLevelEnd() {
    GameSetting::isGamewin = GameSetting::isNeedTimer = GameSetting::isNeedCus = GameSetting::isGameLose = false;
}

// Items are loaded before the start flag is set, and the clock is started after it. Clicks are
// unlocked last, once the rest is ready. Without a level manager the flag is still set.
void RestaurantSteps::StartLevel() {
    GameSetting::OnUseBoostLevelscreen();
    GameSettingTutorial::LoadTutorials();
    GameManage* level = GameManage::Instance();
    if (level) level->LoadItem();
    GameSetting::isStartGame = true;
    if (level) level->CountTime();
    if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->ShowLockClick(false);
}

void RestaurantSteps::PlayUnlockSound(bool& played) {
    if (played) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayEffectClip("Sounds/snd_ItemEffect");
    // Set even when no sound manager was there, so the sound is not tried again for this flag.
    played = true;
}

int RestaurantSteps::ItemLevel(int IDItem) {
    DataManager* data = DataManager::GetInstance();
    const int level = data ? data->GetItemUpgradeData(GameSetting::IDRestaurant, IDItem) : 1;
    // A stored level of 0 becomes 1 and one of 5 becomes 3; without a data manager the level is 1.
    return std::clamp(level, 1, 3);
}

engine::Routine RestaurantSteps::Reveal(engine::Handle<engine::GameObject> effect1,
                                        engine::Handle<engine::GameObject> effect2,
                                        engine::Handle<engine::GameObject> food, float beforeFood, float beforeSecond,
                                        float hold, bool bounce) {
    // With waits of 0.5, 0.3 and 1, the food shows at 0.5, the second effect at 0.8, and both
    // effects go at 1.8. Handles are tested again after each wait because the routine outlasts the
    // call and an object may be gone by then.
    if (effect1) effect1->SetActive(true);
    co_await engine::Wait(beforeFood);
    if (food) {
        food->SetActive(true);
        if (bounce)
            if (auto* effect = food->GetComponent<UIEffectItem>()) effect->PlayEffect();
    }
    co_await engine::Wait(beforeSecond);
    if (effect2) effect2->SetActive(true);
    co_await engine::Wait(hold);
    if (effect1) effect1->SetActive(false);
    if (effect2) effect2->SetActive(false);
}

engine::Transform* RestaurantSteps::FlightParent() {
    UIGameplayManager* ui = UIGameplayManager::Instance();
    return ui && ui->parent ? ui->parent.get() : nullptr;
}

void RestaurantSteps::OnLayer(engine::GameObject* copy, const std::string& layer) {
    // A copy that is no UI object, or that has its own canvas, keeps its sorting.
    if (!copy || !copy->rectTransform() || copy->GetComponent<engine::Canvas>()) return;
    auto* canvas = copy->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(layer);
}

void RestaurantSteps::Launch(engine::GameObject* copy, engine::Vec3 from, engine::Vec3 to, float radius, float duration) {
    if (!copy) return;
    // Launch takes over the copy: it goes to the effect player or is destroyed here, so callers
    // must not reuse it. Just x and y are passed on.
    if (EffectController* effects = EffectController::Instance())
        effects->MoveFood(copy, from.x, from.y, to.x, to.y, radius, duration, nullptr, true);
    else
        engine::Destroy(copy);
}
