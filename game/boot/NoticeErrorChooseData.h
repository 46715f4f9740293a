#pragma once
// The map's notice that the progress chosen from the server needs its world's map bundle, which
// cannot be fetched offline. Its reload button switches to world 2 once the device is online.
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

class NoticeErrorChooseData : public PopupBase {
public:
    engine::Handle<engine::Button> btnReload;

    NamePopups GetNamePopup() override { return NamePopups::NoticeErrorChooseData; }
    // Offline the notice stays; online it starts the world switch, which fetches the bundle.
    void ClickbtnReload();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};
