/*
 * Turns configured paths into skeleton views on waking, then on each enable hides every view and
 * restarts the first few from the current upgrade levels. Configure has to fill the paths before
 * Awake, which resolves them only while the list is still empty.
 */
#include "level/play/SetPosJuice.h"

#include "core/state/GameSetting.h"
#include "core/state/GameSettingStations.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"

REGISTER_COMPONENT(SetPosJuice);

void SetPosJuice::Awake() {
    if (lstSkeleton.empty() && !paths_.empty()) lstSkeleton = RequireAll<engine::SkeletonGraphic>(paths_);
}

void SetPosJuice::OnEnable() {
    for (auto& view : lstSkeleton)
        if (view) view->gameObject()->SetActive(false);
    // Without a table entry the key itself serves as the data name.
    std::string data = "MayNuoc";
    if (GameSetting::listSpineRes)
        if (auto it = GameSetting::listSpineRes->find(data); it != GameSetting::listSpineRes->end()) data = it->second;
    const std::string animation = "lv" + std::to_string(GameSettingStations::Res2_Juice_Up.get()) + "-active";
    const int machines = GameSettingStations::Res2_Machine_Juice_Up.get();
    // Both the level and the list bound the loop: level 3 with two views starts two, and level 0
    // leaves all hidden.
    for (int i = 0; i < machines && i < static_cast<int>(lstSkeleton.size()); ++i) {
        engine::SkeletonGraphic* view = lstSkeleton[static_cast<size_t>(i)].get();
        if (!view) continue;
        view->SetSkeletonData(data);
        view->Initialize(true);
        if (auto entry = view->animationState().SetAnimation(0, animation, false)) entry->trackTime = 0.f;
        view->gameObject()->SetActive(true);
    }
}

bool SetPosJuice::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"lstSkeleton"}, error) && engine::ReadProp(props, "lstSkeleton", paths_, error);
}
