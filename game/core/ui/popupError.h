#pragma once
// The generic error popup: scales for tablets and fades its backdrop in when shown; closing it
// plays the close sound and removes it.
#include <string>

#include "core/ui/PopupBase.h"
#include "engine/ui/Image.h"

class popupError : public PopupBase {
public:
    static constexpr NamePopups Namepopup = NamePopups::PopupError;
    engine::Handle<engine::Image> imgBlack;

    NamePopups GetNamePopup() override { return NamePopups::PopupError; }
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string imgBlackPath_;
};
