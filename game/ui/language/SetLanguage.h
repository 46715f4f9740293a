#pragma once
// A language button of the language popup: a tap makes its language current, remembers it and
// tells the labels and fonts, and reopens the map in it.
#include <string>

#include "engine/core/GameObject.h"

class SetLanguage : public engine::Behaviour {
public:
    SetLanguage() { receivesFrameCalls_ = false; }
    std::string _Language;  // the localisation package's name, e.g. "English"
    int ID = 0;             // the button's index in the popup

    void ApplyLanguage(int ID);

    void Awake() override;
    bool Configure(const engine::Json& props, std::string& error) override;
    std::unique_ptr<engine::Component> Clone() const override;

private:
    static void ReloadMap();
};
