#pragma once
// The advertising service wrapper: asks the service for full-screen advertisements by placement.
// The local service stand-in records each request in analytics and shows nothing.
#include <string_view>

class MaxController {
public:
    static MaxController* Instance();

    // Reports the request ("show_interstitial" with the placement) before asking the service.
    void ShowInterstitial(std::string_view placement);
};
