/*
 * Forwards interface log events to SocialNetwork through a hook set at static initialisation;
 * events before SocialNetwork is initialised are dropped.
 */
#include "core/constants/GameConstanHooks.h"
#include "online/SocialNetwork.h"

namespace {

void LogToSocialNetwork(const std::string& eventName, int data) {
    if (!SocialNetwork::isInitialized) return;
    SocialNetwork::LogAppEvent(eventName, 1.f, {{eventName, std::to_string(data)}});
}

const bool installed = (gameSupportUIHooks.LogEvent = &LogToSocialNetwork, true);

}  // namespace
