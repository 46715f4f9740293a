#include "shop/MaxController.h"

#include <map>
#include <string>

#include "engine/services/Analytics.h"

MaxController* MaxController::Instance() {
    static MaxController instance;
    return &instance;
}

void MaxController::ShowInterstitial(std::string_view placement) {
    engine::Analytics::LogEvent("show_interstitial", std::map<std::string, std::string>{{"placement", std::string(placement)}});
}
