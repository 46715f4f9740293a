#pragma once
// Swaps the font of its parent's label between the English font and the font of the other
// languages; a top-bar heart counter also changes size, colour and height with it.
#include <any>
#include <array>
#include <string>

#include "core/events/EventName.h"
#include "engine/core/GameObject.h"

class changeFont : public engine::Behaviour {
public:
    changeFont() { receivesFrameCalls_ = false; }
    std::array<std::string, 2> font;  // 0: English, 1: every other language
    bool isHeartTopbar = false;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    bool Configure(const engine::Json& props, std::string& error) override;
    std::unique_ptr<engine::Component> Clone() const override;

    void ApplyFont(bool english);

private:
    void OnChangeLanguage(bool english);
};
