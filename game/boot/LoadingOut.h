#pragma once
// The arriving scene's copy of the overlay: opaque when the scene starts, it fades out and then
// announces SwitchScene, the moment the persistent managers re-bind to the new scene.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Image;
}

class LoadingOut : public engine::Behaviour {
public:
    static constexpr float FadeSeconds = 1.5f;

    engine::Handle<engine::Image> imgLoading;

    void Awake() override;
    void Start() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    engine::Routine DecorateArrival();
    void FadeOut();
    void Arrived();

    std::string imagePath_;
};
