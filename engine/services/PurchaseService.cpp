#include "engine/services/PurchaseService.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/loop/Engine.h"
#include "engine/loop/MainThread.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct Waiting {
    std::string productId;
    std::function<void()> granted;
    std::function<void()> refused;
};

struct StoreState {
    std::vector<PurchaseRecord> purchases;
    std::map<int, Waiting> waiting;
    PurchaseAnswer answer = PurchaseAnswer::Confirm;
    int nextId = 1;
};

StoreState& State() {
    static StoreState state;
    static const bool hooked = [] {
        Engine::AddResetListener([] { State() = StoreState{}; });
        return true;
    }();
    (void)hooked;
    return state;
}

PurchaseRecord* Record(int purchaseId) {
    auto& list = State().purchases;
    auto it = std::find_if(list.begin(), list.end(), [&](const PurchaseRecord& r) { return r.purchaseId == purchaseId; });
    return it == list.end() ? nullptr : &*it;
}

}  // namespace

int PurchaseService::Buy(std::string_view productId, std::function<void()> granted, std::function<void()> refused) {
    if (productId.empty()) {
        Log::Error("PurchaseService: a purchase without a product id is refused");
        return 0;
    }
    if (Pending(productId)) {
        Log::Warning("PurchaseService: '" + std::string(productId) + "' is already waiting for the store");
        return 0;
    }
    StoreState& s = State();
    const int id = s.nextId++;
    s.purchases.push_back({id, std::string(productId), false, false});
    s.waiting[id] = {std::string(productId), std::move(granted), std::move(refused)};
    Log::Info("PurchaseService: purchase " + std::to_string(id) + " of '" + std::string(productId) + "'");
    if (s.answer != PurchaseAnswer::Hold) {
        const bool confirm = s.answer == PurchaseAnswer::Confirm;
        MainThread::Post([id, confirm] { Answer(id, confirm); });
    }
    return id;
}

bool PurchaseService::Pending(std::string_view productId) {
    for (const auto& [id, w] : State().waiting)
        if (w.productId == productId) return true;
    return false;
}

void PurchaseService::SetStoreAnswer(PurchaseAnswer answer) { State().answer = answer; }

void PurchaseService::Answer(int purchaseId, bool confirm) {
    StoreState& s = State();
    auto it = s.waiting.find(purchaseId);
    if (it == s.waiting.end()) {
        Log::Warning("PurchaseService: store answer for unknown or finished purchase " + std::to_string(purchaseId) +
                     " ignored");
        return;
    }
    Waiting w = std::move(it->second);
    s.waiting.erase(it);
    if (PurchaseRecord* r = Record(purchaseId)) {
        r->answered = true;
        r->confirmed = confirm;
    }
    Log::Info("PurchaseService: purchase " + std::to_string(purchaseId) + (confirm ? " confirmed" : " refused"));
    if (confirm) {
        if (w.granted) w.granted();
    } else if (w.refused) {
        w.refused();
    }
}

const std::vector<PurchaseRecord>& PurchaseService::Purchases() { return State().purchases; }

}  // namespace engine
