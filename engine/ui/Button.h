#pragma once
// A clickable widget: raises onClick when pressed and released over it while interactable.
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;

    bool Configure(const Json& props, std::string& error) override;
    std::unique_ptr<Component> Clone() const override;
};

}  // namespace engine
