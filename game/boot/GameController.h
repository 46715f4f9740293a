#pragma once
// The app-wide controller, so far only the profile-picture request: pictures are neither cached nor
// downloaded yet, so a request is remembered with its image and logged, and the image keeps what it shows.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

struct AvatarRequest {
    std::string avatarUrl;
    engine::Handle<engine::Image> image;
};

struct GameController {
    // `onLoaded` (may be empty) would receive the downloaded picture; nothing is downloaded yet.
    static void LoadFaceBookOrGoogleAvatar(const std::string& avatarUrl, std::function<void()> onLoaded,
                                           engine::Image* AvarFBPreview);
    // Every request, oldest first; an engine reset forgets them.
    static const std::vector<AvatarRequest>& avatarRequests();
};
