#pragma once
// Gives a set of labels, or every active label of the scene, one of its fonts.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

class Autofont : public engine::Behaviour {
public:
    Autofont() { receivesFrameCalls_ = false; }
    std::vector<engine::Handle<engine::Text>> listText;
    std::vector<std::string> ltstFont;

    void SetFont(int idfont);
    // The first font when the saved language is Vietnamese, the second otherwise.
    void SetFontALL();

    void Awake() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    std::vector<std::string> listTextPaths_;
};
