#pragma once
// The premium pass offer of the season screen: what the premium track holds, the price and the sale,
// and the pass granted once the store confirms its purchase.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

class IAPSeasonPass : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> btnClose, btnBuy;
    engine::Handle<engine::Text> txtPrice, txtPriceSale, txtSale, txtGem, txtCoin, txtBoost;
    // The offer's lines, brought in one after another at each showing; a template may lack some.
    engine::Handle<engine::GameObject> RWPet, RWGem, RWBox, RWBoost, RWCoin, SpecialBonus, imgBlack;
    engine::Handle<engine::CanvasGroup> grPet, grGem, grBox, grBoost, grCoin, grSpecialBonus, grbtnBuy;
    // The product key in force, chosen at each showing.
    std::string keySeasonPass;

    void Hide();
    // Asks the store for the pass; the pass is granted only on the store's confirmation.
    void ClickbtnBuy();
    // What a confirmed purchase grants: the pass, its gems and no advertisements.
    static void GrantPass();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ShowChain();
    void LineStep(const engine::Handle<engine::GameObject>& line, const engine::Handle<engine::CanvasGroup>& group);
    // Once the reveal holds the gems, the offer steps aside.
    engine::Routine SetDataRewardPopup();
    std::vector<engine::Handle<engine::CanvasGroup>> Groups() const;
};
