#pragma once
// The shop, gift, social and ads tutorials: their step scripts, and the places of the feature
// screens they point at.
#include "tutorial/MoreTutorialBase.h"
#include "tutorial/PosTarget.h"

namespace engine {
class GameObject;
}

namespace FeatureTutorials {

FeatureScript TutorialShop();
FeatureScript TutorialSocial();
FeatureScript TutorialAskHeartSocial();
FeatureScript TutorialDailyTask();
FeatureScript TutorialNewCoin();
FeatureScript TutorialDailyWeeklyGift();
FeatureScript TutorialWatchAds();

// The object at a place of the shop, the chat, the daily tasks, the watch-ads popup or the map's
// coin exchange; null when the place is not one of theirs or its screen is closed.
engine::GameObject* TargetObject(PosTarget place);

}  // namespace FeatureTutorials
