#pragma once
// Lookups of the parts a shop view's template may leave out: a missing part reads as null, and
// the view skips what it would have shown there.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace shopview {

template <class T> engine::Handle<T> Optional(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return engine::Handle<T>(t ? t->gameObject()->GetComponent<T>() : nullptr);
}

inline engine::Handle<engine::GameObject> OptionalObject(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    return engine::Handle<engine::GameObject>(t ? t->gameObject() : nullptr);
}

}  // namespace shopview
