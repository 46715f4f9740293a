#pragma once
// The map's buttons: each tap sends its click event for the driver or the top bar to open what it
// names; the menu button carries the achievements badge and the daily-task notice.
#include <string>

#include "core/events/SceneSingleton.h"
#include "data/database/ConnectDBAds.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class ButtonMap : public SceneSingleton<ButtonMap> {
public:
    // The bar of the loaded map scene; null outside a map scene.
    static ButtonMap* Instance() { return Current(); }

    // Shows or hides the daily-task badge.
    void CheckShowNoticeDailyTask();
    // The achievements badge on the menu button: on while a level is ready to claim.
    void SetNumAchievement(bool active);

    // The map's countdown text: "%hh:%mm:%ss" up to 89999 s, "%ddd %hhh" beyond, "" below 1 s.
    static std::string GetTimeStringUIMap(int seconds);
    // Fills a countdown format: %dd / %d days, %hh / %h hours, %mm / %m minutes, %ss / %s seconds,
    // %ms milliseconds; each unit holds only what the larger units named before it leave over.
    static std::string GetTimeStringUIMap(std::string format, int seconds);

    // Set by the advertising table loader.
    static inline int& Open_Button_AdsMap = ConnectDBAds::Open_Button_AdsMap;
    // A button tap is being handled; the top bar ignores its buy entries meanwhile.
    static inline bool isClick = false;
    bool Showing = false;
    engine::Handle<engine::GameObject> btnMenu;
    engine::Handle<engine::GameObject> objNoticeAchievement, objNoticeDailyTask;

protected:
    void Awake() override;
};
