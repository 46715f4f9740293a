#pragma once
// Scene changes asked for below the start-up tier, where the loading overlay lives; boot installs
// the one implementation at start-up.
#include <string>

struct SceneLoading {
    virtual ~SceneLoading() = default;
    // Through the scene's overlay when it has one, else straight away.
    virtual void ChangeScene(int buildIndex) = 0;
    virtual void ChangeSceneByName(const std::string& name) = 0;
    // Through the current scene's overlay; false, with nothing done, when the scene has none.
    virtual bool LoadThroughOverlay(int buildIndex) = 0;
    virtual bool LoadThroughOverlayByName(const std::string& name) = 0;
};
