#pragma once
// The analytics services as the start-up scene leaves them: the typed-parameter service started and
// ready, the text service initialised; and the events recorded so far, by name.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/loop/HeadlessDriver.h"

namespace testsupport {

void StartAnalytics(engine::HeadlessDriver& driver);
// The parameters of every recorded event of that name, oldest first.
std::vector<nlohmann::json> AnalyticsEvents(const std::string& name);

}  // namespace testsupport
