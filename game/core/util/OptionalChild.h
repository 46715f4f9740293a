#pragma once
// Parts a template may leave out: a missing one reads as an empty handle, and the code that uses it
// does without.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

inline engine::Handle<engine::GameObject> OptionalChild(const engine::Component& owner, std::string_view path) {
    engine::Transform* found = owner.transform()->Find(path);
    return engine::Handle<engine::GameObject>(found ? found->gameObject() : nullptr);
}

template <class T> engine::Handle<T> OptionalChild(const engine::Component& owner, std::string_view path) {
    engine::GameObject* found = OptionalChild(owner, path).get();
    return engine::Handle<T>(found ? found->GetComponent<T>() : nullptr);
}
