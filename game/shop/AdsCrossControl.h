#pragma once
// The cross-promotion popup for another game of ours: its play button opens that game's page and
// stops the popup for good; its close button dismisses it. When it shows is the map's rule.
#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}  // namespace engine

class AdsCrossControl : public SceneSingleton<AdsCrossControl, PopupBase> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static constexpr bool KeepFirst = true;
    static AdsCrossControl* instance() { return Current(); }

    engine::Handle<engine::Button> btnClose, btnPlayFree;

    void OnClickPlayFree();
    void OnClose();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
};
