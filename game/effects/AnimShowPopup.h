#pragma once
// Pops a popup's panel in, to the scale of the component's own object, while its dimming
// background fades up.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

class AnimShowPopup : public engine::Behaviour {
public:
    AnimShowPopup() { receivesFrameCalls_ = false; }

    engine::Handle<engine::Image> imgBlack;
    engine::Handle<engine::GameObject> obj;

    virtual void OnFadeBlurShow();

    void Awake() override;
    void OnEnable() override;
    // "imgBlack": path of the dimming image; "obj": path of the object that pops (itself by default).
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void animShowPopup();
    std::string imgBlackPath_, objPath_;
};
