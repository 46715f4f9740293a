#pragma once
// A scene's loading screen, so far only the start of a load: it loads the next scene in the
// background and lets it appear once the load has reached 90 %.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/loop/Routine.h"

class ProcessLoading : public engine::Behaviour {
public:
    // Does nothing while a load of this screen is under way; `time` is not used by the load.
    void StartLoading(int idScene, float time);
    bool isLoading() const { return loading_; }
    const std::string& sceneLeft() const { return sceneLeft_; }

private:
    engine::Routine LoadRoutine(int idScene);
    bool loading_ = false;
    std::string sceneLeft_;
};
