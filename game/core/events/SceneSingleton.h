#pragma once
// Mixin of a scene singleton: the instance of T is the one enabled last, until it is disabled or
// destroyed; enabling another copy hands the instance over, and a copy that is not the instance
// changes nothing when it goes. A T that overrides OnEnable, OnDisable or OnDestroy calls the
// mixin's first. A T may declare, each with the reason:
//   static constexpr bool KeepWhileDisabled = true;  // disabling does not clear the instance
//   static constexpr bool KeepFirst = true;          // while one is set, another does not take over
#include "engine/core/Component.h"
#include "engine/core/Object.h"

template <class T, class Base = engine::Behaviour>
class SceneSingleton : public Base {
public:
    static T* Current() { return current_.get(); }

    static constexpr bool KeepWhileDisabled = false;
    static constexpr bool KeepFirst = false;

protected:
    void OnEnable() override {
        if (!T::KeepFirst || !current_) current_ = engine::Handle<T>(static_cast<T*>(this));
        Base::OnEnable();
    }
    void OnDisable() override {
        Base::OnDisable();
        if (!T::KeepWhileDisabled) Release();
    }
    void OnDestroy() override {
        Base::OnDestroy();
        Release();
    }

    static inline engine::Handle<T> current_;

private:
    void Release() {
        if (current_.get() == static_cast<T*>(this)) current_.Reset();
    }
};
