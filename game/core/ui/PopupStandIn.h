#pragma once
// A plain popup for features whose own popup is not built yet: a dim backdrop and a panel with the
// popup's title and a close button, so a player sees what opened and can close it again.
#include <string>

#include "core/ui/PopupBase.h"

class PopupStandIn : public PopupBase {
public:
    std::string title;  // the term of the panel's title

    // Plays the close sound and removes the popup.
    void Close();

    void Awake() override;
    void OnEnable() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    engine::Handle<engine::GameObject> main_;
    engine::Vec3 restingScale_{1, 1, 1};
};
