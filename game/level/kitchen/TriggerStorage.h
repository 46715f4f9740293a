#pragma once
// The touch area of a storage slot: a press on it is a tap on the slot.
#include <string>

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"

class StorageBase;

class TriggerStorage : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    engine::Handle<StorageBase> stg;

    TriggerStorage() { receivesFrameCalls_ = false; }
    void Awake() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string stgPath_;
};
