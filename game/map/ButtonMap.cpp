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

namespace {

bool ReplaceFirst(std::string& text, std::string_view what, const std::string& with) {
    const size_t at = text.find(what);
    if (at == std::string::npos) return false;
    text.replace(at, what.size(), with);
    return true;
}

std::string Padded(long value, bool pad) { return (pad ? "0" : "") + std::to_string(value); }

}  // namespace

std::string ButtonMap::GetTimeStringUIMap(int seconds) {
    if (seconds > 89999) return GetTimeStringUIMap("%ddd %hhh", seconds);
    if (seconds < 1) return "";
    return GetTimeStringUIMap("%hh:%mm:%ss", seconds);
}

std::string ButtonMap::GetTimeStringUIMap(std::string format, int seconds) {
    const long days = seconds / 86400;
    long hours = seconds / 3600, minutes = seconds / 60, secs = seconds, millis = static_cast<long>(seconds) * 1000;
    if (ReplaceFirst(format, "%dd", std::to_string(days)) || ReplaceFirst(format, "%d", std::to_string(days))) hours %= 24;
    if (ReplaceFirst(format, "%hh", Padded(hours, hours <= 9 && days < 1)) || ReplaceFirst(format, "%h", std::to_string(hours)))
        minutes %= 60;
    if (ReplaceFirst(format, "%mm", Padded(minutes, minutes <= 9)) || ReplaceFirst(format, "%m", std::to_string(minutes)))
        secs %= 60;
    if (ReplaceFirst(format, "%ss", Padded(secs, secs <= 9)) || ReplaceFirst(format, "%s", std::to_string(secs)))
        millis %= 1000;
    if (format.find("ms") != std::string::npos) ReplaceFirst(format, "%ms", std::to_string(millis));
    return format;
}

// The daily tasks' notice rule comes with the daily tasks; the notice stays hidden until then.
void ButtonMap::CheckShowNoticeDailyTask() {
    if (objNoticeDailyTask) objNoticeDailyTask->SetActive(false);
}
