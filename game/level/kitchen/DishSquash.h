#pragma once
// The squash-and-stretch bounce a dish gives when food lands on it: the scale goes to
// (1.07 + v, 0.80189 - v) and back in quarter steps of 0.3 s around the dish's bottom centre, and
// the dish ends at its own scale, pivot and place.
namespace engine {
class GameObject;
}

struct DishSquash {
    static void AnimFood(engine::GameObject* imgFood, float ValueAnim);
};
