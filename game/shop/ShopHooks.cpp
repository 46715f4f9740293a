// What the shop answers for the tiers below it, installed at start-up.
#include "core/util/Required.h"
#include "data/iap/RewardRevealState.h"
#include "map/MapHooks.h"
#include "shop/FreeCoins.h"
#include "shop/IAPGreatDeal.h"
#include "shop/PopupWatchAds.h"
#include "shop/RewardIAP2020.h"

namespace {

// The reveal counts as open for as long as its instance exists.
struct RewardReveal final : RewardRevealState {
    bool RevealOpen() override { return RewardIAP2020::Instance() != nullptr; }
};

// Each call forwards to the shop's static state, so the map reads current values without including
// the shop's headers.
struct MapShop final : MapShopHooks {
    const TableFreeBoostAds* FreeCoinsRow() override { return FreeCoins::Row(); }
    int GreatDealLastStep() override { return IAPGreatDeal::LastStep; }
    void ResetGreatDealWeekly() override { IAPGreatDeal::ResetWeeklyOnMonday(); }
    void GreatDealClicked() override { IAPGreatDeal::clickBtnGreat = true; }
    void CheckWatchAdsDay(engine::DateTime now) override { PopupWatchAds::CheckDay(now); }
    void ResetWatchAds() override { PopupWatchAds::ResetData(); }
};

// The lambda runs during static initialisation. Its two objects are static locals, so the pointers
// handed to Install stay valid after it returns.
const bool installed = [] {
    static RewardReveal reveal;
    static MapShop map;
    Required<RewardRevealState>::Install(&reveal);
    Required<MapShopHooks>::Install(&map);
    return true;
}();

}  // namespace
