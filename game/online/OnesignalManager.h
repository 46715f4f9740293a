#pragma once
// The push-notification wrapper, a persistent manager of the start-up scene: starts the service once
// with the application id from the settings, keeps the identifiers the service gives the device and
// puts tags on the player.
#include <string>

#include "core/events/SingletonPersistent.h"

namespace engine {
struct PushSubscription;
}

class OnesignalManager : public SingletonPersistent<OnesignalManager> {
public:
    // Settings key of the service's application id.
    static constexpr const char* AppIdSetting = "push_app_id";

    bool doInit = false;

    static void SendTag(const std::string& tag, const std::string& tagValue);
    // Tags the player as a likely buyer once past level 24 of the current world.
    static void CheckUserIAP();
    static void OnSubscriptionChanged(const engine::PushSubscription& current);

    void Start() override;
    void OnDestroy() override;
};
