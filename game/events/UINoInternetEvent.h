#pragma once
// The events' notice that a feature needs a connection; its close and OK buttons both close it.
// The map's event button and the leaderboard's wait use the same look.
#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class UINoInternetEvent : public SceneSingleton<UINoInternetEvent, PopupBase> {
public:
    // The notice while it is shown.
    static UINoInternetEvent* instance() { return Current(); }

    engine::Handle<engine::Button> btnClose, btnOK;
    engine::Handle<engine::Text> content;
    engine::Handle<engine::GameObject> imgBlack, bg;

    NamePopups GetNamePopup() override { return NamePopups::UINoInternetEvent; }
    void Hide() override;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
};
