#pragma once
// The show and close movement of the cupcake booster's information popup. Its close and OK
// buttons are both optional; each closes the popup.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

class UICupcakePopupEffectHandle : public engine::Behaviour {
public:
    UICupcakePopupEffectHandle() { receivesFrameCalls_ = false; }

    engine::Handle<engine::Image> imgBlack;
    engine::Handle<engine::GameObject> btnClose, btnOK;

    void Close();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string blackPath_, closePath_, okPath_;
};

// Markers on the cupcake and terms-of-use parts of these templates; they do nothing themselves.
class UICupcakeBtnHandle : public engine::Behaviour {
public:
    UICupcakeBtnHandle() { receivesFrameCalls_ = false; }
};
class UITermsOfUseHandle : public engine::Behaviour {
public:
    UITermsOfUseHandle() { receivesFrameCalls_ = false; }
};
