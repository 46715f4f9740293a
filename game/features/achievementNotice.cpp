#include "features/achievementNotice.h"

#include "core/events/EventDispatcher.h"
#include "engine/core/Registry.h"
#include "map/UIMapHandle.h"

REGISTER_COMPONENT(achievementNotice);

void achievementNotice::OnEnable() {
    Showing = true;
    EventDispatcher::Instance().Dispatch<EventName::ShowAchievementNotice>();
}

void achievementNotice::OnDisable() {
    Showing = false;
    if (UIMapHandle* map = UIMapHandle::Instance()) map->isShowAchie = false;
}
