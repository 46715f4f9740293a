#pragma once
// Sweeps a band of light across an interface image again and again: the shine on reward pictures,
// buttons and top-bar icons. Three kinds carry presets; Custom takes its values from the template.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class ShineEffect;
}

namespace Grillmoor::Base::Animation {

enum class TypeUI { Image = 0, Button = 1, Custom = 2, IconTopbar = 3 };
enum class TypeAnim { None = 0, Move = 1 };

class LightUI : public engine::Behaviour {
public:
    LightUI() { receivesFrameCalls_ = false; }
    LightUI(TypeUI kind, TypeAnim mode) : type(kind), anim(mode) { receivesFrameCalls_ = false; }

    TypeUI type = TypeUI::Image;
    TypeAnim anim = TypeAnim::Move;
    bool isActive = false;
    float duration = 6;
    float delay = 2;
    bool randomDelay = false;
    engine::Vec2 start_delay{};
    float first_delay = 0;
    bool randomStartTime = false;
    engine::Vec2 start_Time{};
    float width_start = 0.2f, width_end = 0.2f;
    engine::Vec2 width_duration{};
    float softness_start = 1, softness_end = 1;
    engine::Vec2 softness_duration{};
    float brightness_start = 1, brightness_end = 1;
    engine::Vec2 brightness_duration{};
    float rotation_start = 0, rotation_end = 0;
    engine::Vec2 rotation_duration{};
    float highlight_start = 1, highlight_end = 1;
    engine::Vec2 highlight_duration{};
    engine::Handle<engine::ShineEffect> effect;
    engine::Tween tween_location, tween_width, tween_softness, tween_brightness, tween_rotation, tween_highlight;

    void Set_TypeUI(TypeUI kind);
    void Set_TypeAnim(TypeAnim mode);
    void ConfigTypeUI(bool isRef);
    void Reference();
    void ConfigTypeAnim();
    void Do_Animation();

    void Start() override;
    void OnDestroy() override;
    // "typeUI" (the preset kind) and "anim" by name, and every value of a Custom kind by its field name.
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void Do_Local();
    void Do_Width();
    void Do_Softness();
    void Do_Brightness();
    void Do_Rotation();
    void Do_Highlight();
    // Tweens one parameter across its share of the cycle; `write` stores a value into the effect.
    void TweenParameter(engine::Tween& tween, float from, float to, engine::Vec2 fractions, void (*write)(engine::ShineEffect&, float));
    bool FindEffect();
    engine::Tween firstCycle_;
};

}  // namespace Grillmoor::Base::Animation
