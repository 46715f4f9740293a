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
// Variants over it: SingletonPersistent<T> (first wins, survives scene loads), Singleton<T> and
// MonoSingleton<T> (the named "created on first use" variants: Instance() finds or creates one,
// only for callers that run before any scene could hold it).
// The accessor keeps the name its class is known by: a function returning Current(), or, where
// the class is known by a field, `static inline const engine::Handle<T>& Name = current_;`.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

template <class T, class Base = engine::Behaviour>
class SceneSingleton : public Base {
public:
    using Base::Base;
    static T* Current() { return current_.get(); }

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
