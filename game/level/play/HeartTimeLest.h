#pragma once
// A customer's patience bar inside its order bubble: counts the patience down on game time, turns
// green, yellow and red at one half and one quarter (taking the like away), and sends the customer
// away hungry at zero. Serving, boosters and the second chance give patience back.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class CustomerObject;

class HeartTimeLest : public engine::Behaviour {
public:
    // Scene references, bound by child path below the bar's object when it wakes.
    engine::Handle<engine::Image> TimeBar;  // "." : the filled bar itself
    // What every countdown frame reads sits together, next to the bar.
    float times = 0.f;     // full patience of this wait, seconds
    float timeTemp = 0.f;  // patience left, seconds; may go below 0
    float _fillAmount = 1.f;
    bool isSad = false, isAngry = false;
    bool isCupcakeAnimationRunning = false;
    engine::Handle<CustomerObject> _CusScript;  // the customer that owns the bubble
    engine::Handle<engine::Image> imgLike;      // "Like"
    std::string Yellow = "Gameplay/bar_yellow";
    std::string Red = "Gameplay/bar_red";
    std::string Green = "Gameplay/bar_green";
    bool isAddTime = false;
    bool isAddTimeBoost = false;
    engine::RoutineHandle _timeWait;
    float timeWait = 0.f;
    engine::Handle<engine::Image> creamImg;         // "Cream"
    engine::Handle<engine::Image> patinceImg;       // "Patience"
    engine::Handle<engine::GameObject> CoinEffect;  // "CoinEffect"
    int MaxLike = 1;
    engine::Handle<engine::Image> boderRedBubble;  // "RedBorder"

    // Fresh state for a newly shown order (called by the bubble each time it is shown).
    void ResetData();
    // Full patience from the level's wait time.
    void ResetTime();
    // In likes levels the like comes back.
    void ResetFullLike();
    // Serving a dish of an order with more to come: `time` seconds back, capped at the full patience.
    void AddTimes(float time);
    // Refill (second chance, cupcake end): back to green and calm.
    void AddTimesBoost(float time);
    // The patience booster's refill with its icon animation.
    void AddTimesBoostPatience();
    // The cupcake booster's refill; the booster has already raised isCupcakeAnimationRunning.
    void AddTimesBoost10();
    // The cupcake lesson: patience runs down to a quarter in 2 s and the customer turns angry.
    void SetTimeCupcake();
    engine::Routine CheckStateAnim(int id);
    void StopBosst30s() { isAddTimeBoost = false; }
    // The first three levels of world 1 on their first stage never count down.
    static bool CheckLevelNoCD();
    float GetTimeWait() const { return _fillAmount * times; }
    void runCupcakeAnimation();
    void runPatienceAnimation();

    // The red border blinks while the bar is red.
    bool blinking() const { return blinking_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Thresholds();
    void SetMood(bool sad, bool angry);
    void StartMood(int id);
    void SetFill(float f);
    void RunIconAnimation(engine::Image* icon, float big, float bigY, float small, float smallY);
    engine::Routine BlinkBorder();
    engine::Routine PatienceRoutine();
    engine::Routine CupcakeRoutine();

    bool blinking_ = false;
};
