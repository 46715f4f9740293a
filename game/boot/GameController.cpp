#include "boot/GameController.h"

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"

namespace {

std::vector<AvatarRequest>& Requests() {
    static std::vector<AvatarRequest> requests;
    static const bool hooked = [] {
        engine::Engine::AddResetListener([] { Requests().clear(); });
        return true;
    }();
    (void)hooked;
    return requests;
}

}  // namespace

void GameController::LoadFaceBookOrGoogleAvatar(const std::string& avatarUrl, std::function<void()> onLoaded,
                                                engine::Image* AvarFBPreview) {
    (void)onLoaded;
    Requests().push_back({avatarUrl, engine::Handle<engine::Image>(AvarFBPreview)});
    engine::Log::Info("GameController: profile pictures are not loaded yet; '" + avatarUrl + "' stays unshown");
}

const std::vector<AvatarRequest>& GameController::avatarRequests() { return Requests(); }
