#pragma once
// Stand-in for the level-flow popups: names the rescue offer or the result of the level with one
// button. On an offer the button declines it (the level is lost); on a result it goes back to the
// map (or the start-up scene while there is no map).
#include <string>

#include "core/language/KeyValueObj.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class Button;
}  // namespace engine

class LevelResultScreen : public engine::Behaviour {
public:
    // `term` names the message; `params` fill its {[NAME]} placeholders.
    void Show(const std::string& popup, const std::string& term, const I18nParams& params = {});
    void OnButton();
    const std::string& popup() const { return popup_; }

    void Awake() override;
    // Leaving the level with the screen lifts the level's pause, as the result popups do.
    void OnDestroy() override;

private:
    engine::Handle<engine::Text> text_;
    engine::Handle<engine::Button> button_;
    engine::Handle<engine::Text> buttonLabel_;
    std::string popup_;
};
