#pragma once
// The one service through which every pack hands out its contents: it writes each reward into the
// player's stores at once, records each (kind, amount) it granted, and hands the recorded pairs to
// the pack reward reveal once it opens. It also books a granted pack's US dollar price as spend,
// derives the spending types from it, turns the store's local prices into price labels, and is the
// purchase service's fulfiller for shop packs whose purchase outlived the screen that asked.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventDispatcher.h"
#include "core/events/SharedEnums.h"
#include "core/events/SingletonPersistent.h"
#include "engine/core/Component.h"
#include "engine/loop/Routine.h"
#include "shop/IAPType.h"

class IAPControler : public SingletonPersistent<IAPControler> {
public:
    using Reward = std::pair<REWARD_TYPE, int>;

    // The one controller, created on first use (packs grant from any screen); it survives scene changes.
    static IAPControler* instance();

    // Pairs granted and not yet handed to a reveal, in grant order.
    std::vector<Reward> LstItemReward;

    // Grants each listed reward id with the quantity at the same index, in list order.
    void SetListReward(const std::vector<int>& lst, const std::vector<int>& quantity, int CoinPack, int GemPack,
                       const std::string& PackName);
    // Boosters in a fixed order, each once; with a quantity list, id 4 is the helping hand.
    void SetReward(const std::vector<int>& lst, const std::vector<int>& numBoost, int CoinPack, int GemPack,
                   const std::string& PackName);
    void SetReward(const std::vector<int>& lst, int numBoost, int CoinPack, int GemPack, const std::string& PackName);

    void SetBoostCB1(int CoinPack = 0, int GemPack = 0, const std::string& PackName = {});
    void SetBoostCb2(int CoinPack = 0, int GemPack = 0, const std::string& PackName = {});
    void SetBoostCb3(int CoinPack = 0, int GemPack = 0, const std::string& PackName = {});
    void SetBoostCb4(int CoinPack = 0, int GemPack = 0, const std::string& PackName = {});
    void SetBoostCb5(int CoinPack = 0, int GemPack = 0, const std::string& PackName = {});
    void SetBoostCb6(int CoinPack = 0, int GemPack = 0, const std::string& PackName = {});
    void SetBoostCbSP(int CoinPack = 0, int GemPack = 0, const std::string& PackName = {});
    void SetBoostCbSO(int CoinPack = 0, int GemPack = 0, const std::string& PackName = {});
    // The super welcome pack's booster counts: its own list where it has one for every booster, else
    // the pack's one count for all (the plain shop table leaves the list unset), so that what the
    // offer shows is what it grants.
    static const std::vector<int>& SpecialOfferCounts();
    void SetBoostCbMegaPack(int CoinPack = 0, int GemPack = 0, const std::string& PackName = {});
    void SetBoostHelperPack(int CoinPack = 0, int GemPack = 0, const std::string& PackName = {});
    void SetBoostStarterKit(int idPack, int CoinPack = 0, int GemPack = 0, const std::string& PackName = {});
    void SetBoostBundle(int CoinPack = 0, int GemPack = 0, const std::string& PackName = {});
    void SetBoostMerry(int CoinPack = 0, int GemPack = 0, const std::string& PackName = {});

    // Minutes of unlimited hearts; below 1 nothing.
    void AddInfinityHeartReward(int value);
    // Takes the pairs recorded so far for the next reveal: they become its cells once it opens.
    // A scene change before that drops them (they were granted already), so they never turn up in
    // the reveal of a later pack.
    void SetRewardView(std::vector<Reward>& lstItemReward);
    void ClearListRewardView() { LstItemReward.clear(); }

    // ---- spend ----
    static void SyncPriceIAP(const std::string& productID);
    static void SetMoney();
    static void CheckTypeUser(float price);
    static void TrackTotalIAP(float price, const std::string& productID);
    // The booked dollars as a purchase of the social network, with its "Custom_Purchase" app event.
    static void ReportPurchaseToSocial(float usd);

    // ---- prices ----
    static const std::map<std::string, std::string>& Currencies();
    static std::string GetCurrencySymbol(const std::string& code);
    // "$0.99", "₫22,000", "€1,234.50": two decimals when the amount has cents, else at least two
    // digits; thousands with ",".
    static std::string FormatPrice(const std::string& symbol, double amount);
    // Asks the store for the local prices of every product of "IAPPrice" in the language in use and
    // fills the price texts; then refreshes the open offers.
    static void LoadPrices();
    // The price labels of every open offer and shop tile read the price texts again.
    static void ResetDataIAP();
    static inline std::string _currency;

    // ---- shop packs ----
    // Grants a shop pack of a kind (gem packs, bundles) and opens its reveal; false for other kinds.
    static bool GrantShopPack(IAPType kind);
    // Grants the pack a product key sells, for purchases delivered after a restart.
    static bool GrantProduct(const std::string& productId);
    // The product key of a shop pack kind; empty for other kinds.
    static std::string ProductKey(IAPType kind);
    // Installs the fulfiller and delivers the purchases left undelivered by the last run.
    static void DeliverPendingPurchases();

    void Awake() override;
    void OnDestroy() override;

private:
    void Grant(int id, int q, const std::string& PackName);
    void AddBoost(BOOST_TYPE type, int q);
    void RefreshBoostBar();
    void OnSwitchScene();
    engine::Routine HandOff(std::vector<Reward> rewards);
    bool listening_ = false;
};
