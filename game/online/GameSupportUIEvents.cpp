/*
 * Forwards support UI events to the social network's event log, dropping those that come before it
 * is initialised; a static object installs itself as the implementation during static
 * initialisation.
 */
#include "core/constants/GameConstanOps.h"
#include "core/util/Required.h"
#include "online/SocialNetwork.h"

namespace {

struct LogToSocialNetwork final : GameSupportUIOps {
    void LogEvent(const std::string& eventName, int data) override;
};

void LogToSocialNetwork::LogEvent(const std::string& eventName, int data) {
    if (!SocialNetwork::isInitialized) return;
    // The event name is also the parameter's key, with `data` as its text.
    SocialNetwork::LogAppEvent(eventName, 1.f, {{eventName, std::to_string(data)}});
}

LogToSocialNetwork socialNetwork;
const bool installed = (Required<GameSupportUIOps>::Install(&socialNetwork), true);

}  // namespace
