#pragma once
// The cook and burn clock over a kitchen station: counts the food's cooking time on a round clock
// icon, opens the done window, and burns the food when it is left too long. Each clock kind says
// through five virtual steps what its times are and what start, done, burn and collection show.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class SkeletonGraphic;
}  // namespace engine
class ClockEffect;

// Which station slot a clock serves: drink places, then pans, ovens and machines.
enum class TypeClock : int {
    NUOC1 = 0, NUOC2 = 1, NUOC3 = 2,
    PAN1 = 3, PAN2 = 4, PAN3 = 5, PAN4 = 6, PAN5 = 7, PAN6 = 8, PAN7 = 9, PAN8 = 10, PAN9 = 11, PAN10 = 12,
};

class ClockBase : public engine::Behaviour {
public:
    TypeClock _typeClock = TypeClock::PAN1;
    engine::Handle<engine::SkeletonGraphic> ObjProduct;
    engine::Handle<engine::Image> ImgProduct;
    engine::Handle<ClockEffect> _clockEffect;
    engine::Handle<engine::GameObject> item;
    std::vector<engine::Handle<engine::GameObject>> FriedFood;
    engine::Handle<engine::Image> ImgClockEmpty;
    engine::Handle<engine::Image> ImgClock;
    // What every frame of a running clock reads or writes sits together.
    engine::Handle<engine::Image> ImgClockFull;
    float TimeCook = 10.f;
    float TimeBurnt = 8.f;
    float time = 0.f;
    bool isComplete = false;
    bool isDone = false;
    bool isNull = false;
    bool isOpenClock = false;
    bool OpenEffectBurn = false;
    bool changeTimeCook = false;

protected:
    float frameTime_ = 0.f;

public:
    std::vector<int> LstCoffee;
    engine::Handle<engine::GameObject> cookSmoke;
    engine::Handle<engine::GameObject> burnSmoke;
    bool Burn = false;
    bool fullCup = false;
    int idCup = -1;
    engine::Vec2 sizeClock3Defaul{};
    bool isHavePan = false;

    // The kind's steps. SetData: times, cooking art and start sound, once per start. Cooking: the
    // done art and completion. CookingBurn: burn bookkeeping (call the base first), then burnt art.
    // GetFood: the food leaves the station (call the base first). PlayAnimRot: drink spout move.
    virtual void SetData() {}
    virtual void Cooking() {}
    virtual void CookingBurn();
    virtual void GetFood();
    virtual void PlayAnimRot() {}

    void StateSmoke(bool isActive);
    void StateBurn(bool isActive);
    // Undoes a burn for the rescue offers; clears the level's burn flags for every station.
    void resetBurn();
    void ResetTimeCook();
    void ResetUsingBoost();
    void OnRevertClockImg();
    void OnUsingBoostCookfast();
    void LoadBurnImage();
    void SetComplete();
    void OnCooked();

    // The rescue offers' kitchen restore over every clock of the level, active or not: burnt food
    // comes back freshly done, and pans in their done window start the window over.
    void RestoreAfterRescue();
    static void RestoreKitchen();

    bool isPan() const { return _typeClock >= TypeClock::PAN1 && _typeClock <= TypeClock::PAN10; }
    bool isCookingNow() const { return !isComplete && isOpenClock; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    // Template values: "typeClock" (name or number), object paths for the art fields (relative to
    // the clock; "../" steps up), "FriedFood" (paths), "LstCoffee", "TimeCook", "TimeBurnt",
    // "idCup", "isHavePan", plus the values a kind adds through ConfigureKind.
    bool Configure(const engine::Json& props, std::string& error) override;

protected:
    // A kind's own template keys; return false with `error` set for a bad value. `handled` lists
    // the keys it took.
    virtual bool ConfigureKind(const engine::Json& props, std::vector<std::string>& handled, std::string& error);
    // Resolves the art paths from the template; safe to call repeatedly.
    void BindArt();
    // The frame's step of the clock: cooking, done window, or burn.
    void Step(float dt);
    void StepCooked();  // Step once the food is done
    void StartClock();
    void SetDoneArt();
    void StartPop();
    void DonePop();
    // Portion slots 0 to 2: the first `count` filled (shown, entry 1, with the restaurant sprite
    // `sprite` when given), the others cleared and hidden.
    void SetPortions(int count, const std::string& sprite, bool nativeSize);
    void FillPortion(int i, const std::string& sprite, bool nativeSize);
    bool PortionShown(int i) const;
    // Keeps LstCoffee at least `n` entries long.
    void EnsureCoffee(size_t n);

private:
    struct ArtPaths {
        std::string ObjProduct, ImgProduct, clockEffect, item, ImgClockFull, ImgClockEmpty, ImgClock, cookSmoke, burnSmoke;
        std::vector<std::string> FriedFood;
    } paths_;
    bool bound_ = false;
};
