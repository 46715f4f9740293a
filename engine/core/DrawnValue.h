#pragma once
// Setters of values the window draws from store them through here.
#include <utility>

#include "engine/core/Transform.h"

namespace engine {

// Stores a drawn value, moving the drawing counter only when it really changes.
template <class T, class V>
void SetDrawn(T& field, V&& value) {
    if (field == value) return;
    field = std::forward<V>(value);
    TouchDraw();
}

}  // namespace engine
