/*
 * Turns a click on a pack tile into a store purchase and raises the shop's busy bar while the
 * answer is pending. Configure fixes the pack kind, Awake binds the button, and ButtonClick starts
 * the purchase with callbacks that hold no reference to the tile.
 */
#include "shop/IAPItem.h"

#include <nlohmann/json.hpp>

#include "core/ui/AudioManage.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/services/PurchaseService.h"
#include "engine/ui/Button.h"
#include "shop/IAPControler.h"
#include "shop/RewardIAP2020.h"
#include "shop/ShopController.h"

REGISTER_COMPONENT(IAPItem);

bool IAPItem::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"iapType"}, error)) return false;
    int kind = static_cast<int>(iapType);
    if (!engine::ReadProp(props, "iapType", kind, error)) return false;
    iapType = static_cast<IAPType>(kind);
    // Only a kind that was given is checked. A tile configured without one loads normally and is
    // stopped at the click, where its product key is looked up again.
    if (props.contains("iapType") && IAPControler::ProductKey(iapType).empty()) {
        error = "iapType " + std::to_string(kind) + " is no shop pack";
        return false;
    }
    return true;
}

void IAPItem::Awake() {
    auto* button = gameObject()->GetComponent<engine::Button>();
    if (!button) return;
    button->onClick.AddListener([self = engine::Handle<IAPItem>(this)] {
        if (self) self->ButtonClick();
    });
}

void IAPItem::ButtonClick() {
    if (RewardIAP2020::Instance()) return;
    const std::string product = IAPControler::ProductKey(iapType);
    if (product.empty()) {
        engine::Log::Error("IAPItem: " + gameObject()->name() + " sells no known pack");
        return;
    }
    if (engine::PurchaseService::Pending(product)) return;
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayButtonClick();
    if (actionBuyIAP) actionBuyIAP();
    const IAPType kind = iapType;
    // The grant does not need the tile: a purchase confirmed after the shop closed still lands.
    const int purchase = engine::PurchaseService::Buy(
        product,
        [kind] {
            ShowBusy(false);
            return IAPControler::GrantShopPack(kind);
        },
        [] { ShowBusy(false); });
    // If the purchase is already settled when Buy returns, the bar stays down: raising it then
    // would leave it up with no callback left to lower it.
    if (purchase != 0 && engine::PurchaseService::Pending(product)) ShowBusy(true);
}

void IAPItem::ShowBusy(bool shown) {
    if (ShopController* shop = ShopController::Instance()) shop->ShowLoadingIAP(shown);
}
