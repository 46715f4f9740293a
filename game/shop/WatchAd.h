#pragma once
// The map's video panel: one video button, and once the day's map videos are used up a countdown
// to the end of the day, when they come back. It pays nothing itself; the map's videos do.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "engine/platform/DateTime.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

class WatchAd : public SceneSingleton<WatchAd> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static inline const engine::Handle<WatchAd>& intance = current_;

    engine::Handle<engine::Text> TimeWatchAds;
    engine::Handle<engine::Image> btnWatch;
    engine::Handle<engine::Image> imgBlack;
    engine::Handle<engine::GameObject> _panel;
    bool _countTimeWatch = false;  // the countdown to the end of the day runs
    engine::DateTime dtNew;        // today's end, 23:59:00 local, fixed when the panel is made

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // The button: asks for a video, or without a network closes and says so.
    void WatchVideo();
    // Unlocks the button, or locks it and counts down while today's videos are used up.
    void ResetWatch();
    void ShowVideoAd();
    void Closed();
    void ShowPanel();
    static void EnableButton(engine::Image* button);
    static void DisableButton(engine::Image* button);

private:
    void HideVideoAd();
    void Unlock();
    void StartCountdown();
    void StopCountdown();
    // False once the day has ended and the videos are back.
    bool ShowTimeLeft();
    engine::Routine CountTime();
    engine::RoutineHandle countdown_{};
};
