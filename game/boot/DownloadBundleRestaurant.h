#pragma once
// The restaurant-bundle download popup, so far only what a lost connection does to it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class DownloadBundleRestaurant : public engine::Behaviour {
public:
    // The open download popup; null when none is open.
    static DownloadBundleRestaurant* Instance() { return instance_.get(); }

    // Marks the download as failed, once.
    void CheckDisconnect();
    bool isFailed() const { return failed_; }

protected:
    void Awake() override { instance_ = engine::Handle<DownloadBundleRestaurant>(this); }

private:
    static inline engine::Handle<DownloadBundleRestaurant> instance_;
    bool failed_ = false;
};
