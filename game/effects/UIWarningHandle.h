#pragma once
// A warning bubble over a popup: its text appears at the popup, grows while it moves to where it
// points, and goes away after a while. The per-type looks come with the effects.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

class UIWarningHandle : public engine::Behaviour {
public:
    // Does nothing while this bubble is already showing.
    void ShowWarning(int idType, engine::GameObject* objPos, const std::string& strContent, engine::Vec3 endPos,
                     float timeHide);

    bool showing() const { return showing_; }
    int idType = 0;

private:
    bool showing_ = false;
};
