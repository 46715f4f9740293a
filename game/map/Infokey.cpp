/*
 * Places the key counter under the button of the current gate and writes its text. Refresh reads
 * the gate and passes it to MoveInfoKey and OnUpdateKey. Neither watches for changes, so the
 * bubble shows new keys or a new gate only when it is refreshed again.
 */
#include "map/Infokey.h"

#include <string>

#include "data/database/ResMap.h"
#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Routine.h"
#include "engine/ui/Text.h"
#include "map/DragSelectLevel.h"
#include "map/ManageLevel.h"

REGISTER_COMPONENT(Infokey);

void Infokey::Awake() {
    if (engine::Transform* label = transform()->Find("TxtCurrentKey"))
        txtCurrentKey = engine::Handle<engine::Text>(label->gameObject()->GetComponent<engine::Text>());
}

void Infokey::Start() {
    // The level buttons take their places on the map as it starts; the bubble follows them after.
    StartRoutine([](engine::Handle<Infokey> self) -> engine::Routine {
        co_await engine::NextFrame();
        if (self) Refresh();
    }(engine::Handle<Infokey>(this)));
}

int Infokey::GetTotalLevelForCurrentWorld() {
    switch (GameSetting::IDWorldMap) {
        case 1: return 90;
        case 2: return 130;
        case 3: return 120;
        // A total of 0 keeps the bubble hidden in any other world, since no gate from 0 up is
        // below it.
        default: return 0;
    }
}

void Infokey::MoveInfoKey(int index) {
    const int gate = GameSetting::GetKeyUnlock();
    // World 2's gates mean nothing until its first restaurant is open.
    const bool world2Locked = GameSetting::IDWorldMap == 2 && !ResMap::IsUnlocked(5);
    // Decided before the button is looked up, so visibility is right even when the index has no
    // button. In world 1 gate 89 shows the bubble and gate 90 hides it.
    gameObject()->SetActive(gate < GetTotalLevelForCurrentWorld() && !world2Locked);
    ManageLevel* levels = ManageLevel::Instance();
    // A gate of 0 arrives here as index -1.
    if (!levels || index < 0 || index >= static_cast<int>(levels->Drag_Level.size())) return;
    DragSelectLevel* button = levels->Drag_Level[static_cast<size_t>(index)].get();
    if (!button) return;
    // Local positions are copied, so the bubble and the buttons need parents with the same
    // coordinate space.
    const engine::Vec3 at = button->transform()->localPosition();
    transform()->SetLocalPosition({at.x, at.y - 35.f, 0.f});
}

void Infokey::OnUpdateKey(int maxKey, int minusOne) {
    DataManager* data = DataManager::GetInstance();
    const int keys = data ? data->GetWorldMapKeys(GameSetting::IDWorldMap) : 0;
    // With 12 keys, minusOne 1 and maxKey 20 the text is "11/20".
    if (txtCurrentKey) txtCurrentKey->SetText(std::to_string(keys - minusOne) + "/" + std::to_string(maxKey));
}

void Infokey::Refresh() {
    Infokey* bubble = Instance();
    if (!bubble) return;
    const int gate = GameSetting::GetKeyUnlock();
    bubble->MoveInfoKey(gate - 1);
    bubble->OnUpdateKey(gate - 1, 0);
}
