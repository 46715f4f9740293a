#pragma once
// The restaurant-bundle download popup, so far only what a lost connection does to it.
#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class DownloadBundleRestaurant : public SceneSingleton<DownloadBundleRestaurant> {
public:
    // The open download popup; null when none is open.
    static DownloadBundleRestaurant* Instance() { return Current(); }

    // Marks the download as failed, once.
    void CheckDisconnect();
    bool isFailed() const { return failed_; }

private:
    bool failed_ = false;
};
