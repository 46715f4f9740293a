#pragma once
// The bubble that points at the booster a level recommends, on the screens that offer boosters
// before or during a level.
#include <string>

namespace engine {
class GameObject;
class Tween;
}  // namespace engine

struct BoosterRecommend {
    // The level recommends a booster the player has reached: its id, or -1.
    static int Recommended();
    // The slot of booster `id` on the start and replay screens (boosters 1, 6, 3, 11), or -1: booster 26
    // has no bubble there.
    static int StartScreenSlot(int id);
    // A copy of `bubbleTemplate` just under `slot`, growing in from half size; null without a slot.
    static engine::GameObject* ShowBubble(const std::string& bubbleTemplate, engine::GameObject* slot);
    // One wobble of the bubble about the screen axis; `last` holds it so the next one can stop it first.
    static void Wobble(engine::GameObject* bubble, engine::Tween& last);
};
