/*
 * Shows reward cells cloned from a hidden prefab and puts the bubble away one second after it is
 * enabled. The delayed call also lowers EventRacingControl::clickBox, a flag shared with the race
 * code.
 */
#include "events/RewardBubble.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "events/EventRacingControl.h"
#include "effects/ItemRewardIAP2020.h"

REGISTER_COMPONENT(RewardBubble);

// Both children are optional; if either is missing, CreateOneItems returns without adding
// anything.
void RewardBubble::Awake() {
    if (engine::Transform* cell = transform()->Find("Prefab")) Prefab = engine::Handle<engine::GameObject>(cell->gameObject());
    if (engine::Transform* parent = transform()->Find("Parent")) Parent = engine::Handle<engine::GameObject>(parent->gameObject());
    if (Prefab) Prefab->SetActive(false);
}

void RewardBubble::OnEnable() {
    engine::Handle<RewardBubble> self(this);
    Invoke("HideBubble", [self] {
        EventRacingControl::clickBox = false;
        if (self) self->gameObject()->SetActive(false);
    }, 1.f);
}

// Cancelling gives a bubble that is hidden early and shown again its full second, not the
// remainder of the old one.
void RewardBubble::OnDisable() { CancelInvoke("HideBubble"); }

void RewardBubble::CreateOneItems(REWARD_TYPE type, int value) {
    if (!Prefab || !Parent) return;
    engine::GameObject* copy = engine::Instantiate(Prefab.get(), Parent->transform());
    auto* cell = copy ? copy->GetComponent<ItemRewardIAP2020>() : nullptr;
    if (!cell) {
        // A copy without the reward component is removed at once, so no blank cell stays under
        // Parent.
        if (copy) engine::Destroy(copy);
        return;
    }
    copy->SetActive(true);
    cell->SetIcon(type, true);
    cell->SetValueReward(value);
    cell->SetRangeLight();
    if (cell->imgIcon && type != REWARD_TYPE::Coins && type != REWARD_TYPE::Gems) {
        // Other kinds are forced into a square, 75 a side for HeartIntiny and 78 for the rest;
        // coins and gems keep the size they already have.
        const float side = type == REWARD_TYPE::HeartIntiny ? 75.f : 78.f;
        if (engine::RectTransform* rect = cell->imgIcon->rectTransform()) rect->SetSize({side, side});
    }
    Clones.emplace_back(cell);
}
