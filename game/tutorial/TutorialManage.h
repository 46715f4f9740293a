#pragma once
// The tutorial overlay of the current scene: an input-blocking panel whose tap runs the current
// step's callback, six pointer slots placed on named places, a dark mask with holes, the speech
// bubble, and the flags by which the rest of the game knows that a tutorial step is showing.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "tutorial/PosTarget.h"

class PositionTarget;
class ConversationTutorial;
class TargetTutorial;

class TutorialManage : public SceneSingleton<TutorialManage> {
public:
    // The overlay of the loaded scene; null when there is none.
    static TutorialManage* Instance() { return Current(); }

    // Pointer slots by index.
    enum Slot { Circle1 = 0, Circle2 = 1, ButtonFrame = 2, Hand = 3, TimeWaitFrame = 4, Circle3 = 5 };
    // A step whose place stays missing this long gives up rather than block every tap for ever.
    static constexpr float TargetTimeout = 10.f;

    engine::Handle<engine::GameObject> panelBlock;
    engine::Handle<engine::GameObject> parent;
    engine::Handle<TargetTutorial> targetTutorial;
    // Bound when the overlay wakes; Update's idle check counts on no other binding.
    std::array<engine::Handle<PositionTarget>, 6> positionTargets;
    engine::Handle<ConversationTutorial> conversationTutorial;
    bool DontMoveCus = false;
    std::function<void()> callback;
    bool isTutorial = false;
    bool TutorialBurn = false;
    bool is_tutorial_cook = false;
    float last_tutorial_step_load_time = -1000.f;
    float click_delay = 0.5f;
    // The hand's animation now playing ("Hand1" or "2click").
    std::string handAnimation;

    void Awake() override;
    void Start() override;
    void Update() override;

    TutorialManage& SetBlockInput(bool isBlock, std::function<void()> callback);
    void OnClick();
    TutorialManage& SetCircle1(engine::Vec3 scale, PosTarget target, std::function<void()> callback);
    TutorialManage& SetCircle2(engine::Vec3 scale, PosTarget target, std::function<void()> callback);
    TutorialManage& SetCircle3(engine::Vec3 scale, PosTarget target, std::function<void()> callback);
    TutorialManage& SetButton(engine::Vec3 scale, PosTarget target, std::function<void()> callback);
    TutorialManage& SetTimeWait(engine::Vec3 scale, PosTarget target, std::function<void()> callback);
    TutorialManage& SetHand(PosTarget target, std::function<void()> callback, int i);
    void ClearCircle1();
    void ClearCircle2();
    void ClearButton();
    void ClearTimeWait();
    void ClearHand();
    TutorialManage& SetConversation(engine::Vec3 position, const std::string& message, float dir, int data, bool show,
                                    std::function<void()> callback);
    void ClearConverstaion();
    TutorialManage& SetTarget(UIFocusTypeGM shape, std::function<void()> callback);
    void OnClear();
    void CreateCusTut(int posBar);
    void InitFoodStorge1(int idFood1);
    void InitFoodStorge2(int idFood2);
    bool IsTutorial() const { return isTutorial; }

    // Whether the block panel shows, and whether a tap on it would run a callback now.
    bool BlockShown() const;
    bool BlockAcceptsTap() const;
    // A pointer of the current step was put on a place that is not on screen (yet).
    bool StepTargetMissing() const;
    // Puts the bubble beside the step's target and the hand on the target's edge, so that neither
    // covers what the player is asked to tap.
    void Arrange();

private:
    PositionTarget* SlotAt(int index) const;
    void Place(int index, engine::Vec3 scale, PosTarget target);
    void ClearSlot(int index, bool hide);
    void InitFoodStorage(int slot, int idFood);
    // Takes the step's pieces off the screen while the place they point at is gone.
    void ForgetVanishedTargets();
    float retryIn_ = 0.f;
    float frameAlpha_ = 1.f;
    // The placement count at which every slot was last seen idle (valid while idleSeen_).
    bool idleSeen_ = false;
    uint64_t idleAt_ = 0;
};
