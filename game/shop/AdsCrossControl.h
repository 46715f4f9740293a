#pragma once
// The cross-promotion popup for another game of ours: its play button opens that game's page and
// stops the popup for good; its close button dismisses it. When it shows is the map's rule.
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}  // namespace engine

class AdsCrossControl : public PopupBase {
public:
    static AdsCrossControl* instance() { return instance_.get(); }

    engine::Handle<engine::Button> btnClose, btnPlayFree;

    void OnClickPlayFree();
    void OnClose();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<AdsCrossControl> instance_;
};
