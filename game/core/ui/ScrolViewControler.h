#pragma once
// Keeps a scroll view from scrolling while two or more fingers touch the screen (a pinch).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

class ScrolViewControler : public engine::Behaviour {
public:
    engine::Handle<engine::ScrollRect> scrollRect;

    void Awake() override;
    void FixedUpdate() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::string scrollRectPath_;
};
