// Profile pictures, cached in memory and in the data folder, one file per address digest.
#include <nlohmann/json.hpp>

#include "boot/GameController.h"
#include "core/util/Md5Utils.h"
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/loop/Engine.h"
#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/render/ArtCatalog.h"
#include "engine/ui/Image.h"

namespace {

constexpr const char* CacheFolder = "user_datas";

std::string CachePath(const std::string& key) {
    return engine::Files::Join(engine::Files::Join(engine::Application::persistentDataPath(), CacheFolder), key + ".jpg");
}

// Only a JPEG or PNG is kept: an error page or a cut-off reply must not end up in the cache.
bool LooksLikePicture(const std::string& bytes) {
    const bool jpeg = bytes.size() > 4 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                      static_cast<unsigned char>(bytes[1]) == 0xD8;
    const bool png = bytes.size() > 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0;
    return jpeg || png;
}

std::string RegisterPicture(const std::string& key) {
    const std::string sprite = std::string(CacheFolder) + "/" + key;
    if (!engine::ArtCatalog::FindSprite(sprite))
        engine::ArtCatalog::Merge(engine::Json{{"sprites", {{sprite, {{"size", {128, 128}}}}}}}, "profile picture");
    GameController::dictUserProfileAvatars[key] = sprite;
    return sprite;
}

void Show(engine::Image* image, const std::string& sprite) {
    if (image) image->SetSprite(sprite);
}

// The picture downloads under way; each is kept until it has answered.
std::vector<std::unique_ptr<engine::HttpRequest>>& Downloads() {
    static std::vector<std::unique_ptr<engine::HttpRequest>> running;
    static const bool hooked = [] {
        engine::Engine::AddResetListener([] { Downloads().clear(); });
        return true;
    }();
    (void)hooked;
    return running;
}

// The address comes from the game server: only a web address is fetched, never a file on this machine.
void FetchPicture(const std::string& url, const GameController::PictureReply& reply) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    if (!web) {
        engine::Log::Warning("GameController: the profile picture address is not a web address; not fetched");
        reply(false, {});
        return;
    }
    auto& running = Downloads();
    std::erase_if(running, [](const auto& r) { return r->isDone; });
    running.push_back(engine::Http::Get(url, 30.f, [reply](engine::HttpRequest& r) { reply(r.Succeeded(), r.text); }));
}

}  // namespace

void GameController::LoadFaceBookOrGoogleAvatar(const std::string& avatarUrl,
                                                std::function<void(const std::string&)> onLoaded,
                                                engine::Image* AvarFBPreview) {
    if (avatarUrl.empty()) return;
    const std::string key = Md5Utils::CreateMD5Hash(avatarUrl);
    if (auto found = dictUserProfileAvatars.find(key); found != dictUserProfileAvatars.end()) {
        Show(AvarFBPreview, found->second);
        return;
    }
    const std::string path = CachePath(key);
    if (engine::Files::Exists(path)) {
        Show(AvarFBPreview, RegisterPicture(key));
        return;
    }
    engine::Handle<engine::Image> preview(AvarFBPreview);
    const auto fetch = pictureFetcher ? pictureFetcher : FetchPicture;
    fetch(avatarUrl, [key, path, preview, onLoaded](bool ok, const std::string& bytes) {
        if (!ok || bytes.empty()) return;  // a failed download caches nothing
        if (!LooksLikePicture(bytes)) {
            engine::Log::Warning("GameController: the profile picture download is not a picture; nothing is cached");
            return;
        }
        engine::Files::CreateDirectories(engine::Files::Join(engine::Application::persistentDataPath(), CacheFolder));
        if (!engine::Files::WriteTextAtomic(path, bytes))
            engine::Log::Warning("GameController: the profile picture could not be cached at " + path);
        const std::string sprite = RegisterPicture(key);
        Show(preview.get(), sprite);
        if (onLoaded) onLoaded(sprite);
    });
}
