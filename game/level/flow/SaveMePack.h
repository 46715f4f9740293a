#pragma once
// The save-me pack offered in the level-failed popup while no level skips are left: gems, coins,
// for the larger sizes boosters, and level skips. Bought through the purchase service and granted
// only on the store's confirmation.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
class Transform;
}  // namespace engine
class UIGameplayManager;

class SaveMePack : public engine::Behaviour {
public:
    // Showings since the last purchase; more than 4 offers the next smaller size.
    static inline int show_pack_count = 0;

    int current_pack_id = 0;
    engine::Handle<engine::Button> btn_buy_iap;
    engine::Handle<engine::Text> txt_des, txt_reward_skip_amount, txt_sale_off;

    // The pack under `holder`, or none while level skips remain.
    static SaveMePack* PlaceIn(UIGameplayManager& ui, engine::Transform* holder);
    // After a purchase: the pack goes and the level-failed popup offers its skip.
    static void WhenBoughtSaveMePack();
    static std::string ProductId(int pack) { return "save_me_pack_" + std::to_string(pack); }

    void ChoosePackAndShow(int chooseId);
    void BuyPack();
    // The grant of the confirmed purchase.
    void RewardIAP();
    // The two halves of the grant of pack `pack`; they also run when the pack's view has gone
    // before the store confirmed, since the purchase was made.
    static void ClaimRewardMain(int pack);
    static void ClaimRewardBoost(int pack);

    void Awake() override;
    void OnDisable() override;
};
