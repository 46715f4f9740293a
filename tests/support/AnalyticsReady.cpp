/*
 * Waits out the background start-up of analytics, then lets tests read recorded events back as
 * parsed JSON.
 */
#include "support/AnalyticsReady.h"

#include "data/tracking/ByteBrewTracking.h"
#include "data/tracking/MyFirebase.h"
#include "engine/services/Analytics.h"
#include "engine/services/AnalyticsPlatform.h"

#include <gtest/gtest.h>

namespace testsupport {

void StartAnalytics(engine::HeadlessDriver& driver) {
    MyFirebase* firebase = MyFirebase::getInstance();
    // The workers finish before the two frames run, so results they leave for the main loop can be
    // taken up before readiness is checked.
    engine::AnalyticsPlatform::WaitForWorkers();
    driver.Frame();
    driver.Frame();
    if (!firebase || !firebase->firebaseInitialized()) ADD_FAILURE() << "the analytics service did not become ready";
    ByteBrewTracking::initialized = true;
}

std::vector<nlohmann::json> AnalyticsEvents(const std::string& name) {
    std::vector<nlohmann::json> out;
    for (const auto& e : engine::Analytics::Recent())
        if (e.name == name) out.push_back(nlohmann::json::parse(e.params));
    return out;
}

}  // namespace testsupport
