#pragma once
// Presentation helpers shared by many screens: the pulse of a food item, the backdrop fade-out, the
// colours, size and target of reward flights, granting rewards with a top-bar refresh, and the
// world's coin and season-pass icons.
#include <string_view>

#include "core/events/SharedEnums.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

struct GameSettingPresentation {
    // The main and the light colour of a reward's fly text.
    struct FlyColors {
        engine::Color main;
        engine::Color light;
    };

    // Ends at once whatever runs of the dish bounce kept in tween1 to tween6.
    static void CompleteTween();
    // A short pulse around the object's resting scale; nothing for no object.
    static void ScaleFood(engine::GameObject* obj);
    // Fades the object's image out over 0.2 s; `alpha` is not read.
    static void HideBlack(engine::GameObject* obj, float alpha);

    static FlyColors GetColor(REWARD_TYPE type);
    // Width and height of the icon a reward of this kind flies to, or of `fallback` when no bar
    // shows one: its rect size times its local x scale. Zero without a rect.
    static engine::Vec2 GetSize(REWARD_TYPE type, engine::GameObject* fallback);
    // World position of the icon a reward flies to; the zero position when there is none.
    static engine::Vec3 GetPosEnd(REWARD_TYPE type);

    // Earns coins in the current world and gems, then lets the map's top bar count up to them.
    static void UpdateCoinGemEffect(std::string_view typeTracking, std::string_view description, int coins, int gems,
                                    bool refresh);
    // Grants one reward of REWARD_TYPE `type`; kinds that are not hearts, boosters, coins or gems
    // grant nothing, and neither does a negative amount.
    static void AddReward(int type, int amount, std::string_view text);

    // The current world's coin icon of the map atlas.
    static void ChangeUICoin(engine::Image* image);
    // The running season pass's own icon when its content is here, else the map atlas's.
    static void changeUISSP(engine::Image* image);
};
