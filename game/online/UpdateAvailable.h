#pragma once
// The update prompt: once per launch the map's server start-up asks the game server for the newest
// published version, and when it is newer than the running one this popup offers the store page.
// Either button answers the prompt for the rest of the launch. `UpdateProgress` mirrors one progress
// display onto another.
#include <string>
#include <string_view>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class ProgressBar;
class ScrollRect;
class Text;
}  // namespace engine

class UpdateAvailable : public SceneSingleton<UpdateAvailable, PopupBase> {
public:
    static UpdateAvailable* Instance() { return Current(); }

    engine::Handle<engine::ScrollRect> scroll;
    engine::Handle<engine::Button> btnUpdate, btnClose;
    float scrollPos = 0.f;

    // Asks the game server once per launch, unless the prompt was answered already; the map's popup
    // chain goes on at once.
    static void CheckUpdateAvailable();
    // Whether the reply {status, version} opens the prompt for an app of `appVersion`: "yes" in any
    // case, a version newer than the app's, and no thank-you popup open.
    static bool ShouldPrompt(std::string_view status, std::string_view version, std::string_view appVersion);
    static void OnUpdateVersionReply(std::string_view status, std::string_view version);

    void onClickUpdate();
    void onClose();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

class UpdateProgress : public SceneSingleton<UpdateProgress> {
public:
    static UpdateProgress* Instance() { return Current(); }

    engine::Handle<engine::Image> imgProgress, imgProgress1;
    engine::Handle<engine::Text> txtTexprogress, txtTexprogress1;
    engine::Handle<engine::ProgressBar> progressBar;

    void OnEnable() override;
    void Update() override;
    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;

private:
    std::string paths_[5];
};
