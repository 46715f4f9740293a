#pragma once
// The survival pack inside each rescue popup: gems, coins, a cupcake and a patience booster, the
// popup's rescue at once, and the booster that would have helped most in this level, switched on
// when it was not used yet, else added to the stock. Bought through the purchase service.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

enum class LoseSupport : int { None = 0, NMT = 1, NMC = 2, NSC = 3 };

class TopBar;

class UISurvivalPack : public engine::Behaviour {
public:
    LoseSupport support = LoseSupport::None;
    engine::Handle<engine::Image> icon_main, icon_boost;
    engine::Handle<engine::Text> txt_des;
    engine::Handle<engine::Button> btn_iap_survial;
    int current_boost_id = 6;
    int lose_condition = 0;
    static constexpr int GemValue = 50, CoinValue = 3000, CandyValue = 1, PatientValue = 1;
    int rw_gem_value = GemValue, rw_coin_value = CoinValue, rw_candy_value = CandyValue, rw_patient_value = PatientValue;

    // The product the store sells for the player's spending tier; empty for another tier.
    static std::string ProductId(const std::string& tier);
    // The grant of a purchase that outlived its level (its popup closed, or a restart): the pack's
    // gems, coins and boosters, and its level booster into the stock, since no level is there to
    // switch it on in. False while the player's stores are not loaded.
    static bool GrantWithoutLevel();

    void ChooseBoost();
    void SetUiSupport();
    void Click_BuyIAP();
    // The grant of a confirmed purchase.
    void RewardIAP();
    void RewardMain();
    void RewardBoost();

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PlayBoostEntrance(void (TopBar::*prepare)(), void (TopBar::*appear)());
};
