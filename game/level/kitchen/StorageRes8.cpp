/*
 * Handles a pizza plate with two kinds of tap. OnClickServe serves the dish as in the base, while
 * CookPizza lays a dough on an empty plate, moves a topped pizza to an oven, or throws it away on
 * a quick second tap. The ResetIsClick event links the plates: a tap on one cancels a pending
 * double tap on the others.
 */
#include "level/kitchen/StorageRes8.h"

#include <tuple>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingStations.h"
#include "core/ui/AudioManage.h"
#include "engine/core/Registry.h"
#include "engine/loop/Time.h"
#include "level/kitchen/ClockRes8.h"
#include "level/kitchen/ConfigFoodBase.h"
#include "level/kitchen/ConfigFoodRes8.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/KitchenLevel.h"
#include "level/kitchen/StorageRes.h"

REGISTER_COMPONENT(StorageRes8);

namespace {
constexpr int PlainDough = 12;  // the composer's value for a dish with nothing on it
constexpr int SauceStation = 7;
constexpr float WindowSlack = 1e-4f;  // float frame sums, as for every double tap
}  // namespace

void StorageRes8::OnEnable() {
    // OnEnable can run many times, but the listener is added once and kept until OnDestroy, so a
    // switched-off plate still has its window reset.
    if (listeningReset_) return;
    EventDispatcher::Instance().AddListener<EventName::ResetIsClick>(EVENT_HANDLER(ResetClick));
    listeningReset_ = true;
}

void StorageRes8::OnDestroy() {
    if (listeningReset_)
        EventDispatcher::Instance().RemoveListener<EventName::ResetIsClick>(EVENT_HANDLER(ResetClick));
    listeningReset_ = false;
    StorageBase::OnDestroy();
}

void StorageRes8::InitFoodStorage(int ID) {
    Bind();
    onClick = false;
    IDFood = ID;
    // Id 0 is a real dish here, the bare dough, so an empty plate is known by isFull alone.
    if (ID == 0) CreateDish("Pizza", PlainDough);
    else if (ID == 18) CreateDish("MeatFood", 18);
    else if ((ID >= 2 && ID <= 17) || (ID >= 19 && ID <= 22)) Compose(StorageRes::IdFoodValue(ID));
    Feedback();
}

void StorageRes8::OnClickServe() {
    StorageBase::OnClickServe();
    EventDispatcher::Instance().Dispatch<EventName::ResetIsClick>(gameObject());
}

void StorageRes8::ResetClick(engine::GameObject* sender) {
    // The plate that sent the event keeps its own window; otherwise its first tap would cancel
    // itself.
    if (sender != gameObject()) onClick = false;
}

void StorageRes8::CookPizza() {
    Bind();
    if (AudioManage::instance) AudioManage::instance->PlayGetPlate();
    // A plain dough needs its sauce first; it is never moved or thrown away from here.
    if (_configFood.WasSet() && _configFood && _configFood->_idFood == PlainDough) {
        if (isFull)
            EventDispatcher::Instance().Dispatch<EventName::SetHandError>(HandErrorRequest{SauceStation, false, 0});
        return;
    }
    // The double-tap test is repeated here because a single tap goes on to the oven or lays a
    // dough, while a throw-away has to stop.
    const float now = engine::Time::time;
    if (!onClick) {
        onClick = true;
        timeClick = now;
        EventDispatcher::Instance().Dispatch<EventName::ResetIsClick>(gameObject());
    } else if (now - timeClick > delay + WindowSlack) {
        timeClick = now;
    } else {
        if (isFull) {
            GameSetting::isItemRecebin = true;
            if (AudioManage::instance) AudioManage::instance->PlaySoundTrash();
            ServerDone();
        }
        onClick = false;
        timeClick = 0.f;
        // Without this return the plate just emptied would get a fresh dough from the same tap.
        return;
    }
    if (isFull) {
        CheckPanPizza();
        return;
    }
    // InitFoodStorage clears onClick, so the tap that lays the dough does not count as the first
    // of a double tap. It leaves isFull to the caller, hence the assignment below.
    InitFoodStorage(0);
    EventDispatcher::Instance().Dispatch<EventName::DestroyHandError>(6);
    isFull = true;
}

void StorageRes8::CheckPanPizza() {
    if (AudioManage::instance) AudioManage::instance->PlayGetPlate();
    const int ovens = GameSettingStations::Res_Item2_Up.get();
    // The upgrade level is also the number of ovens tried, at stations 1 up to that level; any
    // other level moves nothing.
    if (ovens < 1 || ovens > 3) return;
    for (int i = 1; i <= ovens; ++i) {
        ItemClickBase* oven = KitchenLevel::Station(i);
        if (!oven) continue;
        oven->Bind();
        auto* clock = dynamic_cast<ClockRes8*>(oven->_clock.get());
        // Passes over ovens with another clock type or with isNull set; if none is left, the pizza
        // stays on the plate.
        if (!clock || clock->isNull) continue;
        clock->gameObject()->SetActive(true);
        // Copies the composer's value, not the food id, so no conversion is needed, and does so
        // before ServerDone empties the plate.
        if (clock->ConfigFood && _configFood) clock->ConfigFood->SetFood(_configFood->_idFood);
        ServerDone();
        return;
    }
}
