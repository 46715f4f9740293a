#pragma once
// The social-network service.
// Stand-in: only whether it is initialised and its app events, which it keeps in memory.
#include <map>
#include <string>
#include <vector>

struct SocialNetworkAppEvent {
    std::string name;
    float valueToSum = 0.f;
    std::map<std::string, std::string> parameters;
};

struct SocialNetwork {
    static inline bool isInitialized = false;
    static void LogAppEvent(const std::string& name, float valueToSum, std::map<std::string, std::string> parameters);
    static const std::vector<SocialNetworkAppEvent>& appEvents();
};
