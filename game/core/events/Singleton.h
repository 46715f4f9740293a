#pragma once
// Base of managers found in the current scene or created on first use; after the application
// began to quit, Instance() is null so late callers do not resurrect a manager. It is the scene
// mixin with the first instance kept, disabled or not, and a find-or-create accessor.
#include <mutex>
#include <string>

#include "core/events/SceneSingleton.h"
#include "core/events/TypeName.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"

template <class T>
class Singleton : public SceneSingleton<T> {
public:
    static constexpr bool KeepFirst = true;
    static constexpr bool KeepWhileDisabled = true;

    static T* Instance() {
        // The quit of this engine, not of an earlier one: a fresh engine finds its managers again.
        if (engine::Application::isQuitting()) {
            engine::Log::Warning("[Singleton] Instance '" + TypeNameOf<T>() + "' already destroyed. Returning null.");
            return nullptr;
        }
        // Recursive, because a creation step that reads Instance() must not dead-lock.
        std::lock_guard<std::recursive_mutex> lock(m_Lock);
        auto& stored = SceneSingleton<T>::current_;
        if (!stored) stored = engine::Handle<T>(engine::FindObjectOfType<T>());
        if (!stored) engine::MarkPersistent(SceneSingleton<T>::CreatedOnFirstUse(TypeNameOf<T>() + " (Singleton)")->gameObject());
        return stored.get();
    }

private:
    static inline std::recursive_mutex m_Lock;
};
