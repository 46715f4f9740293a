#pragma once
// The one mixin behind every game object that has a single reachable instance; no class keeps a
// static handle to itself of its own. The rule: the last copy enabled is the instance ("last
// wins"), until it is disabled or destroyed; a copy that is not the instance changes nothing when
// it goes. Two flags change it, declared public in T:
//   static constexpr bool KeepFirst = true;          // "first wins": while one is set, another does not take over
//   static constexpr bool KeepWhileDisabled = true;  // disabling does not clear the instance, destroying does
// A T that overrides OnEnable, OnDisable or OnDestroy calls the mixin's first, or takes the
// instance itself with TakeInstance() at the step it must (Awake, Show) and gives it up with
// GiveUpInstance() (Hide, OnDestroy). A KeepFirst T whose later copies must not stay removes their
// object when TakeInstance() leaves Current() another copy.
// CreatedOnFirstUse() is the one way a missing instance is made rather than found; it hides a
// missing scene object, so only a manager that callers may need before any scene holds one uses it
// (Singleton<T>, MonoSingleton<T>, and a few named accessors). SingletonPersistent<T> is the
// mixin with the first copy kept across scene loads.
// The accessor keeps the name its class is known by: a function returning Current(), or, where
// the class is known by a field, `static inline const engine::Handle<T>& Name = current_;`.
#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

template <class T, class Base = engine::Behaviour>
class SceneSingleton : public Base {
public:
    using Base::Base;
    static T* Current() { return current_.get(); }

    // The instance, or, when there is none, a T added to a new object of that name (made by
    // `makeHolder` when the object needs more than a name); the new copy is the instance.
    static T* CreatedOnFirstUse(const std::string& objectName) {
        return CreatedOnFirstUse([&objectName] { return engine::GameObject::Create(objectName); });
    }
    template <class MakeHolder>
        requires std::is_invocable_r_v<engine::GameObject*, MakeHolder&>
    static T* CreatedOnFirstUse(MakeHolder&& makeHolder) {
        if (current_) return current_.get();
        engine::GameObject* holder = makeHolder();
        T* made = holder->template AddComponent<T>();
        if (!current_) current_ = engine::Handle<T>(made);
        return current_.get();
    }

    static constexpr bool KeepWhileDisabled = false;
    static constexpr bool KeepFirst = false;

protected:
    void OnEnable() override {
        TakeInstance();
        Base::OnEnable();
    }
    void OnDisable() override {
        Base::OnDisable();
        if (!T::KeepWhileDisabled) GiveUpInstance();
    }
    void OnDestroy() override {
        Base::OnDestroy();
        GiveUpInstance();
    }

    // Takes the instance as enabling does; for a T that must be the instance before it is enabled.
    void TakeInstance() {
        if (!T::KeepFirst || !current_) current_ = engine::Handle<T>(static_cast<T*>(this));
    }

    // Gives the instance up before the copy goes, as disabling does.
    void GiveUpInstance() {
        if (current_.get() == static_cast<T*>(this)) current_.Reset();
    }

    static inline engine::Handle<T> current_;
};
