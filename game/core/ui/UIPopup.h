#pragma once
// A popup with a dim full-screen backdrop and a panel that scales in and out, on real time so it
// plays while the game is paused.
#include <functional>
#include <string>

#include "core/ui/PopupBase.h"
#include "engine/ui/Image.h"

class UIPopup : public PopupBase {
public:
    engine::Handle<engine::Image> imgBlack;
    engine::Handle<engine::GameObject> BG;

    void Awake() override;
    void OnEnable() override;

    // Scales the panel in; then fades the backdrop in and calls `callBack` (when given).
    virtual void ShowPopup(std::function<void()> callBack);
    // Fades the backdrop out and shrinks the panel; then hides the popup.
    virtual void HidePopup();

    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string imgBlackPath_;
    std::string bgPath_;
};
