#pragma once
// A bare kitchen on a canvas: stations and plates built in code, pressed through the headless
// driver like a player's finger, with the time between presses counted in whole frames.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "support/EngineTest.h"

class AudioManage;
class ClockBase;
class ItemClickDonut;
class StorageRes1;

namespace testsupport {

class KitchenFixture : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A rect of `size` centred at `centre` (from the canvas's lower-left corner) with a touch image.
    engine::GameObject* Area(const std::string& name, engine::Vec2 centre, engine::Vec2 size = {120, 120});
    // A donut pan whose clock (an inactive child) holds burnt food.
    ItemClickDonut* BurntPan(engine::Vec2 centre);
    // A plate holding dish `idFood`.
    StorageRes1* FullPlate(engine::Vec2 centre, int idFood);

    // Presses and releases at the object's centre: two frames.
    void Press(engine::GameObject* go);
    // Presses again `seconds` after the previous press began (seconds a whole number of frames).
    void PressAfter(engine::GameObject* go, double seconds);

    engine::GameObject* canvasObject = nullptr;
    AudioManage* audio = nullptr;
};

}  // namespace testsupport
