#pragma once
// Shows the picture of a web address on the sprite renderer of its object, downloaded once when
// the component is created; no cache. A failed download keeps the sprite it had.
#include <string>

#include "engine/core/Component.h"
#include "engine/loop/Routine.h"
#include "engine/render/Picture.h"

class RemoteSprite : public engine::Behaviour {
public:
    RemoteSprite() { receivesFrameCalls_ = false; }

    std::string url;

    void Awake() override;
    void StartDownloadAgain();
    engine::Routine StartDownload();
    void OnDownloadFinish(const engine::PicturePtr& texture);

    bool Configure(const engine::Json& props, std::string& error) override;
};
