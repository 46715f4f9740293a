#pragma once
// The pull-the-pin mini-game: the scene's controller with the counters that decide a level, the
// layout that drops the items, and its pieces (pins, items, bombs) on the engine's 2D physics.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/PointerEvents.h"
#include "engine/loop/Routine.h"
#include "engine/physics/Physics2D.h"

namespace engine {
class GameObject;
class Rigidbody2D;
class Collider2D;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

class PullPinItem;
class PullPinCrossbar;

class PullPinGameController : public SceneSingleton<PullPinGameController> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static constexpr bool KeepFirst = true;
    static inline const engine::Handle<PullPinGameController>& Instance = current_;

    // Effect templates the pieces choose by index: 0 a served item, 1 a vanished one, 2 a blast.
    std::vector<std::string> effect;
    int countItemReal = 0;  // delivered
    int countItemFake = 0;  // lost
    int countPin = 0;       // pulls used up
    bool isWin = false, isLose = false, isPause = false;
    engine::Handle<engine::GameObject> levelPin;

    void LoadGameWin();
    void LoadGameWin(engine::Vec3 pos);
    void LoadGameLose();
    void LoadGameLoseFloor();
    void LoadGameNoPin();
    void IELoadGameWin();
    void IELoadGameLose();
    void RetryGame();
    void QuitGameplay();
    // A copy of effect `idEffect` at `pos`, scaled to `radius`, gone after 1 s.
    void PlayEffect(int idEffect, float radius, engine::GameObject* pos);
    // Builds the layout of the level in GameSetting (pin mode 1 or 2; other modes build none).
    void SetStart();

    bool Configure(const engine::Json& props, std::string& error) override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine PullTimer();
    engine::Routine WinSequence();
    engine::Routine LoseSequence();
    engine::Routine Restart();
};

class PullPinGamePlay : public SceneSingleton<PullPinGamePlay> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static constexpr bool KeepFirst = true;
    static inline const engine::Handle<PullPinGamePlay>& Instance = current_;

    std::string objReal, objFake;
    float scaleReal = 1.f, scaleFake = 1.f;
    float speedItem = 0.f, speedJumpItem = 0.f;
    // Animation names of the customer: waiting, losing, winning.
    std::string Expected = "idle", Lose = "lose", win = "win";
    std::vector<std::string> sprItemReal, sprItemFake;
    std::string sprItem;  // the order; empty takes the first real look
    // The pins in the order that serves the customer (1-based places in lstPin), for hints and
    // the bot; the layout's own data.
    std::vector<int> pinOrder;
    std::vector<engine::Handle<PullPinCrossbar>> lstPin;
    std::vector<engine::Handle<PullPinItem>> lstAllItem;
    engine::Handle<engine::GameObject> grItem, SpritemCus, SpritemNurse, objCusOrder, bg, gp, animHand;
    engine::Handle<engine::SkeletonAnimation> anminPhuTa, aninBaybe;
    std::vector<engine::Handle<engine::GameObject>> lstPoint;
    bool showCharAnimBaybe = false;
    // Every item has been dropped into the layout.
    bool spawned = false;

    void SetStart();
    void CheckShowAnim();
    void StartMiniGame();
    void Loadorder();
    // The third pin blocks the fourth while the mini-game progress is 10.
    void SetClick();
    void OnTutorial();
    void OffTutorial();
    // The win and the loss scenes of the customer.
    void LoadGameWin();
    void LoadGameLose();
    void SetAnim(engine::SkeletonAnimation* anmin, int indexTrack, const std::string& nameAni, bool loop, float timescale);
    // The customer of this layout.
    engine::SkeletonAnimation* Character() const;
    const std::string& OrderSprite() const;

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine IeDeLayAni();
    engine::Routine InstItem();
    engine::Routine WaitShowHand();
    engine::Routine IeDeLayGameWin();
    engine::Routine IeDeLayGameLose();
    engine::RoutineHandle cor_wait_show_hand;
};

// Marks a floor box in a layout; it carries no behaviour of its own.
class PullPinFloorCheckBox : public engine::Behaviour {};

class PullPinCrossbar : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    int id = 1;  // 1 pull-out pin, 2 gate that starts open, 3 gate that starts shut
    float pullX = 4.f;  // how far a pull-out pin slides out, along its x
    int idName = 1;  // number in a gate's clip names "Pin_<idName>_On" / "_Off"
    float clipLength = 0.4f;  // without a clip player
    bool isOpen = false, isStart = false, isRun = false;
    engine::Handle<engine::GameObject> hand;  // shown on a tap while the progress is 1

    void OnPointerDown(engine::PointerEventData& e) override;
    // The tap's rule, for the pointer and for tests.
    bool Pull();

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine IEDelay(float time);
    float PullLength() const;
    float slid_ = 0.f, length_ = 0.4f;
    engine::Vec3 from_{};
};

class PullPinItem : public engine::Behaviour, public engine::ContactHandler2D {
public:
    int id = 1;  // 1 real, 2 fake, 3 delivered by leaving a floor trigger
    float speed = 0.f, speedJump = 0.f;
    bool isCheck = false, ischeckwin = false;
    // Delivered, lost or vanished: no further contact counts.
    bool done = false;

    void Move();
    void Nova();
    void KnockBack();
    void HandleTag(const std::string& tag, engine::GameObject* other);

    void OnCollisionEnter2D(const engine::Collision2D& c) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    bool Configure(const engine::Json& props, std::string& error) override;
    void Start() override;
    void Update() override;

private:
    void Finish(float destroyAfter);
    // Delivered: flies to the order picture and goes there.
    void ServeToOrder();
};

class PullPinTNT : public engine::Behaviour, public engine::ContactHandler2D {
public:
    bool ischeckNova = false;
    void Nova(float radius);
    void KnockBack();
    void OnCollisionEnter2D(const engine::Collision2D& c) override;
    void Update() override;
};
