#pragma once
// One booster tile of the shop's booster page: a fixed quantity of its booster for gems, the count
// owned, locked until the booster is introduced, an explanation bubble, and a small flight of the
// quantity bought. Booster 10's first purchase is free; too few gems open the small gem shop with
// the exact gap.
#include <string>
#include <vector>

#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The quantity bought rising from a tile.
class ItemEffectBuyBooster : public engine::Behaviour {
public:
    engine::Handle<engine::Image> imgIconboost;
    engine::Handle<engine::Text> txtQantity;
    void Awake() override;
};

class ItemShopBoost : public engine::Behaviour {
public:
    int id = 0;  // the booster's number: 1 to 12 or 26
    engine::Handle<engine::Text> txtNameBoost, txtBuyQuantity, txtCurrentQuantity, txtPrice;
    engine::Handle<engine::Image> imgBoost;
    engine::Handle<engine::GameObject> objLock, objBgContainer, objFree, objGroupPrice, btnBuy, btnInfo, effectTemplate;
    std::vector<engine::Handle<engine::GameObject>> lstCloneEffectBoost;
    int priceBoost = 0;
    bool completeEnable = false;

    // Unit price x quantity - bonus, from the booster table as loaded at creation.
    static int PriceOf(int id);
    static int GetQuantityBoost(int id);
    static int GetBonusX3Boost(int id);
    static int UnitPrice(int id);
    static int LevelUnlock(int id);
    // "TUTORIAL_BOOST_<id>", none for 7, 8 and 9.
    static std::string KeyTutorial(int id);
    bool IsUnlocked() const;

    // The buy button; the shop tutorial presses it on booster 10's tile.
    void OnclickBuyBoost();
    void OnclickBtnInfo();
    void UpdateQuantityBoost();
    void SetUiUnlock();
    void SetUiLock();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void EffectBuyBoost();
    void RefreshAfterBuy();
    bool listening_ = false;
};
