#pragma once
// Base of a scene-bound manager with a one-time initialisation: the first instance awoken is the
// instance, a duplicate component removes itself without ever running (its object stays), and Instance() makes a
// temporary one when the scene has none. Init runs once per class in a run, whichever comes first.
// It is the scene mixin with the first instance kept, disabled or not, taken as soon as it awakes.
#include <string>

#include "core/events/SceneSingleton.h"
#include "core/events/TypeName.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

template <class T>
class MonoSingleton : public SceneSingleton<T> {
public:
    static constexpr bool KeepFirst = true;
    static constexpr bool KeepWhileDisabled = true;

    static T* Instance() {
        auto& stored = SceneSingleton<T>::current_;
        if (stored) return stored.get();
        stored = engine::Handle<T>(engine::FindObjectOfType<T>());
        if (!stored) {
            engine::Log::Warning("No instance of " + TypeNameOf<T>() + ", a temporary one is created.");
            if (!SceneSingleton<T>::CreatedOnFirstUse("Temp Instance of " + TypeNameOf<T>()))
                engine::Log::Error("Problem during the creation of " + TypeNameOf<T>());
            // Set after the creation, whose Awake takes the new one as a placed instance.
            isTemporaryInstance_ = static_cast<bool>(stored);
        }
        InitOnce();
        return stored.get();
    }
    static bool isTemporaryInstance() { return isTemporaryInstance_; }

    virtual void Init() {}

protected:
    // Derived classes that override this call it first and stop when it leaves them unstored.
    void Awake() override {
        this->TakeInstance();
        if (SceneSingleton<T>::Current() != static_cast<T*>(this)) {
            engine::Log::Error("Another instance of " + TypeNameOf<T>() + " is already exist! Destroying self...");
            // Never enabled, and gone at the end of the frame: freeing a component inside its own
            // creation step would pull it from under the engine's hands.
            this->SetEnabled(false);
            engine::Destroy(this);
            return;
        }
        // The temporary one of an earlier scene or engine is not this one.
        isTemporaryInstance_ = false;
        InitOnce();
    }
    // Init stays done: a later instance in the same run is not initialised again.
    void OnApplicationQuit() override { SceneSingleton<T>::current_.Reset(); }

private:
    static void InitOnce() {
        if (_isInitialized || !SceneSingleton<T>::current_) return;
        _isInitialized = true;
        SceneSingleton<T>::current_->Init();
    }

    static inline bool isTemporaryInstance_ = false;
    static inline bool _isInitialized = false;
};
