#pragma once
// The premium pass offer of the season screen: what the premium track holds, the price and the sale,
// and the pass granted once the store confirms its purchase.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class IAPSeasonPass : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> btnClose, btnBuy;
    engine::Handle<engine::Text> txtPrice, txtPriceSale, txtSale, txtGem, txtCoin, txtBoost;
    // The product key in force, chosen at each showing.
    std::string keySeasonPass;

    void Hide();
    // Asks the store for the pass; the pass is granted only on the store's confirmation.
    void ClickbtnBuy();
    // What a confirmed purchase grants: the pass, its gems and no advertisements.
    static void GrantPass();

    void Awake() override;
    void OnEnable() override;
};
