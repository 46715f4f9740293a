#pragma once
// The skeleton art of a kitchen item (pan, machine, cup, recycle bin): picks its skeleton data and
// starting animation by restaurant and item kind each time it is shown, and plays the tap, trash
// and cooking animations that stations and clocks ask for.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SkeletonGraphic;
class AudioSource;
}  // namespace engine

enum class FoodType : int {
    JUICE = 0, JUICEMACHINE, FOOD1, FOOD2, FOOD3, FOOD4, FOOD5, FOOD6, FOOD7, FOOD8, FOOD9, FOOD10, FOOD11, FOOD12,
    PAN1, PAN2, PAN3, PAN4, PAN5, PAN6, RECYCLE, SOUPPOT, MACHINE1,
};
// "JUICE", "PAN2"... or the number; false for anything else.
bool ParseFoodType(const engine::Json& value, FoodType& out);

class ItemSpine : public engine::Behaviour {
public:
    ItemSpine() { receivesFrameCalls_ = false; }

    engine::Handle<engine::SkeletonGraphic> itemEffect;
    std::string animPrefix;
    FoodType itemType = FoodType::JUICE;
    engine::Handle<engine::AudioSource> cookingSound;

    void Awake() override;
    void OnEnable() override;

    void InitStartingAnim();
    void LoadingSpine();
    void PlayItemClickEffect();
    void ClickRecycle();
    void ClickRecycleRes3();
    void PlayPanDonutEffect1(int id);
    void PlayPanDonutEffect2(int id);
    void PlayPanDonutEffect3(int id);
    void PlayCookingSound(const std::string& sound, bool loop, float time);
    void StopCookingSound();
    void RunAnimationMainFood();

    // "itemEffect" (path, "." for this object), "itemType", "animPrefix".
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void Bind();
    std::string itemEffectPath_;
};

// The same role in a virtual form, for restaurant 3's drink cups and cream machine.
class ItemSpineBase : public engine::Behaviour {
public:
    ItemSpineBase() { receivesFrameCalls_ = false; }

    engine::Handle<engine::SkeletonGraphic> itemEffect;
    std::string animPrefix;
    FoodType itemType = FoodType::JUICE;
    engine::Handle<engine::AudioSource> cookingSound;

    virtual int GetCurrentItemLevel() { return 1; }
    virtual std::string GetPrefixAnimationName() { return {}; }
    virtual void ClickRecycle();
    virtual void InitStartingAnim() {}
    void PlayCookingSound(const std::string& sound, bool loop, float time);
    void StopCookingSound();

    void Awake() override;
    bool Configure(const engine::Json& props, std::string& error) override;

protected:
    void Bind();
    std::string itemEffectPath_;
};

class ItemSpineRes3 : public ItemSpineBase {
public:
    void OnEnable() override { InitStartingAnim(); }
    void InitStartingAnim() override;
    // The drink cup starts (true) or stops (false) filling.
    void JuiceEffect(bool isopen);
    void StopJuiceEffect();
};

// Replays a cooked food's "done" animation every second while shown.
enum class Foodstye : int { MEAT = 0, HOTDOG = 1, FISH = 2, LOBSTER = 3, BITET = 4, CHICKEN = 5 };

class FoodCook : public engine::Behaviour {
public:
    FoodCook() { receivesFrameCalls_ = false; }

    engine::Handle<engine::SkeletonGraphic> Objkelton;
    std::string name_;
    Foodstye Type = Foodstye::MEAT;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Loop();
    bool Configure(const engine::Json& props, std::string& error) override;
};
