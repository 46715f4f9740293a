#pragma once
// The one mixin behind every game object that has a single reachable instance: the instance of T
// is the one enabled last, until it is disabled or destroyed; enabling another copy hands the
// instance over, and a copy that is not the instance changes nothing when it goes. A T that
// overrides OnEnable, OnDisable or OnDestroy calls the mixin's first, or, when the instance must
// only be taken at a later step of its OnEnable, calls TakeInstance() there. A T may declare, each
// with the reason:
//   static constexpr bool KeepWhileDisabled = true;  // disabling does not clear the instance
//   static constexpr bool KeepFirst = true;          // while one is set, another does not take over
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
