#pragma once
// The food festival's banner after a won level: it slides in, counts the new point up on the way
// to the next chest's threshold and slides away.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class FoodFestNotice : public engine::Behaviour {
public:
    engine::Handle<engine::Image> Process;
    engine::Handle<engine::Text> Score;

    // The threshold the points `s` count towards: the first chest's while s is within it, then the
    // second's, then the last's.
    static int Target(int s);

    void Awake() override;
    void Start() override;

private:
    void Draw(float count, int shown, int target);
    int score_ = 0;
};
