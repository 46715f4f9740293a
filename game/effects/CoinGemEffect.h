#pragma once
// A reward icon inside a reward popup that flies or jumps to a top-bar counter, shrinking on the way,
// then hides and goes back to its place for the next time the popup shows it. Its moves run on
// real time, so they finish under a paused game.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Image;
class Text;
class Transform;
}  // namespace engine

class CoinGemEffect : public engine::Behaviour {
public:
    CoinGemEffect() { receivesFrameCalls_ = false; }

    engine::Handle<engine::Text> txtNumber;
    engine::Vec3 _localPosition{}, _localScale{1, 1, 1};
    engine::Handle<engine::Image> Icon;

    void OnClickEffect(engine::Transform* target) { Move(target); }
    // To `point_1`, or through `point_1` to `point_2` when it is given.
    void JumpEffect(engine::Transform* point_1, engine::Transform* point_2 = nullptr);
    void MoveWithSpeed(float speed, engine::Transform* _target);
    void FadEffect(float y);

    void OnEnable() override;
    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;

private:
    void Move(engine::Transform* _target);
    void SetZoome(float time);
    void PutBack(bool fully);
    std::string iconPath_;
};
