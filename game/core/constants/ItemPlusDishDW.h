#pragma once
// The dish counter that a reward effect shows in place of a coin: its count label and dish image.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ItemPlusDishDW : public engine::Behaviour {
public:
    ItemPlusDishDW() { receivesFrameCalls_ = false; }
    engine::Handle<engine::Text> txtNumDish;
    engine::Handle<engine::Image> imgDish;

    void Awake() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string txtNumDishPath_, imgDishPath_;
};
