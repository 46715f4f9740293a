#pragma once
// The yes-or-no warning of two templates. From the pause popup: Yes leaves the level for a heart
// (none while unlimited hearts run), No brings a fresh pause popup back with the level still paused.
// From the replay popup without a heart: Yes buys a heart for gems and replays, No goes to the map.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PopupPause : public SceneSingleton<PopupPause> {
public:
    static constexpr bool KeepFirst = true;
    // The warning on show; null while none is.
    static PopupPause* Instance() { return Current(); }

    engine::Handle<engine::Image> imgBlack;
    engine::Handle<engine::Text> txtLevel;
    engine::Handle<engine::Text> txt_heartPrice;  // the replay template only

    void ShowWarning();
    void HideWarning();
    void btnYes();
    void btnNo();
    void btnYesLost();
    void btnNoLost();

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine WaitSefltDestroy();
    bool bound_ = false;
};
