#pragma once
// The quit-level warning shown from the pause popup: Yes leaves the level for a heart (none while
// unlimited hearts run), No brings a fresh pause popup back with the level still paused.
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

    void ShowWarning();
    void HideWarning();
    void btnYes();
    void btnNo();

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine WaitSefltDestroy();
    bool bound_ = false;
};
