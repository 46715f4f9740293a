#pragma once
// What the map and the tiers above it ask of the app-wide controller and of the start-up tier's
// screens (loading, no-internet notice, the arriving scene's fade-out); boot installs the one
// implementation at start-up. Each call is a no-op or an empty answer without the thing it names.
#include <string>

namespace engine {
class GameObject;
}

struct BootScreens {
    virtual ~BootScreens() = default;

    // The app-wide controller is up.
    virtual bool AppControllerUp() = 0;
    // The template of the map's ads button set in the start-up scene; empty without one.
    virtual std::string AdsButtonTemplate() = 0;
    // The restaurant's full-star reward is handed over to the map; false without the controller.
    virtual bool ShowFullStar(int restaurant) = 0;
    // The pending full-star reward is dropped.
    virtual void ClearFullStar() = 0;
    // The new-day reset of the daily counters.
    virtual void CheckLastTimeLogin() = 0;

    // A world's map bundle is being fetched behind the loading screen.
    virtual bool MapBundleLoading() = 0;
    // The loading screen is up and showing.
    virtual bool LoadingScreenShown() = 0;
    // The no-internet notice up and showing, or null.
    virtual engine::GameObject* NoInternetNoticeShown() = 0;
    // Sets up the no-internet panel opened from its template; false when `panel` is none.
    virtual bool SetUpNoInternetPanel(engine::GameObject* panel, bool isFPE) = 0;
    // A scene is still fading in after a change.
    virtual bool SceneArriving() = 0;
};
