#pragma once
// The cross-promotion popup of the map: its play button opens the promoted game's store page.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

class UIMoreGameHandle : public engine::Behaviour {
public:
    UIMoreGameHandle() { receivesFrameCalls_ = false; }

    engine::Handle<engine::GameObject> btnClose, btnPlayNow;
    engine::Handle<engine::Image> imgBlack;
    std::string storeLink = "https://grillmoor.example/more-games";

    void OnClickClose();
    void OnClickPlayNow();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    // "btnClose", "btnPlayNow", "imgBlack": paths; "storeLink": the promoted game's address.
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string closePath_, playPath_, blackPath_;
};
