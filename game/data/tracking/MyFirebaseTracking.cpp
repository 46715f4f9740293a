#include "data/tracking/MyFirebaseTracking.h"

#include <map>
#include <string>

#include "core/state/GameSetting.h"
#include "data/store/DataLoginUtils.h"
#include "engine/services/Analytics.h"

namespace {

void TrackResource(std::string_view eventName, std::string_view sourceKey, std::string_view sourceType,
                   std::string_view sourceId, std::string_view resource, int value) {
    engine::Analytics::LogEvent(eventName, std::map<std::string, std::string>{
                                               { "Level", std::to_string(GameSetting::Num_Levels) },
                                               { "Restaurant", std::to_string(GameSetting::IDRestaurant) },
                                               { "User_id", std::to_string(DataLoginUtils::SyncUserId()) },
                                               { std::string(sourceKey), std::string(sourceType) },
                                               { "source_id", std::string(sourceId) },
                                               { "resource", std::string(resource) },
                                               { "value", std::to_string(value) } });
}

}  // namespace

void MyFirebaseTracking::TrackEarnSource(std::string_view sourceType, std::string_view sourceId,
                                         std::string_view resource, int value, int /*level*/) {
    TrackResource("earn_resource", "source_type", sourceType, sourceId, resource, value);
}

void MyFirebaseTracking::TrackSpentSource(std::string_view sourceType, std::string_view sourceId,
                                          std::string_view resource, int value, int /*level*/) {
    TrackResource("spent_resource", "source", sourceType, sourceId, resource, value);
}

void MyFirebaseTracking::TrackTutorial(int step, std::string_view stepName, int tutorialType) {
    engine::Analytics::LogEvent("tutorial", std::map<std::string, std::string>{
                                                { "Level", std::to_string(GameSetting::Num_Levels) },
                                                { "Restaurant", std::to_string(GameSetting::IDRestaurant) },
                                                { "User_id", std::to_string(DataLoginUtils::SyncUserId()) },
                                                { "step_id", std::to_string(step) },
                                                { "step_name", std::string(stepName) },
                                                { "tutorial_type", std::to_string(tutorialType) } });
}
