#pragma once
// The pieces of the tutorial overlay: the base that times taps, the pointer slots that move onto a
// named place, and the speech bubble.
#include <any>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "tutorial/PosTarget.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ItemTutorialBase : public engine::Behaviour {
public:
    ItemTutorialBase() { receivesFrameCalls_ = false; }

    engine::Handle<engine::GameObject> panel;
    // Where the panel rests between steps, in its parent's space.
    engine::Vec3 panelHome{};
    std::function<void()> callback;
    float last_tutorial_step_load_time = -1000.f;
    float click_delay = 0.5f;

    virtual void OnTutorial(engine::Vec3 vector, const std::any& data, std::function<void()> callback);
    virtual void SetSize(float width, float height);
    virtual void OnClick();
    virtual void OnClear();

    // Whether a tap now would run the callback.
    bool AcceptsTap() const;
};

// One pointer slot: its focus group is moved onto a named place of the current screen when placed;
// it does not follow the place afterwards.
class PositionTarget : public ItemTutorialBase {
public:
    engine::Handle<engine::Transform> GroupFocus;

    void Awake() override;
    bool Configure(const engine::Json& props, std::string& error) override;
    void OnTutorial(engine::Vec3 scale, const std::any& data, std::function<void()> callback) override;
    // Moves the focus group onto the place; false when the place is not on screen now. A ring or
    // frame slot grows its picture to take in the whole of the object it lands on.
    bool SetPositionTarget(PosTarget posTarget);

    // Where the place is now (a world position of the canvas), false when it is missing. Also sets
    // the overlay's is_tutorial_cook for a kitchen station.
    static bool FindTarget(PosTarget posTarget, engine::Vec3& out);
    // A place given as a fixed spot of the screen rather than an object: its local position.
    static bool LocalTarget(PosTarget posTarget, engine::Vec3& out);
    // The object at the place, null when it is missing.
    static engine::GameObject* TargetObject(PosTarget posTarget);
    // Whether the last placement found its place. Only SetPositionTarget sets it or `placed`; the
    // overlay only clears them.
    bool found = false;
    PosTarget placed = PosTarget::NONE;
    // The object the last placement found; empty for a fixed spot of the screen.
    engine::Handle<engine::GameObject> targetObject;
    bool onObject = false;

    // Moves with every placement: only a placement engages a slot (clearing never does), so an
    // overlay that found its slots idle need not look again until this moves.
    static uint64_t Placements() { return placements_; }

private:
    // How the slot's picture ("Focus/Image") takes in its object: not at all (the hand), as a ring
    // through the object's corners, or as a frame around its edges.
    enum class Fit { None, Round, Frame };
    void FitToTarget();
    Fit fit_ = Fit::None;
    engine::Handle<engine::RectTransform> fitImage_;
    engine::Vec2 fitHome_{};
    static inline uint64_t placements_ = 0;
};

// The tutorial character's speech bubble.
class ConversationTutorial : public ItemTutorialBase {
public:
    engine::Handle<engine::GameObject> GroupText;
    engine::Handle<engine::Text> txtTutorial;
    engine::Handle<engine::GameObject> tapToContinue;

    void Awake() override;
    void OnTutorial(engine::Vec3 position, const std::any& data, std::function<void()> callback) override;
    void OnConversation(const std::string& text, float dir, bool show);
    void OnClear() override;

    // Where the step asked the bubble to be, in its parent's space; the overlay may move it aside.
    engine::Vec3 requestedPosition{};
};
