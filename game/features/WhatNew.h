#pragma once
// The what's-new popup of the start-up: once per app version it grants half an hour of unlimited
// hearts and lets the start-up go on.
#include <string>

#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class WhatNew : public PopupBase {
public:
    static constexpr int HeartMinutes = 30;

    std::string keyversion;
    bool isclick = false;
    engine::Handle<engine::Text> txtHeader, txtContent;
    engine::Handle<engine::GameObject> imgBlack;
    engine::Handle<engine::Button> btnYes;

    NamePopups GetNamePopup() override { return NamePopups::WhatNew; }
    void UpdateUI();
    // Sizes the sentence's box to its lines and the panel around it, so a short note leaves no
    // empty band above the gift; a long one shrinks to fit the tallest panel clear of the top bar.
    void FitToContent();
    // The versions that moved every player to a new avatar id tell the server once.
    void CallForceAvarID126();
    void ClickbtnYes();
    void Hide() override;

    void Awake() override;
    void OnDestroy() override;
};
