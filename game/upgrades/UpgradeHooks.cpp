// What the upgrades answer for the tiers below them, installed at start-up.
#include "core/util/Required.h"
#include "features/WeeklyGiftHooks.h"
#include "map/MapHooks.h"
#include "shop/ShopController.h"
#include "shop/UpgradePopupState.h"
#include "upgrades/ConvertCoinToGem.h"
#include "upgrades/DecorateController.h"
#include "upgrades/InfoUpgrade.h"
#include "upgrades/MissionController.h"
#include "upgrades/UpgradeController.h"

namespace {

// Both calls are passed on only while their target screen exists; otherwise they do nothing.
struct WeeklyGift final : WeeklyGiftHooks {
    void CheckShopNotice() override {
        if (ShopController* shop = ShopController::Instance()) shop->CheckShowNotice();
    }
    void BlurUpgradeInfo() override {
        if (InfoUpgrade* upgrade = InfoUpgrade::Instance()) upgrade->SetUIBlur(true);
    }
};

// A popup counts as open for as long as its instance exists.
struct UpgradePopups final : UpgradePopupState {
    bool ConvertCoinToGemOpen() override { return ConvertCoinToGem::Instance() != nullptr; }
    bool UpgradeOpen() override { return UpgradeController::Instance() != nullptr; }
};

struct MapUpgrades final : MapUpgradeHooks {
    // Writes a static member, so the origin can be set before the upgrade screen has been created.
    void SetUpgradeFromIconMap(bool fromIcon) override { UpgradeController::InitFromIconMap = fromIcon; }
    void RemoveDecorateArrow() override {
        if (DecorateController* decorate = DecorateController::Instance()) decorate->RemoveArrow();
    }
    bool MissionOpen() override { return MissionController::Instance() != nullptr; }
};

// Initialising this constant runs the lambda during static initialisation, before anything asks
// for the hooks at run time. The three objects are function statics, so the installed addresses
// stay valid after the lambda returns; plain locals would leave them dangling.
const bool installed = [] {
    static MapUpgrades map;
    Required<MapUpgradeHooks>::Install(&map);
    static WeeklyGift weeklyGift;
    static UpgradePopups upgradePopups;
    Required<WeeklyGiftHooks>::Install(&weeklyGift);
    Required<UpgradePopupState>::Install(&upgradePopups);
    return true;
}();

}  // namespace
