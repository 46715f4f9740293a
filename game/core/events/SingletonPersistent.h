#pragma once
// Base of managers placed in the start-up scene that outlive every scene change: the first
// instance created is the one instance; later copies remove their own object.
#include "engine/core/GameObject.h"

template <class T>
class SingletonPersistent : public engine::Behaviour {
public:
    // The stored instance; never searched for or created, so null until the first one has awoken.
    static T* Instance() { return instance_.get(); }
    static bool IsInstanced() { return static_cast<bool>(instance_); }

protected:
    // Derived classes that override this call it first.
    void Awake() override {
        if (!instance_) {
            instance_ = engine::Handle<T>(static_cast<T*>(this));
        } else if (instance_.get() != static_cast<T*>(this)) {
            engine::Destroy(gameObject());
        }
        // Only a root can survive scene loads; a manager under a parent stays with its scene.
        if (gameObject()->isRoot()) engine::MarkPersistent(gameObject());
    }

private:
    static inline engine::Handle<T> instance_;
};
