/*
 * Awake maps reward ids to child rows, and the other methods show or hide rows through that map.
 * SetActiveItem only turns a row on, so a list being refilled needs SetActiveAll(false) first.
 */
#include "core/play/RewardListManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(RewardListManager);

namespace {
// Each id also forms a child name: 26 binds "item_boost_26".
constexpr int BoostRows[] = {1, 3, 5, 6, 7, 8, 9, 10, 11, 26, 28, 29, 30, 31, 32};
constexpr int CoinRow = -1, HeartRow = 0, GemRow = 15;
}  // namespace

void RewardListManager::Awake() {
    auto bind = [this](int id, const std::string& name) {
        // A row that is not found gets no entry, so its id is later ignored like an unknown one.
        if (engine::GameObject* row = RequireChild(name)) rows[id] = engine::Handle<engine::GameObject>(row);
    };
    for (int id : BoostRows) bind(id, "item_boost_" + std::to_string(id));
    bind(CoinRow, "item_coin");
    bind(GemRow, "item_gem");
    bind(HeartRow, "item_heart_infinity");
}

void RewardListManager::SetActiveAll(bool value) {
    for (auto& [id, row] : rows)
        if (row) row->SetActive(value);
}

void RewardListManager::SetActiveItem(int idBoost, const std::string& value) {
    auto it = rows.find(idBoost);
    if (it == rows.end() || !it->second) return;
    engine::GameObject* row = it->second.get();
    row->SetActive(true);
    // A value of "30" reads "30m" for hearts, "30" for gems and "x30" for coins and boosters.
    const std::string label = idBoost == HeartRow ? value + "m" : idBoost == GemRow ? value : "x" + value;
    if (auto* text = row->GetComponentInChildren<engine::Text>(true)) text->SetText(label);
}
