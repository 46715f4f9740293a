/*
 * Runs the life of a slot that holds one dish. Configure stores object paths, and Bind turns them
 * into handles once, on whichever comes first of Awake, a tap, a refill or an emptying. A tap goes
 * through OnClickServe, which feeds the double-tap test and then sends a serving request, while
 * the AutoServeStorage event reaches the same request after a short wait. ServerDone returns the
 * slot to empty. isFull, not IDFood, tells whether a dish is there, since some subclasses use 0 as
 * a real dish id.
 */
#include "level/kitchen/StorageBase.h"

#include <nlohmann/json.hpp>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "effects/ItemClickEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "engine/ui/Image.h"
#include "level/kitchen/ConfigFoodBase.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/ItemSpine.h"
#include "level/kitchen/KitchenLevel.h"

REGISTER_COMPONENT(StorageBase);

namespace {
constexpr float WindowSlack = 1e-4f;  // see ItemClickBase: float frame sums
constexpr int Res1RecycleBin = 10;
}  // namespace

void StorageBase::Awake() {
    Bind();
    // The flag pairs one AddListener with one RemoveListener, so OnDestroy does nothing on a slot
    // that never woke.
    if (!listening_) {
        EventDispatcher::Instance().AddListener<EventName::AutoServeStorage>(EVENT_HANDLER(AutoServe));
        listening_ = true;
    }
}

void StorageBase::OnDestroy() {
    if (!listening_) return;
    EventDispatcher::Instance().RemoveListener<EventName::AutoServeStorage>(EVENT_HANDLER(AutoServe));
    listening_ = false;
}

void StorageBase::Bind() {
    // The flag is set before the lookups, so they run once per slot and a path that fails to
    // resolve is not tried again.
    if (bound_) return;
    bound_ = true;
    if (!imgFoodPath_.empty()) imgFood = Require<engine::Image>(imgFoodPath_);
    if (!parentFoodPath_.empty())
        if (engine::GameObject* go = RequireChild(parentFoodPath_)) _parentFood = engine::Handle<engine::Transform>(go->transform());
    if (!uiEffectPath_.empty()) _uiEffect = engine::Handle<engine::GameObject>(RequireChild(uiEffectPath_));
    if (!objFoodPath_.empty()) ObjFood = engine::Handle<engine::GameObject>(RequireChild(objFoodPath_));
    // Without a configured path, the effect comes from the slot's own object, unless the handle
    // was already filled.
    if (!clickEffectPath_.empty()) _clickEffect = Require<ItemClickEffect>(clickEffectPath_);
    else if (!_clickEffect) _clickEffect = engine::Handle<ItemClickEffect>(GetComponent<ItemClickEffect>());
    if (!configFoodPath_.empty()) _configFood = Require<ConfigFoodBase>(configFoodPath_);
    BindOwn();
}

// The first tap only opens a window of `delay` seconds, and a tap after the window opens a new
// one. With delay 0.5 and taps at 10.0, 10.6 and 10.9, the second is 0.6 late and restarts the
// window, and the third, 0.3 after it, throws the dish away.
void StorageBase::CheckRemoveFood(std::function<void()> callBack) {
    const float now = engine::Time::time;
    if (!onClick) {
        onClick = true;
        timeClick = now;
        return;
    }
    if (now - timeClick > delay + WindowSlack) {
        timeClick = now;
        return;
    }
    if (isFull) {
        GameSetting::isItemRecebin = true;
        if (AudioManage::instance) AudioManage::instance->PlaySoundTrash();
        if (GameSetting::IDRestaurant == 1)
            if (ItemClickBase* bin = KitchenLevel::Station(Res1RecycleBin)) {
                // Bind comes first because the bin's handles may not be resolved yet when this
                // slot is tapped.
                bin->Bind();
                if (!bin->itemSpines.empty() && bin->itemSpines[0]) bin->itemSpines[0]->PlayItemClickEffect();
            }
        // The callback runs before ServerDone, so it still finds isFull and IDFood as they were.
        if (callBack) callBack();
        ServerDone();
    }
    onClick = false;
    timeClick = 0.f;
}

void StorageBase::OnClickServe() {
    Bind();
    if (_clickEffect) _clickEffect->OnClick();
    // An empty slot still shows the tap effect but never opens a double-tap window.
    if (!isFull) return;
    // The window is opened before the request, so if serving empties the slot through ServerDone,
    // the cleared onClick stays cleared for the next dish.
    CheckRemoveFood(nullptr);
    RequestServe();
}

