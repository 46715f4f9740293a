#pragma once
// The one purchase path of the game: a product id goes to the store, and the caller's grant runs
// only when the store confirms that purchase, exactly once per purchase. A refusal, a cancel, a
// second confirmation of the same purchase or a purchase of a product already in flight grants
// nothing.
// Every purchase is kept as a receipt in the data folder ("purchases.json") before the store is
// asked, when it is confirmed and once it is granted, so a restart between the confirmation and the
// grant, or one while a purchase is left pending, delivers it once at the next start through the
// fulfiller the game installs.
// The desktop store is a test store: it confirms (or refuses, cancels or holds, as set) without
// any payment, one main thread drain after the request, or, when a confirmation sheet is installed
// (the window), as the player answers it. Held purchases wait for the test to answer them.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PurchaseAnswer { Confirm, Refuse, Hold, Cancel };

struct PurchaseRecord {
    int purchaseId = 0;
    std::string productId;
    bool confirmed = false;
    bool answered = false;
    bool granted = false;
    bool cancelled = false;
};

// A product as the store sells it: its price in the player's currency.
struct StoreProduct {
    std::string productId;
    double localizedPrice = 0.0;
    std::string isoCurrencyCode;
};

struct PurchaseService {
    // `granted` runs on confirmation and answers whether it delivered the product; a grant that
    // could not deliver leaves the receipt undelivered, so the next start tries it again.
    // `refused` (optional) runs when the store declines or the player cancels. Returns the
    // purchase's id, or 0 when the request was turned down at once (empty product id, or the same
    // product already waiting for its answer).
    using Grant = std::function<bool()>;
    static int Buy(std::string_view productId, Grant granted, std::function<void()> refused = {});
    static bool Pending(std::string_view productId);

    // ---- the catalogue ----
    // The products the store sells with their prices in US dollars; the store prices them in the
    // currency of `language` (a language name of the localisation, "English" when unknown).
    static void SetCatalog(const std::map<std::string, double>& usdPrices, std::string_view language);
    static const std::vector<StoreProduct>& Products();
    // The ISO currency code and the price of one US dollar in it, for a language name.
    static std::pair<std::string, double> CurrencyOf(std::string_view language);

    // ---- receipts ----
    // Grants a product by id for a purchase whose buyer is gone (a restart); false when the product
    // is unknown to the game or its grant could not deliver, which leaves the receipt undelivered.
    using Fulfiller = std::function<bool(const std::string& productId)>;
    static void SetFulfiller(Fulfiller fulfiller);
    // At start: reads the receipts, grants every confirmed purchase not granted yet, and asks the
    // store again about the ones left pending. Runs once per engine.
    static void DeliverPending();

    // ---- the window's confirmation sheet ----
    // Shows the product and calls `answer` with Confirm or Cancel; without one the test store's
    // set answer is used.
    using Sheet = std::function<void(const StoreProduct& product, std::function<void(PurchaseAnswer)> answer)>;
    static void SetSheet(Sheet sheet);

    // ---- the test store ----
    // How the store answers new purchases (Confirm by default).
    static void SetStoreAnswer(PurchaseAnswer answer);
    static PurchaseAnswer StoreAnswer();
    // The store's answer to a held (or any) purchase; an unknown or answered purchase is logged and
    // changes nothing, so a repeated confirmation never grants twice.
    static void Answer(int purchaseId, bool confirm);
    static void Answer(int purchaseId, PurchaseAnswer answer);
    // Every purchase of this run and the undelivered ones of earlier runs, oldest first; an engine
    // reset forgets them (the receipts file keeps them).
    static const std::vector<PurchaseRecord>& Purchases();
};

}  // namespace engine
