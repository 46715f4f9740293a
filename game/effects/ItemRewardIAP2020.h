#pragma once
// A reward cell of a reward list or the reward box: the kind's icon and the amount under it, with
// the light, glow and effect parts the reward screens switch on around it.
#include <string>
#include <vector>

#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class ParticleSystem;
class SkeletonGraphic;
class Text;
}  // namespace engine

class ItemRewardIAP2020 : public engine::Behaviour {
public:
    ItemRewardIAP2020() { receivesFrameCalls_ = false; }

    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::Text> txtValue;
    // The backdrop of a time value; optional in a cell template ("BgTime").
    engine::Handle<engine::GameObject> bgtime;
    REWARD_TYPE Type_ = REWARD_TYPE::Coins;
    int value = 0;
    // Glow sprites by reward kind; a kind past the list glows with its own icon.
    std::vector<std::string> cacheImgIcon;

    // Optional parts of a cell template; a cell without one skips what it would do.
    engine::Handle<engine::Image> RangeLight;                     // "RangeLight", behind the icon
    engine::Handle<engine::GameObject> LightIcon;                 // "LightIcon"
    engine::Vec3 PosLightDefaul{};
    std::vector<engine::Handle<engine::ParticleSystem>> effectBG;  // list "effectBG"
    engine::Handle<engine::GameObject> GroupEffectBG;             // "GroupEffectBG"
    std::vector<engine::Handle<engine::GameObject>> lstEffectSkeleton;  // list "lstEffectSkeleton"
    engine::Handle<engine::ParticleSystem> EffectAvar, EffectFrame;     // "EffectAvar", "EffectFrame"
    engine::Handle<engine::SkeletonGraphic> Frame_Avar, Avar_Anim;      // "FrameAvar", "AvarAnim"

    // The icon of `type`; with `nativeSize` it takes the sprite's own size.
    void SetIcon(REWARD_TYPE type, bool nativeSize);
    // The amount under the icon: "x5" for a count, the plain number of coins and gems, "30m" for
    // unlimited hearts (minutes) and "60m" for a timed booster of 3600 seconds.
    void SetValueReward(int amount);
    static std::string ValueText(REWARD_TYPE type, int amount);
    static std::string IconSprite(REWARD_TYPE type);
    // The glow behind the icon takes the kind's glow sprite.
    void SetRangeLight();
    std::string RangeLightSprite() const;
    void OffEffectSkeleton();
    // Sends the light 200 units up over `timeRun` seconds from where it stands.
    void RunLightIcon(float timeRun);
    // Plays the backdrop effects; a pack's cell leaves the last three (the box's own) alone.
    void RunEffectBG(bool isIAP);
    void OffEffectBG();
    void OnActiveEffectAvar();
    void OnActiveEffectFrame();
    // This cell has no border; the reward screens call these on every cell kind.
    void setBoder() {}
    void HideBoder() {}

    void Awake() override;
    bool Configure(const engine::Json& props, std::string& error) override;
};
