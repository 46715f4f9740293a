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

// One advertisement's revenue as the attribution service takes it.
struct AttributionAdRevenue {
    std::string source;
    double revenue = 0.0;
    std::string currency;
    std::string network;
    std::string adUnit;
    std::string placement;
};

struct Attribution {
    static void TrackAdRevenue(const AttributionAdRevenue& record);
    static std::vector<AttributionAdRevenue> RecentAdRevenue();  // oldest first, the latest 100
    static void TrackEvent(std::string_view token, const std::map<std::string, std::string>& partnerParams = {});
    static std::vector<AttributionEvent> Recent();  // oldest first, the latest 100
    static void Clear();
};

}  // namespace engine
