#pragma once
// Hands out the sprite of a reward kind (the current world's coin for coins), and the single sprites
// of the upgrade screen and level buttons; one instance survives scene changes.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/GameObject.h"

class GetSpriteBoost : public SceneSingleton<GetSpriteBoost> {
public:
    GetSpriteBoost() { receivesFrameCalls_ = false; }
    static GetSpriteBoost* Instance() { return Current(); }
    // The persistent first one serves every scene; a scene's own copy stays a bystander.
    static constexpr bool KeepFirst = true;

    std::vector<std::string> LstSprBoost;  // by REWARD_TYPE value
    std::vector<std::string> SprCoin;      // by world - 1
    std::string Ui_upgrade_icon_cook_unselect, Ui_upgrade_carrot_unselect, Ui_upgrade_icon_cook_select,
        Ui_upgrade_carrot_select, Ui_upgrade_star, Ui_upgrade_star_empty, Ui_upgrade_coin, Ui_upgrade_icon_clock,
        Ui_upgrade_quantity, Ui_upgrade_icon_clockmax, Ui_upgrade_quantitmax, Ui_upgrade_button_lock,
        Ui_upgrade_button_max, Ui_upgrade_button_buy, icadscoin, icadsgems, Yellow, SupperStar, Star1, Star2, Star3,
        Lock2, Star0, Purple, Ui_boost_button_unselect, Ui_boost_button_unselect_rectangle, Ui_boost_button_select;

    // A kind or world without a sprite answers "" and logs once.
    std::string GetSprite(int i) const;

    void OnEnable() override;
    bool Configure(const engine::Json& props, std::string& error) override;
    std::unique_ptr<engine::Component> Clone() const override;

private:
    std::vector<std::pair<const char*, std::string*>> SingleSprites();
};
