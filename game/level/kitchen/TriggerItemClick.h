#pragma once
// The touch area of a station: a press on it is a tap on the station.
#include <string>

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

class ItemClickBase;

class TriggerItemClick : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Handle<ItemClickBase> itemClick;

    TriggerItemClick() { receivesFrameCalls_ = false; }
    void Awake() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string itemClickPath_;
};
