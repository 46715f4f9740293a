#pragma once
// Base of a scene-bound manager with a one-time initialisation: Init() runs once per type in a
// run, at the first Instance() read that finds nothing or the first creation of an instance.
#include <string>
#include <typeinfo>

#include "core/events/TypeName.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (m_Instance) return m_Instance.get();
        m_Instance = engine::Handle<T>(engine::FindObjectOfType<T>());
        if (!m_Instance) {
            engine::Log::Warning("No instance of " + TypeNameOf<T>() + ", a temporary one is created.");
            isTemporaryInstance_ = true;
            engine::GameObject* temp = engine::GameObject::Create("Temp Instance of " + TypeNameOf<T>());
            m_Instance = engine::Handle<T>(temp->AddComponent<T>());
            if (!m_Instance) engine::Log::Error("Problem during the creation of " + TypeNameOf<T>());
        }
        if (!_isInitialized && m_Instance) {
            _isInitialized = true;
            m_Instance->Init();
        }
        return m_Instance.get();
    }

    static bool isTemporaryInstance() { return isTemporaryInstance_; }

    virtual void Init() {}

protected:
    // Derived classes that override this call it first.
    void Awake() override {
        if (!m_Instance) {
            m_Instance = engine::Handle<T>(static_cast<T*>(this));
        } else if (m_Instance.get() != static_cast<T*>(this)) {
            engine::Log::Error("Another instance of " + ReadableTypeName(typeid(*this)) +
                               " is already exist! Destroying self...");
            // Freeing a component inside its own creation step would leave the engine holding a
            // dangling pointer, so the duplicate stands down now and is removed at frame end.
            SetEnabled(false);
            engine::Destroy(this);
            return;
        }
        if (!_isInitialized) {
            _isInitialized = true;
            m_Instance->Init();
        }
    }

    void OnApplicationQuit() override { m_Instance.Reset(); }

private:
    static inline engine::Handle<T> m_Instance;
    static inline bool isTemporaryInstance_ = false;
    static inline bool _isInitialized = false;
};
