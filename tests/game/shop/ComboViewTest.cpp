#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "shop/ComboIAP.h"
#include "support/EngineTest.h"

namespace {

class ComboView : public testsupport::EngineTest {
protected:
    // A view with one slot per booster id 1 to 8, for combo `id`.
    ComboIAP* Make(int id) {
        root = engine::GameObject::Create("Combo");
        root->SetActive(false);
        nlohmann::json slots = nlohmann::json::array();
        for (int n = 1; n <= 8; ++n) {
            engine::GameObject* slot = engine::GameObject::Create("Boost" + std::to_string(n), root->transform(), true);
            engine::GameObject::Create("Txt", slot->transform(), true)->AddComponent<engine::Text>();
            slots.push_back("Boost" + std::to_string(n));
        }
        auto* view = root->AddComponent<ComboIAP>();
        std::string error;
        EXPECT_TRUE(view->Configure({{"IDCombo", id}, {"lstBoost", slots}}, error)) << error;
        root->SetActive(true);
        Frame();
        return view;
    }
    bool Shown(int n) { return root->transform()->Find("Boost" + std::to_string(n))->gameObject()->activeSelf(); }
    std::string Count(int n) {
        return root->transform()->Find("Boost" + std::to_string(n) + "/Txt")->gameObject()->GetComponent<engine::Text>()->text();
    }
    engine::GameObject* root = nullptr;
};

// Each slot of a booster the combo holds shows with the combo's count of it; the others hide.
TEST_F(ComboView, ShowsTheCombosBoostersWithTheirCounts) {
    GameSetting::lstBoostCombo3 = {5, 2, 7};
    GameSetting::QuatityBoostCombo3 = {3, 1, 4};
    Make(3);
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(Shown(n), n == 2 || n == 5 || n == 7) << n;
    EXPECT_EQ(Count(2), "x1");
    EXPECT_EQ(Count(5), "x3");
    EXPECT_EQ(Count(7), "x4");
}

// A combo id outside 1 to 6 fills nothing, and a count list shorter than its boosters shows no count.
TEST_F(ComboView, AnUnknownComboOrAMissingCountShowsNothingMore) {
    Make(7);
    for (int n = 1; n <= 8; ++n) EXPECT_TRUE(Shown(n)) << "left as the template has it";
    GameSetting::lstBoostCombo1 = {1, 4};
    GameSetting::QuatityBoostCombo1 = {2};
    Make(1);
    EXPECT_EQ(Count(1), "x2");
    EXPECT_TRUE(Shown(4));
    EXPECT_EQ(Count(4), "");
}

}  // namespace
