// The piggy-bank gem flight of the effect player: after a win that filled the piggy bank, a gem
// flies from the won level's button on the map to the piggy-bank button, whose label then counts up.
#include <memory>

#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "effects/EffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "core/util/Required.h"
#include "effects/MapScreens.h"

void EffectController::RunEffectGemPiggyBank(int level) {
    RunEffectPiggy = true;
    const int from = level;
    Invoke("PiggyGemFly", [this, from] { FlyPiggyGem(from); }, 1.f);
}

void EffectController::FlyPiggyGem(int level) {
    MapScreens& maps = Required<MapScreens>::Get();
    engine::GameObject* start = maps.LevelOnMap(level);
    engine::GameObject* piggy = maps.PiggyBankButton();
    auto landed = std::make_shared<bool>(false);
    engine::Handle<EffectController> self(this);
    auto land = [self, landed] {
        if (*landed) return;
        *landed = true;
        if (self) self->PiggyGemLanded();
    };
    // Without both ends on screen there is nothing to show, but the bank's label and the map's
    // chain must not wait for a gem that never flies.
    if (!start || !piggy || !piggy->activeInHierarchy() || Pooled(EffectName::GemFly).empty()) {
        land();
        return;
    }
    const engine::Vec3 a = start->transform()->position();
    const engine::Vec3 b = piggy->transform()->position();
    MoveEffectDuration(EffectName::GemFly, {a.x, a.y}, {b.x, b.y}, 0.f, 0.3f, land, false, true);
}

void EffectController::PiggyGemLanded() {
    RunEffectPiggy = false;
    DataModel* model = DataManager::GetDataModel();
    const int gems = model ? model->common.PigyBankGem() : 0;
    EventDispatcher::Instance().Dispatch<EventName::UpdateTextGembtnPiggy>(gems);
    GameSetting::CollectPiggy = false;
    Required<MapScreens>::Get().RedrawLevelsAfterNewRestaurantGift();
}
