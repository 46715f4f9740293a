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
}  // namespace engine

class PullPinItem;
class PullPinCrossbar;

class PullPinGameController : public engine::Behaviour {
public:
    static inline engine::Handle<PullPinGameController> Instance;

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
    // Builds the layout of the level in GameSetting (pin mode 1 or 2; other modes build none).
    void SetStart();

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine PullTimer();
    engine::Routine WinSequence();
    engine::Routine LoseSequence();
    engine::Routine Restart();
};

class PullPinGamePlay : public engine::Behaviour {
public:
    static inline engine::Handle<PullPinGamePlay> Instance;

    std::string objReal, objFake;
    float scaleReal = 1.f, scaleFake = 1.f;
    float speedItem = 0.f, speedJumpItem = 0.f;
    // The pins in the order that serves the customer (1-based places in lstPin), for hints and
    // the bot; the layout's own data.
    std::vector<int> pinOrder;
    std::vector<engine::Handle<PullPinCrossbar>> lstPin;
    std::vector<engine::Handle<PullPinItem>> lstAllItem;
    engine::Handle<engine::GameObject> grItem, SpritemCus;
    // Every item has been dropped into the layout.
    bool spawned = false;

    // The third pin blocks the fourth while the mini-game progress is 10.
    void SetClick();

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine InstItem();
};

class PullPinCrossbar : public engine::Behaviour, public engine::IPointerDownHandler {
public:
    int id = 1;  // 1 pull-out pin, 2 gate that starts open, 3 gate that starts shut
    float pullX = 4.f;  // how far a pull-out pin slides out, along its x
    float clipLength = 0.4f;
    bool isOpen = false, isStart = false, isRun = false;

    void OnPointerDown(engine::PointerEventData& e) override;
    // The tap's rule, for the pointer and for tests.
    bool Pull();

    bool Configure(const engine::Json& props, std::string& error) override;
    void OnEnable() override;
    void Update() override;

private:
    float slid_ = 0.f;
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
};

class PullPinTNT : public engine::Behaviour, public engine::ContactHandler2D {
public:
    bool ischeckNova = false;
    void Nova(float radius);
    void KnockBack();
    void OnCollisionEnter2D(const engine::Collision2D& c) override;
    void Update() override;
};
