#pragma once
// The buy control of a pack tile: choosing it asks the store for the pack's product, and the pack
// of its kind is granted, through the one grant path, only when the store confirms.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "shop/IAPType.h"

class IAPItem : public engine::Behaviour {
public:
    IAPType iapType = IAPType::NONE;
    // Run first when the item is chosen.
    std::function<void()> actionBuyIAP;

    // Ignored while a pack reward reveal is open or this pack's purchase waits for the store.
    void ButtonClick();

    void Awake() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    // The open shop's busy bar, while the store has not answered.
    static void ShowBusy(bool shown);
};
