#pragma once
// A 0..1 bar shown through a fill Image's fillAmount or a fill rect's width, which can animate to
// a new value over scaled or unscaled time.
#include "engine/ui/Selectable.h"

namespace engine {

class Image;

class ProgressBar : public Behaviour {
public:
    UIRef<Image> fillImage;        // uses fillAmount
    UIRef<RectTransform> fillRect; // used when there is no fill image: its right anchor

    float value() const { return value_; }
    void SetValue(float v);  // at once, ending any animation
    void AnimateTo(float target, float seconds, bool unscaledTime = false);
    bool isAnimating() const { return animating_; }

    void OnEnable() override { Show(); }
    void Update() override;

    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;

private:
    void Show();
    float value_ = 0.f;
    bool animating_ = false;
    bool unscaled_ = false;
    float from_ = 0.f, to_ = 0.f, duration_ = 0.f, elapsed_ = 0.f;
};

}  // namespace engine
