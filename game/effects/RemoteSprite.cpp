#include "effects/RemoteSprite.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "effects/RemoteImage.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/net/Http.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"

REGISTER_COMPONENT(RemoteSprite);

bool RemoteSprite::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"url"}, error) && engine::ReadProp(props, "url", url, error);
}

void RemoteSprite::Awake() { StartDownloadAgain(); }

void RemoteSprite::StartDownloadAgain() {
    if (url.empty()) return;
    StartRoutine(StartDownload());
}

// The address is a setting of the scene, but it is held to the same limits as any other download.
engine::Routine RemoteSprite::StartDownload() {
    const std::string address = url;
    auto fail = [&address](const std::string& why) {
        engine::Log::Warning("Remote sprite download fail: " + why + " URL: " + address);
    };
    if (!RemoteImage::IsWebAddress(address)) {
        fail("not an http(s) address");
        co_return;
    }
    std::unique_ptr<engine::HttpRequest> request = RemoteImage::Request(address);
    co_await engine::WaitUntil([&request] { return request->isDone; });
    std::string error;
    const engine::PicturePtr picture = RemoteImage::Received(*request, error);
    if (!picture) {
        fail(error);
        co_return;
    }
    OnDownloadFinish(picture);
}

void RemoteSprite::OnDownloadFinish(const engine::PicturePtr& texture) {
    if (!texture) return;
    if (auto* sr = GetComponent<engine::SpriteRenderer>()) sr->picture = texture;
}