void StorageBase::RequestServe() { KitchenLevel::ServeAuto(IDFood, nullptr, nullptr, this); }

void StorageBase::InitFoodStorage(int) { onClick = false; }

void StorageBase::ServerDone() {
    Bind();
    if (engine::Transform* parent = _parentFood.get()) {
        // Counts down because each removal shifts the later children to lower indices.
        if (!isDestroy)
            for (int i = parent->childCount() - 1; i >= 0; --i) engine::DestroyImmediate(parent->GetChild(i)->gameObject());
        // Keeps the dish object itself and hides only its parts, so that it can be shown again for
        // the next dish.
        if (isDisable && parent->childCount() > 0) {
            engine::Transform* first = parent->GetChild(0);
            for (int i = 0; i < first->childCount(); ++i) first->GetChild(i)->gameObject()->SetActive(false);
        }
    }
    isFull = false;
    IDFood = 0;
    if (imgFood) imgFood->gameObject()->SetActive(false);
    onClick = false;
}

void StorageBase::AutoServe() {
    if (!isFull || isDontServe) return;
    if (!gameObject()->activeInHierarchy()) return;  // routines cannot run on a switched-off slot
    StartRoutine(DelayedServe());
}

engine::Routine StorageBase::DelayedServe() {
    co_await engine::Wait(0.5f);
    // Whatever the slot holds now is asked for, even 0 after someone emptied it meanwhile.
    RequestServe();
}

bool StorageBase::Configure(const engine::Json& props, std::string& error) {
    // A key missing from this list or from the subclass's OwnKeys fails the whole configuration,
    // so each new property has to be added both here and where it is read.
    std::vector<std::string_view> known{"isFull", "isDestroy", "isDisable", "_typeStorage", "IDFood", "imgFood",
                                        "_parentFood", "_uiEffect", "_pos", "_scale", "ObjFood", "_clickEffect",
                                        "delay", "isFood", "_configFood", "isDontServe"};
    for (std::string_view k : OwnKeys()) known.push_back(k);
    if (!engine::CheckKnownKeys(props, known, error)) return false;
    if (props.contains("_typeStorage")) {
        const auto& v = props["_typeStorage"];
        static const char* names[] = {"NONE", "STORAGE1", "STORAGE2", "STORAGE3", "STORAGE4", "STORAGE5", "STORAGE6"};
        bool ok = false;
        // The names stand in the order of the TypeStorage values, so the index casts straight to
        // the enum: "STORAGE3" is found at 3.
        for (int i = 0; i < 7 && v.is_string(); ++i)
            if (v.get<std::string>() == names[i]) {
                _typeStorage = static_cast<TypeStorage>(i);
                ok = true;
            }
        if (!ok) {
            error = "_typeStorage must be NONE or STORAGE1 to STORAGE6";
            return false;
        }
    }
    if (props.contains("_pos")) {
        const auto& v = props["_pos"];
        if (!v.is_array() || v.size() < 2 || v.size() > 3 || !v[0].is_number() || !v[1].is_number()) {
            error = "_pos must be [x, y] or [x, y, z]";
            return false;
        }
        _pos = engine::Vec3{v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : 0.f};
    }
    // The chain stops at the first property that fails, leaving the ones before it already
    // written; ConfigureOwn runs last, once the shared properties are read.
    return engine::ReadProp(props, "isFull", isFull, error) &&
           engine::ReadProp(props, "isDestroy", isDestroy, error) &&
           engine::ReadProp(props, "isDisable", isDisable, error) &&
           engine::ReadProp(props, "IDFood", IDFood, error) &&
           engine::ReadProp(props, "imgFood", imgFoodPath_, error) &&
           engine::ReadProp(props, "_parentFood", parentFoodPath_, error) &&
           engine::ReadProp(props, "_uiEffect", uiEffectPath_, error) &&
           engine::ReadProp(props, "_scale", _scale, error) &&
           engine::ReadProp(props, "ObjFood", objFoodPath_, error) &&
           engine::ReadProp(props, "_clickEffect", clickEffectPath_, error) &&
           engine::ReadProp(props, "delay", delay, error) && engine::ReadProp(props, "isFood", isFood, error) &&
           engine::ReadProp(props, "_configFood", configFoodPath_, error) &&
           engine::ReadProp(props, "isDontServe", isDontServe, error) && ConfigureOwn(props, error);
}

bool StorageBase::ConfigureOwn(const engine::Json&, std::string&) { return true; }
