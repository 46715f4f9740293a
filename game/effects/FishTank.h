#pragma once
// The decorative aquarium of a canvas: fish swim back and forth on curved paths, turning about at
// each end, and bubble streams rise and fade in, for as long as the tank is shown.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

class FishTankControl : public engine::Behaviour {
public:
    FishTankControl();

    static constexpr int Count = 5;
    using Path = std::vector<engine::Vec3>;

    engine::Handle<engine::Image> imgFish1, imgFish2, imgFish3, imgFish4, imgFish5;
    engine::Handle<engine::Image> imgbb1, imgbb2, imgbb3, imgbb4, imgbb5;
    Path patchFish1, patchFish2, patchFish3, patchFish4, patchFish5;
    Path patchFish1Back, patchFish2Back, patchFish3Back, patchFish4Back, patchFish5Back;
    Path patchbb1, patchbb2, patchbb3, patchbb4, patchbb5;

    void MoveFish1() { MoveFish(0); }
    void MoveFish2() { MoveFish(1); }
    void MoveFish3() { MoveFish(2); }
    void MoveFish4() { MoveFish(3); }
    void MoveFish5() { MoveFish(4); }
    void MoveBackFish1() { MoveBackFish(0); }
    void MoveBackFish2() { MoveBackFish(1); }
    void MoveBackFish3() { MoveBackFish(2); }
    void MoveBackFish4() { MoveBackFish(3); }
    void MoveBackFish5() { MoveBackFish(4); }
    void MoveBbLeft() { MoveBubble(0); }
    void Movebb2() { MoveBubble(1); }
    void Movebb3() { MoveBubble(2); }
    void Movebb4() { MoveBubble(3); }
    void Movebb5() { MoveBubble(4); }

    // Motions and fades running now on the tank's fish and bubbles.
    int RunningMotions() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { StopAll(); }
    void OnDestroy() override { StopAll(); }
    // "imgFish1".."imgFish5", "imgbb1".."imgbb5": paths of the pictures; "patchFish1".."patchbb5":
    // lists of [x, y(, z)] points that replace the paths the tank starts with.
    bool Configure(const engine::Json& props, std::string& error) override;

protected:
    // How many fish swim and whether the bubbles rise; the older three-fish tank starts fewer.
    int swimmingFish_ = Count;
    bool bubblesRise_ = true;

private:
    void MoveFish(int i);
    void MoveBackFish(int i);
    void MoveBubble(int i);
    void StopAll();
    engine::Image* Fish(int i) const;
    engine::Image* Bubble(int i) const;
    const Path& Forward(int i) const;
    const Path& Back(int i) const;
    const Path& BubblePath(int i) const;

    std::array<std::string, Count> fishPaths_, bubblePaths_;
    std::array<engine::Tween, Count> fishMotion_, bubbleMotion_, bubbleFade_;
};

// The older tank of the same shape: only its first three fish swim, on their own paths.
class FishControler : public FishTankControl {
public:
    FishControler();
};
