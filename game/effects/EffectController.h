#pragma once
// The effect player: flies served dishes along an arc to the order bubble and plays named pooled
// effects. So far only the dish flight and a pooled-effect request that is remembered by name.
#include <functional>
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class EffectController : public SceneSingleton<EffectController> {
public:
    static EffectController* Instance() { return Current(); }

    // Gems are flying into the piggy bank; the piggy's label clears it when its count-up ends.
    bool RunEffectPiggy = false;

    // Flies `obj` along a 60-degree arc from start to end in `duration` seconds (slower over the
    // first 40 %), then places it on the end, calls `arrived` and, with `destroy`, removes it.
    void MoveFood(engine::GameObject* obj, float startX, float startY, float endX, float endY, float radius,
                  float duration, std::function<void()> arrived, bool destroy);
    // Shows the pooled effect `name` at a local position and calls `action`.
    void RunEffectRectTransForm(float posShowX, float posShowY, const std::string& name, std::function<void()> action,
                                bool isDestroy);

    const std::vector<std::string>& effectsRun() const { return effectsRun_; }
    size_t flightsInAir() const { return flights_.size(); }

    void Update() override;

private:
    struct Flight {
        engine::Handle<engine::GameObject> obj;
        engine::Vec2 start, end, centre;
        float duration = 0.25f;
        float progress = 0.f;
        std::function<void()> arrived;
        bool destroy = false;
    };
    std::vector<Flight> flights_;
    std::vector<std::string> effectsRun_;
};
