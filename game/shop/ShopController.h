#pragma once
// The shop popup; so far its tabs, the booster tab's items and its daily and weekly gifts, as far
// as the shop's tutorials point at them.
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class ItemShopBoost;

class ShopController : public SceneSingleton<ShopController> {
public:
    // The open shop; null when it is closed.
    static ShopController* Instance() { return Current(); }

    // Opens the shop on the bundles, gem or booster tab.
    void OnShowShop(GameSupport::TAB_IAP tabIAP);
    // The booster tab button: shows the tab, and past world 1's level 24 teaches its daily and
    // weekly gifts once.
    void OnClickBtnBoost();

    // The gem tab button (child "TabGem").
    engine::Handle<engine::GameObject> tabGem;
    engine::Handle<engine::GameObject> btnBoost, btnBundles;
    // The booster tab's items in order of their id.
    std::vector<engine::Handle<ItemShopBoost>> itemShopBoost;
    engine::Handle<engine::GameObject> DailyGift, WeeklyGift, btnDailyGift;
    GameSupport::TAB_IAP tab = GameSupport::TAB_IAP::BUNDLES;

    void Awake() override;

private:
    engine::Handle<engine::GameObject> boostTab_;
};

// One booster of the shop's booster tab and its buy button.
class ItemShopBoost : public engine::Behaviour {
public:
    int id = 0;  // the booster's number, 1 for the first
    engine::Handle<engine::GameObject> btnBuy;

    // The booster with id 10 is free while "FREEBOOST_X2_COINS" is not recorded: buying it records
    // the key and grants 3. The shop's gem prices are not on sale yet, so the others sell nothing.
    void OnclickBuyBoost();

    void Awake() override;
    bool Configure(const engine::Json& props, std::string& error) override;
};
