#pragma once
// Shows a picture from a web address on the interface image of its object: the cached copy at
// once, then a fresh download, which refreshes the cache. The image's own sprite is the placeholder
// that comes back with every new request.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/loop/Routine.h"
#include "engine/render/Picture.h"

namespace engine {
class Image;
class HttpRequest;
}

class RemoteImage : public engine::Behaviour {
public:
    RemoteImage() { receivesFrameCalls_ = false; }

    engine::Handle<engine::Image> m_Img;
    std::string m_OriginSprite;
    std::string m_URL;
    std::int32_t m_MinSize = 10;

    // What a download may be: larger replies and pictures are refused before they cost memory.
    static constexpr std::uint64_t MaxDownloadBytes = 4ull << 20;
    static constexpr engine::PictureLimits MaxPicture{2048, 2048};
    static constexpr float DownloadTimeOut = 30.f;

    void Awake() override;
    void LoadImageFromURL(const std::string& url, std::int32_t minSize);
    void LoadImageFromCache(const std::string& url);
    engine::Routine StartDownload();
    void OnDownloadFinish(const engine::PicturePtr& texture);

    // Only http and https addresses are fetched: never a file or another scheme on this machine.
    static bool IsWebAddress(const std::string& url);
    // A picture download held to the limits above.
    static std::unique_ptr<engine::HttpRequest> Request(const std::string& url);
    // The finished download's picture; null, with `error` saying why, for a failed download or a
    // reply that is not a picture within the limits.
    static engine::PicturePtr Received(const engine::HttpRequest& request, std::string& error);

private:
    bool hasOrigin_ = false;  // an image was there at creation, so its sprite is the placeholder
};
