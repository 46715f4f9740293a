#pragma once
// The great-deal offer; with is_attach it is the great-deal card shown beside another popup.
// Stand-in: it only counts down to the current deal's end on the server clock.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class IAPGreatDeal : public engine::Behaviour {
public:
    // The popup was opened from the map's button: its closing does not resume the automatic popups.
    static inline bool clickBtnGreat = false;
    // Stand-in: the weekly reset comes with the offer itself; until then a step only moves forward.
    static void ResetWeeklyOnMonday() {}

    bool is_attach = false;
    engine::Handle<engine::Text> txtTime;

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override { Update(); }
    void Update() override;

private:
    std::string txtTimePath_;
};
