#pragma once
// The level-number label of the effect that flies over newly opened level buttons.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

class LevelEffect : public engine::Behaviour {
public:
    engine::Handle<engine::Text> txtLevel;

    void SetText(const std::string& text);

    void Awake() override;
};
