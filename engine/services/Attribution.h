#pragma once
// Stand-in for the install-attribution service: each event (its six-character token and partner
// parameters) is logged and kept in memory, so tests can see what was sent.
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AttributionEvent {
    std::string token;
    std::map<std::string, std::string> partnerParams;
};

struct Attribution {
    static void TrackEvent(std::string_view token, const std::map<std::string, std::string>& partnerParams = {});
    static std::vector<AttributionEvent> Recent();  // oldest first, the latest 100
    static void Clear();
};

}  // namespace engine
