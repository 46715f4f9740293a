#pragma once
// The food-festival popup: the festival's points on a bar, three chests at the thresholds of the
// "FoodFest" table, the countdown to the festival's end and a play button. A chest below its
// threshold only previews; reached, it pays once and shows its claimed look.
#include <string>
#include <utility>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/platform/Clock.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class FoodFestController : public SceneSingleton<FoodFestController, PopupBase> {
public:
    // A hidden one is still live, so it keeps the instance until it is destroyed.
    static constexpr bool KeepWhileDisabled = true;
    // The live one, shown or hidden; null once it is destroyed.
    static FoodFestController* Instance() { return Current(); }

    engine::Handle<engine::Button> btnPlay, btnClose, btnChest[3];
    engine::Handle<engine::Image> clame[3], process;
    engine::Handle<engine::Text> txtPoint[3], txtTime, txtScore, txtPlay;
    engine::Handle<engine::GameObject> objRect, imgBlack, bg;
    std::string Icon_claim = "Decorate/tick";
    std::string closedChest = "ButtonLevel/gift_box";
    engine::DateTime timeEnd;
    std::vector<std::pair<REWARD_TYPE, int>> Rewards, ReviewReward;


    // Chest n (1 to 3): preview below its threshold, pay once at or above it.
    void ClickChest(int n);
    void ClickPlay();
    void Close();
    // The countdown's text for `remaining` seconds: days past one as days + 1 and the days word,
    // else hh:mm:ss; "00:00:00" once over.
    static std::string CountdownText(double remainingSeconds);
    bool Claimed(int n) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void DrawChests();
    void DrawProgress();
    void CountDown();
    int Threshold(int n) const;
    engine::Vec3 restingScale_{1.f, 1.f, 1.f};
};
