#pragma once
// The one purchase path of the game: a product id goes to the store, and the caller's grant runs
// only when the store confirms that purchase, exactly once per purchase. A refusal, a second
// confirmation of the same purchase or a purchase of a product already in flight grants nothing.
// The local store is a test store: it confirms (or refuses, as set) without any payment, one main
// thread drain after the request; held purchases wait for the test to answer them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class PurchaseAnswer { Confirm, Refuse, Hold };

struct PurchaseRecord {
    int purchaseId = 0;
    std::string productId;
    bool confirmed = false;
    bool answered = false;
};

struct PurchaseService {
    // `granted` runs on confirmation; `refused` (optional) when the store declines. Returns the
    // purchase's id, or 0 when the request was turned down at once (empty product id, or the same
    // product already waiting for its answer).
    static int Buy(std::string_view productId, std::function<void()> granted,
                   std::function<void()> refused = {});
    static bool Pending(std::string_view productId);

    // ---- the test store ----
    // How the store answers new purchases (Confirm by default).
    static void SetStoreAnswer(PurchaseAnswer answer);
    // The store's answer to a held (or any) purchase; an unknown or answered purchase is logged and
    // changes nothing, so a repeated confirmation never grants twice.
    static void Answer(int purchaseId, bool confirm);
    // Every purchase asked for, oldest first; an engine reset forgets them.
    static const std::vector<PurchaseRecord>& Purchases();
};

}  // namespace engine
