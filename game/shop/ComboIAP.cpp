/*
 * Shows which boosters a combo pack holds and how many of each. Configure takes the pack number
 * and the slot paths, Awake turns the paths into two lists, slots and labels, that share an index,
 * and SetInfoCombo, run from Start, reads the GameSetting lists of that pack to switch the slots
 * and write the counts.
 */
#include "shop/ComboIAP.h"

#include <algorithm>

#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(ComboIAP);

bool ComboIAP::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"IDCombo", "lstBoost"}, error) && engine::ReadProp(props, "IDCombo", IDCombo, error) &&
           engine::ReadProp(props, "lstBoost", slotPaths_, error);
}

void ComboIAP::Awake() {
    for (const std::string& path : slotPaths_) {
        engine::GameObject* slot = RequireChild(path);
        // Both lists get an entry for each path, even an empty handle. Leaving out a missing one
        // would shift the later slots and break the link between index i and booster id i + 1.
        lstBoost.emplace_back(slot);
        engine::Transform* label = slot ? slot->transform()->Find("Txt") : nullptr;
        LstTxtBoostNum.emplace_back(label ? label->gameObject()->GetComponent<engine::Text>() : nullptr);
    }
}

void ComboIAP::SetInfoCombo() {
    // IDCombo starts at 0, so a view that was given no number stops here instead of indexing the
    // tables with -1.
    if (IDCombo < 1 || IDCombo > 6) return;
    const std::vector<int>* boosts[] = {&GameSetting::lstBoostCombo1, &GameSetting::lstBoostCombo2, &GameSetting::lstBoostCombo3,
                                        &GameSetting::lstBoostCombo4, &GameSetting::lstBoostCombo5, &GameSetting::lstBoostCombo6};
    const std::vector<int>* counts[] = {&GameSetting::QuatityBoostCombo1, &GameSetting::QuatityBoostCombo2,
                                        &GameSetting::QuatityBoostCombo3, &GameSetting::QuatityBoostCombo4,
                                        &GameSetting::QuatityBoostCombo5, &GameSetting::QuatityBoostCombo6};
    const std::vector<int>& ids = *boosts[IDCombo - 1];
    const std::vector<int>& amounts = *counts[IDCombo - 1];
    for (size_t i = 0; i < lstBoost.size(); ++i) {
        engine::GameObject* slot = lstBoost[i].get();
        if (!slot) continue;
        const auto at = std::find(ids.begin(), ids.end(), static_cast<int>(i) + 1);
        slot->SetActive(at != ids.end());
        if (at == ids.end()) continue;
        // Counts follow the order of the id list, not the slot number. With ids {3, 7} and amounts
        // {2, 5}, slot index 2 finds id 3 at n = 0 and shows "x2", slot index 6 finds id 7 at n =
        // 1 and shows "x5", and the other slots are hidden.
        const size_t n = static_cast<size_t>(at - ids.begin());
        // A count list shorter than its booster list shows no count rather than reading past it.
        if (engine::Text* label = i < LstTxtBoostNum.size() ? LstTxtBoostNum[i].get() : nullptr)
            label->SetText(n < amounts.size() ? "x" + std::to_string(amounts[n]) : std::string());
    }
}
