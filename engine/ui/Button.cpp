/*
 * Raises onClick for clicks of button 0 while the widget is active and interactable, leaving
 * property reading and copying to Selectable.
 */
#include "engine/ui/Button.h"

#include <nlohmann/json.hpp>

#include "engine/core/Registry.h"

namespace engine {

REGISTER_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

bool Button::Configure(const Json& props, std::string& error) {
    // The key check runs first, so an unlisted key fails before ConfigureSelectable runs.
    return CheckKnownKeys(props, {"interactable", "transition", "targetGraphic", "normalColor", "highlightedColor", "pressedColor", "disabledColor"}, error) &&
           ConfigureSelectable(props, error);
}

std::unique_ptr<Component> Button::Clone() const {
    auto b = std::make_unique<Button>();
    // Nothing here copies onClick listeners.
    CopySelectableTo(*b);
    return b;
}

}  // namespace engine
