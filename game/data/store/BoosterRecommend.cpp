/*
 * Picks the booster a level may recommend and draws the bubble that points at it. The id is
 * checked against the unlock table and the player's level, then a copy of a template is placed
 * under a slot, where it can be wobbled. Nothing is kept between calls: the caller holds on to
 * both the bubble and its last tween.
 */
#include "data/store/BoosterRecommend.h"

#include <algorithm>

#include "core/state/GameSetting.h"
#include "data/store/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefabs.h"
#include "engine/tween/Tween.h"

int BoosterRecommend::Recommended() {
    const int id = GameSetting::Recommend_Boost;
    if (id == -1) return -1;
    // The id is used as an index below, so it has to lie inside the unlock table; one outside it
    // is logged and read as no recommendation.
    if (id < 0 || id >= static_cast<int>(GameSetting::LevelUnlockBoost.size())) {
        engine::Log::Error("BoosterRecommend: the level recommends booster " + std::to_string(id) + ", which does not exist");
        return -1;
    }
    if (GameData::OnGetLevel(1) < GameSetting::LevelUnlockBoost[static_cast<size_t>(id)]) return -1;
    return id;
}

int BoosterRecommend::StartScreenSlot(int id) {
    switch (id) {
        case 1: return 0;
        case 6: return 1;
        case 3: return 2;
        case 11: return 3;
        default: return -1;
    }
}

engine::GameObject* BoosterRecommend::ShowBubble(const std::string& bubbleTemplate, engine::GameObject* slot) {
    if (!slot) return nullptr;
    engine::GameObject* bubble = engine::Prefabs::Instantiate(bubbleTemplate, slot->transform());
    if (!bubble) return nullptr;
    // Under the slot and no wider than most of it, so the booster's picture and count stay in view.
    float scale = 1.f, y = -40.f;
    const engine::RectTransform* box = slot->rectTransform();
    const engine::RectTransform* own = bubble->rectTransform();
    if (box && own && own->sizeDelta().x > 0) {
        // A slot 100 wide and a bubble 150 wide give min(1, 75 / 150) = 0.5. If the slot is 100
        // high and the bubble 60, y becomes -50 - 15 - 8 = -73.
        scale = std::min(1.f, box->size().x * 0.75f / own->sizeDelta().x);
        // Clear of the count badge, which hangs a little below the slot.
        y = -box->size().y / 2 - own->sizeDelta().y * scale / 2 - 8.f;
    }
    bubble->transform()->SetLocalPosition({0, y, 0});
    bubble->transform()->SetLocalScale({scale / 2, scale / 2, 1.f});
    bubble->SetActive(true);
    engine::Tweens::Scale(bubble->transform(), {scale, scale, 1.f}, 0.3f).SetUpdate(true).SetTarget(bubble);
    return bubble;
}

void BoosterRecommend::Wobble(engine::GameObject* bubble, engine::Tween& last) {
    if (!bubble) return;
    last.Kill();
    engine::Sequence wobble = engine::Tweens::NewSequence();
    // The swings shrink and end at 0, so a wobble that runs to its end leaves the bubble upright.
    for (float angle : {-4.f, 3.5f, -3.f, 2.5f, -2.f, 1.5f, -1.f, 0.5f, 0.f})
        wobble.Append(engine::Tweens::LocalRotate(bubble->transform(), {0, 0, angle}, 0.1f));
    wobble.SetUpdate(true).SetTarget(bubble);
    last = wobble;
}
