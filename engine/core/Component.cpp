/*
 * Keeps each attached component in a list for its concrete type, so type searches can skip the
 * others, and gives behaviours enabling, timed calls and lookups by path. Attach and Detach
 * maintain those lists, with each component remembering its own slot. Routines and invokes are
 * handed to Routines with the behaviour as their owner, while enabling and disabling go through
 * Lifecycle.
 */
#include "engine/core/Component.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Lifecycle.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {
// Returned by reference when there is no owner, so it must outlive the call.
const std::string emptyText;

Routine InvokeOnce(std::function<void()> fn, float delay) {
    co_await Wait(delay);
    if (fn) fn();
}

// Calls stay on the ideal schedule start + delay + k * interval, so they do not drift with frames.
Routine InvokeRepeat(std::function<void()> fn, float delay, float interval, std::string origin) {
    // With a start at 10, delay 1 and interval 0.5, calls fall due at 11, 11.5 and 12; one made
    // late at 11.07 still leaves the next at 11.5.
    double next = Time::timeAsDouble + delay;
    for (;;) {
        co_await WaitUntilTime(next);
        if (fn) Lifecycle::Guard(origin, fn);
        next += interval;
    }
}
}  // namespace

Component::~Component() { Detach(); }

std::vector<std::vector<Component*>>& detail::LiveComponents() {
    static std::vector<std::vector<Component*>> live;
    return live;
}

void Component::Attach(GameObject* owner) {
    owner_ = owner;
    TouchActivity();
    // Already listed: only the owner changes, as Detach removes a single slot and a second entry
    // would stay behind.
    if (liveSlot_ >= 0) return;
    auto& live = detail::LiveComponents();
    const size_t index = static_cast<size_t>(TypeIndex());
    if (index >= live.size()) live.resize(index + 1);
    liveSlot_ = static_cast<int>(live[index].size());
    live[index].push_back(this);
}

void Component::Detach() {
    TouchActivity();
    if (liveSlot_ < 0) return;
    // Reads the stored id, which Attach has learnt: within ~Component, typeid would name the base
    // class and lead to the wrong list.
    auto& list = detail::LiveComponents()[static_cast<size_t>(typeIndex_)];
    // The last entry fills the gap, so order is not kept: [A, B, C] without A becomes [C, B], and
    // C takes slot 0. A component that is itself last is written onto itself, which is why
    // liveSlot_ is reset only at the end.
    Component* last = list.back();
    list[static_cast<size_t>(liveSlot_)] = last;
    last->liveSlot_ = liveSlot_;
    list.pop_back();
    liveSlot_ = -1;
}

int detail::ComponentTypeIndex(const std::type_info& type) {
    static std::unordered_map<std::type_index, int> ids;
    // The size is read before the insertion, so ids run 0, 1, 2; a known type keeps its id.
    auto [it, added] = ids.try_emplace(std::type_index(type), static_cast<int>(ids.size()));
    return it->second;
}

int Component::LearnTypeIndex() const {
    typeIndex_ = detail::ComponentTypeIndex(typeid(*this));
    return typeIndex_;
}

Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }
const std::string& Component::name() const { return owner_ ? owner_->name() : emptyText; }
const std::string& Component::tag() const { return owner_ ? owner_->tag() : emptyText; }
const std::string& Component::TemplateOrigin() const { return owner_ ? owner_->templatePath() : emptyText; }

bool Component::Configure(const Json& props, std::string& error) { return CheckKnownKeys(props, {}, error); }

std::unique_ptr<Component> Component::Clone() const {
    // A type without a registered name cannot be rebuilt, so callers must expect null. Otherwise
    // the copy is made from the template values, not from this component's current state.
    if (typeName_.empty()) return nullptr;
    std::string error;
    static const Json emptyProps = Json::object();
    auto copy = ComponentRegistry::Create(typeName_, templateProps_ ? *templateProps_ : emptyProps, error, templateProps_);
    if (!copy) Log::Error("Cannot clone component '" + typeName_ + "': " + error);
    return copy;
}

void Component::CopyIdentityTo(Component& clone) const {
    clone.typeName_ = typeName_;
    clone.templateProps_ = templateProps_;
}

Behaviour::~Behaviour() { Lifecycle::Unregister(this); }

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    Lifecycle::RefreshGates(this);
    TouchActivity();
    if (RectTransform* rt = gameObject() ? gameObject()->rectTransform() : nullptr) rt->LayoutInputChanged();
    else TouchLayout();
    // Before Awake, on an inactive object or after destruction, the flag has changed but no enable
    // or disable is run from here.
    if (!awoken_ || !gameObject() || !gameObject()->activeInHierarchy() || destroyCalled_) return;
    if (value) Lifecycle::Enable(this);
    else Lifecycle::Disable(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy() && !IsDestroyed();
}

RoutineHandle Behaviour::StartRoutine(Routine routine) { return Routines::Start(this, std::move(routine)); }
void Behaviour::StopRoutine(RoutineHandle handle) { Routines::Stop(handle); }
void Behaviour::StopAllRoutines() { Routines::StopAll(this); }

void Behaviour::Invoke(std::string_view name, std::function<void()> fn, float delay) {
    Routines::Start(this, InvokeOnce(std::move(fn), delay), std::string(name));
}

void Behaviour::InvokeRepeating(std::string_view name, std::function<void()> fn, float delay, float interval) {
    // A zero interval would never move the due time on.
    if (interval <= 0.f) {
        Log::Warning("InvokeRepeating '" + std::string(name) + "' needs a positive interval; called once instead");
        Invoke(name, std::move(fn), delay);
        return;
    }
    // Built now as owned text, because the view passed in may be gone when the routine runs.
    std::string origin = "invoke '" + std::string(name) + "' on '" + this->name() + "'";
    Routines::Start(this, InvokeRepeat(std::move(fn), delay, interval, std::move(origin)), std::string(name));
}

bool Behaviour::IsInvoking(std::string_view name) const {
    std::string n(name);
    return Routines::IsInvoking(this, &n);
}
bool Behaviour::IsInvoking() const { return Routines::IsInvoking(this, nullptr); }
void Behaviour::CancelInvoke(std::string_view name) {
    std::string n(name);
    Routines::StopInvokes(this, &n);
}
void Behaviour::CancelInvoke() { Routines::StopInvokes(this, nullptr); }

GameObject* Behaviour::RequireChild(std::string_view path) {
    // Leading "../" steps climb, so a template can name an object beside this one; "." is itself.
    Transform* t = transform();
    std::string_view rest = path;
    // "../../Panel/Icon" climbs twice and leaves "Panel/Icon". When the parents run out, t is null
    // and ends in the same error as a missing child. The min keeps a bare "..", two characters
    // long, from being cut by three.
    while (t && (rest.starts_with("../") || rest == "..")) {
        t = t->parent();
        rest.remove_prefix(std::min<size_t>(3, rest.size()));
    }
    if (t && rest != ".") t = t->Find(rest);
    if (!t) {
        ReportBindingFailure("Template '" + TemplateOrigin() + "': missing object '" + std::string(path) +
                             "' needed by '" + (typeName().empty() ? name() : typeName()) + "' on '" + name() + "'");
        return nullptr;
    }
    return t->gameObject();
}

void Behaviour::ReportBindingFailure(const std::string& message) {
    bindingFailed_ = true;
    Log::Error(message);
}

}  // namespace engine
