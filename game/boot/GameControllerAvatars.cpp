// Profile pictures, decoded and cached in memory and in the data folder, one file per address digest.
#include <nlohmann/json.hpp>

#include "boot/GameController.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "core/util/Md5Utils.h"
#include "effects/RemoteImage.h"
#include "engine/core/Object.h"
#include "engine/loop/Engine.h"
#include "engine/net/Http.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/render/ArtCatalog.h"
#include "engine/render/Picture.h"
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

// Decoded pictures by address digest, dropped with the engine.
std::map<std::string, engine::PicturePtr>& Decoded() {
    static std::map<std::string, engine::PicturePtr> pictures;
    static const bool hooked = [] {
        engine::Engine::AddResetListener([] { Decoded().clear(); });
        return true;
    }();
    (void)hooked;
    return pictures;
}

// Null, with one warning naming `source`, for anything that is not a PNG or JPEG within the
// remote-picture limits.
engine::PicturePtr DecodePicture(const std::string& bytes, const std::string& source) {
    std::string error = "it is not a PNG or JPEG";
    engine::PicturePtr picture = LooksLikePicture(bytes) ? engine::Pictures::Decode(bytes, RemoteImage::MaxPicture, error) : nullptr;
    if (!picture) engine::Log::Warning("GameController: the profile picture " + source + " is not a picture (" + error + "); not used");
    return picture;
}

// The cached file, or null when there is none or it no longer decodes (a fresh download replaces it).
engine::PicturePtr ReadCached(const std::string& path) {
    if (!engine::Files::Exists(path)) return nullptr;
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    std::string bytes;
    if (ec || size > RemoteImage::MaxDownloadBytes || !engine::Files::ReadText(path, bytes)) {
        engine::Log::Warning("GameController: the cached profile picture " + path + " is too large or unreadable; not used");
        return nullptr;
    }
    return DecodePicture(bytes, "cached at " + path);
}

std::string RegisterPicture(const std::string& key, const engine::PicturePtr& picture) {
    const std::string sprite = std::string(CacheFolder) + "/" + key;
    if (!engine::ArtCatalog::FindSprite(sprite))
        engine::ArtCatalog::Merge(engine::Json{{"sprites", {{sprite, {{"size", {128, 128}}}}}}}, "profile picture");
    GameController::dictUserProfileAvatars[key] = sprite;
    Decoded()[key] = picture;
    return sprite;
}

void Show(engine::Image* image, const std::string& sprite, const engine::PicturePtr& picture) {
    if (!image) return;
    image->SetSprite(sprite);
    image->SetPicture(picture);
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
    if (!RemoteImage::IsWebAddress(url)) {
        engine::Log::Warning("GameController: the profile picture address is not a web address; not fetched");
        reply(false, {});
        return;
    }
    auto& running = Downloads();
    std::erase_if(running, [](const auto& r) { return r->isDone; });
    engine::HttpOptions options;
    options.url = url;
    options.timeoutSeconds = RemoteImage::DownloadTimeOut;
    options.maxBytes = RemoteImage::MaxDownloadBytes;
    running.push_back(engine::Http::Send(options, [reply](engine::HttpRequest& r) { reply(r.Succeeded(), r.text); }));
}

}  // namespace

void GameController::LoadFaceBookOrGoogleAvatar(const std::string& avatarUrl,
                                                std::function<void(const std::string&)> onLoaded,
                                                engine::Image* AvarFBPreview) {
    if (avatarUrl.empty()) return;
    const std::string key = Md5Utils::CreateMD5Hash(avatarUrl);
    if (auto found = dictUserProfileAvatars.find(key); found != dictUserProfileAvatars.end()) {
        const auto decoded = Decoded().find(key);
        if (decoded != Decoded().end() && decoded->second) {
            Show(AvarFBPreview, found->second, decoded->second);
            return;
        }
    }
    const std::string path = CachePath(key);
    if (engine::PicturePtr cached = ReadCached(path)) {
        Show(AvarFBPreview, RegisterPicture(key, cached), cached);
        return;
    }
    engine::Handle<engine::Image> preview(AvarFBPreview);
    const auto fetch = pictureFetcher ? pictureFetcher : FetchPicture;
    fetch(avatarUrl, [key, path, preview, onLoaded](bool ok, const std::string& bytes) {
        if (!ok || bytes.empty()) return;  // a failed download caches nothing
        if (bytes.size() > RemoteImage::MaxDownloadBytes) {
            engine::Log::Warning("GameController: the profile picture download is too large; not used");
            return;
        }
        // Only what decodes is cached, so a later start never reads a broken file as the picture.
        const engine::PicturePtr picture = DecodePicture(bytes, "download");
        if (!picture) return;
        engine::Files::CreateDirectories(engine::Files::Join(engine::Application::persistentDataPath(), CacheFolder));
        if (!engine::Files::WriteTextAtomic(path, bytes))
            engine::Log::Warning("GameController: the profile picture could not be cached at " + path);
        const std::string sprite = RegisterPicture(key, picture);
        Show(preview.get(), sprite, picture);
        if (onLoaded) onLoaded(sprite);
    });
}
