#pragma once
// Components attach to a GameObject; Behaviours add the life-cycle hooks, routines and invokes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {

class GameObject;
class Transform;
using Json = nlohmann::json;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    const std::string& name() const override;
    const std::string& tag() const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // This component as a T, or null. The cast is worked out once per concrete type and then
    // looked up, so lookups on the frame path cost no dynamic_cast.
    template <class T> T* As();
    template <class T> const T* As() const { return const_cast<Component*>(this)->As<T>(); }

    // The name this component is registered under, empty for unregistered types.
    const std::string& typeName() const { return typeName_; }

    // Applies values from a template; returns false with a reason for an unknown or bad value.
    virtual bool Configure(const Json& props, std::string& error);

    // A copy for Instantiate(object). Engine components copy their state; the default re-creates
    // the registered type from the values of the template it came from.
    virtual std::unique_ptr<Component> Clone() const;

    // The template the owning object came from, for error messages.
    const std::string& TemplateOrigin() const;

protected:
    // Copies the registered identity and template values into a clone.
    void CopyIdentityTo(Component& clone) const;

private:
    friend class GameObject;
    friend struct ComponentRegistry;
    friend void DestroyImmediate(Object* object);
    // Gives the component its object and enters it in the list of live components of its type;
    // Detach leaves that list before the component dies.
    void Attach(GameObject* owner);
    void Detach();
    // Read on every component lookup, so the common case stays inline.
    int TypeIndex() const { return typeIndex_ >= 0 ? typeIndex_ : LearnTypeIndex(); }
    int LearnTypeIndex() const;
    GameObject* owner_ = nullptr;
    std::string typeName_;
    std::shared_ptr<const Json> templateProps_;
    mutable int typeIndex_ = -1;  // dense id of the concrete type, learnt on the first lookup
    int liveSlot_ = -1;           // place in the live list of its type while attached
};

namespace detail {
// A dense id per concrete component type, handed out on first sight.
int ComponentTypeIndex(const std::type_info& type);

// Per target type: the pointer offset from a Component to its T part, per concrete type id.
template <class T> struct ComponentCasts {
    static constexpr int32_t Unknown = INT32_MIN;
    static constexpr int32_t NoMatch = INT32_MIN + 1;
    static inline std::vector<int32_t> offsets;
};

// The attached components of each concrete type, by type id.
std::vector<std::vector<Component*>>& LiveComponents();

// The concrete type ids whose components are Ts, learnt as types show up.
template <class T> const std::vector<int>& MatchingTypes();

// False when no live component is a T, so a scene-wide search for one can be skipped.
template <class T> bool AnyLive();

// How many live, undestroyed components are a T, counted up to 2; `only` is set to the first.
// One match lets a scene-wide search check that match alone instead of walking every object.
template <class T> int CountLive(Component*& only);
}  // namespace detail

template <class T> T* Component::As() {
    if constexpr (std::is_base_of_v<T, Component>) {
        return this;
    } else {
        using Casts = detail::ComponentCasts<T>;
        const size_t index = static_cast<size_t>(TypeIndex());
        auto& offsets = Casts::offsets;
        if (index >= offsets.size()) offsets.resize(index + 1, Casts::Unknown);
        int32_t offset = offsets[index];
        if (offset == Casts::Unknown) {
            T* cast = dynamic_cast<T*>(this);
            offset = cast ? static_cast<int32_t>(reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(this))
                          : Casts::NoMatch;
            offsets[index] = offset;
        }
        if (offset == Casts::NoMatch) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(this) + offset);
    }
}

// Per target type: the concrete type ids whose components are Ts, and the ids not yet told apart
// because no component of theirs was whole when asked. Searches then visit only the matching ids.
template <class T> struct ComponentMatches {
    static inline std::vector<int> matching;
    static inline std::vector<int> pending;
    static inline size_t seen = 0;
};

template <class T> const std::vector<int>& detail::MatchingTypes() {
    using M = ComponentMatches<T>;
    using Casts = ComponentCasts<T>;
    const auto& live = LiveComponents();
    for (; M::seen < live.size(); ++M::seen) M::pending.push_back(static_cast<int>(M::seen));
    for (size_t i = 0; i < M::pending.size();) {
        const size_t index = static_cast<size_t>(M::pending[i]);
        int verdict = 0;
        const int32_t offset = index < Casts::offsets.size() ? Casts::offsets[index] : Casts::Unknown;
        if (offset == Casts::NoMatch) verdict = -1;
        else if (offset != Casts::Unknown) verdict = 1;
        else
            // Learnt from a member that is whole: a dying one may already have lost its derived part.
            for (Component* c : live[index])
                if (!c->IsDestroyed()) {
                    verdict = c->As<T>() ? 1 : -1;
                    break;
                }
        if (verdict == 0) {
            ++i;
            continue;
        }
        if (verdict > 0) M::matching.push_back(static_cast<int>(index));
        M::pending[i] = M::pending.back();
        M::pending.pop_back();
    }
    return M::matching;
}

template <class T> bool detail::AnyLive() {
    if constexpr (std::is_base_of_v<T, Component>) {
        return true;
    } else {
        const auto& live = LiveComponents();
        for (int index : MatchingTypes<T>())
            for (Component* c : live[static_cast<size_t>(index)])
                if (!c->IsDestroyed()) return true;
        return false;
    }
}

template <class T> int detail::CountLive(Component*& only) {
    const auto& live = LiveComponents();
    int found = 0;
    for (int index : MatchingTypes<T>())
        for (Component* c : live[static_cast<size_t>(index)]) {
            if (c->IsDestroyed()) continue;
            if (++found > 1) return found;
            only = c;
        }
    return found;
}

class Behaviour : public Component {
public:
    Behaviour() = default;
    ~Behaviour() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

    // Routines run on this behaviour and stop when its object is deactivated or it is destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Named delayed calls on scaled time, as the classic engine API has them.
    void Invoke(std::string_view name, std::function<void()> fn, float delay);
    void InvokeRepeating(std::string_view name, std::function<void()> fn, float delay, float interval);
    bool IsInvoking(std::string_view name) const;
    bool IsInvoking() const;
    void CancelInvoke(std::string_view name);
    void CancelInvoke();

    // Looks up an object by a template path for a field binding ("a/b" below, "." itself, leading
    // "../" climbing); logs the template and path when it is missing.
    GameObject* RequireChild(std::string_view path);
    template <class T> T* Require(std::string_view path);
    template <class T> std::vector<Handle<T>> RequireAll(const std::vector<std::string>& paths);

    // Logs a failed field binding once and remembers it, so the behaviour can stand down.
    void ReportBindingFailure(const std::string& message);
    bool bindingFailed() const { return bindingFailed_; }

    bool hasAwoken() const { return awoken_; }
    bool hasStarted() const { return started_; }

protected:
    // Engine components that need no per-frame calls clear this in their constructor.
    bool receivesFrameCalls_ = true;

private:
    friend class GameObject;
    friend struct Lifecycle;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;
    bool destroyCalled_ = false;
    bool bindingFailed_ = false;
    int frameSlots_[3] = {-1, -1, -1};  // place in the Update, LateUpdate and FixedUpdate lists
};

}  // namespace engine
