#pragma once
// The food tournament's panel: the time left to play, then the results word; play and close both
// lead back to the map's next level. Opening it enters the player: from then on won levels count
// for the tournament.
#include <string>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/platform/DateTime.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class FoodTournament : public SceneSingleton<FoodTournament, PopupBase> {
public:
    static FoodTournament* instance() { return Current(); }

    engine::Handle<engine::Button> btnClose, btnPlay, btnInfo;
    engine::Handle<engine::Text> txtTime;
    engine::Handle<engine::GameObject> imgBlack, bg;
    std::string strHours, strMinutes, strSeconds;
    engine::TimeSpan timeSpan;

    // The countdown's text for the time left: hh:mm:ss under a day, else days and the days word;
    // the results word once play is over.
    static std::string CountdownText(engine::TimeSpan left);
    void CountDown();
    void ShowLevelPlay();
    void ClosePopup();
    void ShowTut();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void BackToMap();
};
