#pragma once
// Holding a finger on its object for half a second slides the dish instruction bar out; letting
// go slides it back.
#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

class UIHoldHandle : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    static constexpr const char* UsedKey = "INSTRUCTION_DISH_TUTORIAL";
    static constexpr float HoldTime = 0.5f;

    float timeDelta = 0;
    float timeHold = 0;
    bool isHold = false;
    bool isCompleteEvent = false;

    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;
    void OnCheckEvent();
    void Update() override;
};
