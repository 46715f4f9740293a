#pragma once
// The store's confirmation sheet in the window: the product and its price, with Buy and Cancel.
// Headless runs have none; the test store answers there.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/services/PurchaseService.h"

class PurchaseSheet : public engine::Behaviour {
public:
    // Installs the sheet as the store's way of asking, in the window only.
    static void Install();
    // Shows the sheet for a product; the answer goes to `answer` once.
    static void Ask(const engine::StoreProduct& product, std::function<void(engine::PurchaseAnswer)> answer);

    void Answer(engine::PurchaseAnswer a);
    void Awake() override;
    void OnDestroy() override;

private:
    std::function<void(engine::PurchaseAnswer)> answer_;
};
