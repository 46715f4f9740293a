#pragma once
// The dark mask of the tutorial overlay: a cover around a hole of the chosen shape over the
// overlay's pointer images. With a callback the hole takes the tap; without one taps fall through
// the hole to what lies below.
#include <any>
#include <array>
#include <functional>
#include <vector>

#include "tutorial/ItemTutorialBase.h"
#include "tutorial/PosTarget.h"

class TargetTutorial : public ItemTutorialBase {
public:
    TargetTutorial() { receivesFrameCalls_ = true; }  // the cover fades in frame by frame
    // Reference images of the holes: 0 first circle, 1 second circle, 2 button frame, 3 time-wait
    // frame, 4 third circle, 5 an extra image hidden on clear.
    std::vector<engine::Handle<engine::Image>> imgFocus;
    // The cover: four dark panels around the hole.
    std::array<engine::Handle<engine::Image>, 4> covers;
    // Strips that round the corners of a circle's hole, made on first use.
    std::vector<engine::Handle<engine::Image>> roundEdges;
    engine::Handle<engine::Image> _coverImage;
    UIFocusTypeGM shape = UIFocusTypeGM::none;
    float coverAlpha = 0.f;

    void Awake() override;
    void Update() override;
    void OnTutorial(engine::Vec3 position, const std::any& data, std::function<void()> callback) override;
    void OnClear() override;

    void ChangeShader(UIFocusTypeGM shape);
    void AddOneFocus(UIFocusTypeGM shape);
    // The hole, in the mask's own coordinates; empty when no shape shows.
    engine::Rect Hole() const { return hole_; }
    // The hole is one circle's, drawn round.
    bool RoundHole() const { return roundHole_; }
    // The tap targets of the holes that take the tap now.
    std::vector<engine::GameObject*> TapTargets() const;

private:
    void SetTapTargets(bool on);
    void LayCover();
    engine::Rect hole_{};
    bool hasHole_ = false;
    bool roundHole_ = false;  // the hole is one circle's: its corners are darkened
    float fadeFrom_ = 0.f, fadeTime_ = 0.f;
};
