#include "effects/RemoteImage.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "core/util/MyUtils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/net/Http.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(RemoteImage);

bool RemoteImage::IsWebAddress(const std::string& url) {
    std::string scheme = url.substr(0, std::min<size_t>(url.size(), 8));
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool web = scheme.rfind("https://", 0) == 0 || scheme.rfind("http://", 0) == 0;
    return web && url.find_first_of(" \t\r\n", 0) == std::string::npos;
}

void RemoteImage::Awake() {
    m_Img = engine::Handle<engine::Image>(GetComponent<engine::Image>());
    hasOrigin_ = static_cast<bool>(m_Img);
    if (hasOrigin_) m_OriginSprite = m_Img->sprite();
}

void RemoteImage::LoadImageFromURL(const std::string& url, std::int32_t minSize) {
    // The picture of an earlier request must not stay up while this one loads.
    if (hasOrigin_ && m_Img) {
        m_Img->SetSprite(m_OriginSprite);  // drops the picture too
    }
    if (url.empty()) return;
    m_MinSize = minSize;
    m_URL = url;
    OnDownloadFinish(MyUtils::LoadImageCache(url, MaxPicture));
    const bool active = gameObject() && gameObject()->activeInHierarchy();
    engine::Log::Info(std::string("Active? ") + (active ? "True" : "False"));
    if (active) StartRoutine(StartDownload());
}

void RemoteImage::LoadImageFromCache(const std::string& url) {
    if (url.empty()) return;
    OnDownloadFinish(MyUtils::LoadImageCache(url, MaxPicture));
}

engine::Routine RemoteImage::StartDownload() {
    const std::string url = m_URL;
    auto fail = [&url](const std::string& why) { engine::Log::Warning("Remote image download fail: " + why + " URL: " + url); };
    if (!IsWebAddress(url)) {
        fail("not an http(s) address");
        co_return;
    }
    std::unique_ptr<engine::HttpRequest> request = Request(url);
    co_await engine::WaitUntil([&request] { return request->isDone; });
    std::string error;
    const engine::PicturePtr picture = Received(*request, error);
    request.reset();
    if (!picture) {
        fail(error);
        co_return;
    }
    if (picture->width <= m_MinSize) {
        fail("the picture is " + std::to_string(picture->width) + " pixels wide, not more than " + std::to_string(m_MinSize));
        co_return;
    }
    MyUtils::CacheImage(*picture, url);
    OnDownloadFinish(picture);
}

void RemoteImage::OnDownloadFinish(const engine::PicturePtr& texture) {
    if (!texture) return;
    if (!m_Img) m_Img = engine::Handle<engine::Image>(GetComponent<engine::Image>());
    if (!m_Img) return;
    // Each arrival is a picture of its own; the sprite name stays the placeholder's.
    m_Img->SetPicture(texture);
}

std::unique_ptr<engine::HttpRequest> RemoteImage::Request(const std::string& url) {
    engine::HttpOptions options;
    options.url = url;
    options.timeoutSeconds = DownloadTimeOut;
    options.maxBytes = MaxDownloadBytes;
    return engine::Http::Send(options);
}

engine::PicturePtr RemoteImage::Received(const engine::HttpRequest& request, std::string& error) {
    if (!request.Succeeded()) {
        error = request.error;
        return nullptr;
    }
    return engine::Pictures::Decode(request.text, MaxPicture, error);
}
