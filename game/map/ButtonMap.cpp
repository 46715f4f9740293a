#include "map/ButtonMap.h"

#include <utility>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "data/store/DataUtils.h"
#include "data/stores/DailyTaskNotice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(ButtonMap);

namespace {

// A daily task's score changes below the map, in the stores; the loaded bar re-checks its badge.
const bool registered = (DailyTaskNotice::OnScoreChanged =
                             [] {
                                 if (ButtonMap* buttons = ButtonMap::Instance()) buttons->CheckShowNoticeDailyTask();
                             },
                         true);

// Which event each of the map's buttons sends; a template leaves out the buttons its map lacks.
constexpr std::pair<const char*, EventName> Buttons[] = {
    {"BtnSetting", EventName::ClickBtnSetting}, {"BtnShop", EventName::ClickBtnShop},
    {"BtnWorld", EventName::ClickBtnMap},       {"BtnMail", EventName::ClickBtnMail},
    {"BtnSpin", EventName::ClickBtnSpin},       {"BtnBackpack", EventName::ClickBtnBackpack},
    {"BtnSocial", EventName::clickBtnSocial},   {"BtnStarterKit", EventName::ClickBtnStarterKit},
    {"BtnNextWorld", EventName::clickBtnNextWorld}, {"BtnPreviousWorld", EventName::clickBtnPreviousWorld},
};

}  // namespace

void ButtonMap::Awake() {
    for (auto [path, event] : Buttons) {
        engine::Transform* t = transform()->Find(path);
        auto* button = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        button->onClick.AddListener([event] {
            isClick = true;
            EventDispatcher::Instance().Dispatch(event);
            isClick = false;
        });
    }
    if (engine::Transform* t = transform()->Find("BtnBackpack")) btnMenu = engine::Handle<engine::GameObject>(t->gameObject());
    if (engine::Transform* t = transform()->Find("BtnBackpack/Badge"))
        objNoticeAchievement = engine::Handle<engine::GameObject>(t->gameObject());
    if (engine::Transform* t = transform()->Find("BtnBackpack/Notice"))
        objNoticeDailyTask = engine::Handle<engine::GameObject>(t->gameObject());
    Showing = true;
}

void ButtonMap::SetNumAchievement(bool active) {
    if (objNoticeAchievement) objNoticeAchievement->SetActive(active);
}

// The daily tasks' notice rule comes with the daily tasks; the notice stays hidden until then.
void ButtonMap::CheckShowNoticeDailyTask() {
    if (objNoticeDailyTask) objNoticeDailyTask->SetActive(false);
}
