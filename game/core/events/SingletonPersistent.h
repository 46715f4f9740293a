#pragma once
// Base of managers placed in the start-up scene that outlive every scene change: the first
// instance created is the one instance; later copies remove their own object. It is the scene
// mixin with the first instance kept, disabled or not, taken as soon as it awakes.
#include "core/events/SceneSingleton.h"
#include "engine/core/GameObject.h"

template <class T>
class SingletonPersistent : public SceneSingleton<T> {
public:
    static constexpr bool KeepFirst = true;
    static constexpr bool KeepWhileDisabled = true;

    // The stored instance; never searched for or created, so null until the first one has awoken.
    static T* Instance() { return SceneSingleton<T>::Current(); }
    static bool IsInstanced() { return Instance() != nullptr; }

protected:
    // Derived classes that override this call it first.
    void Awake() override {
        this->TakeInstance();
        if (Instance() != static_cast<T*>(this)) engine::Destroy(this->gameObject());
        // Only a root can survive scene loads; a manager under a parent stays with its scene.
        if (this->gameObject()->isRoot()) engine::MarkPersistent(this->gameObject());
    }
};
