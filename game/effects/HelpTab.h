#pragma once
// One page of the help popup: fills the combo bonuses on the combos page and lays its content out
// afresh, scrolled to the top, each time it is shown.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class TextStyle;

class HelpTab : public engine::Behaviour {
public:
    HelpTab() { receivesFrameCalls_ = false; }

    engine::Handle<engine::GameObject> content;
    bool activecontent = false;
    engine::Rect rectGroupPrice{};
    bool isTabCombos = false;
    std::vector<engine::Handle<TextStyle>> TextmeshCoinCombo;  // combos of 3 to 8
    engine::Handle<TextStyle> txtContent;

    void UpdateUI();
    engine::Routine UpdateContent();
    engine::Routine RefreshLayoutGroup(engine::Rect rect);

    void Awake() override;
    void OnEnable() override;
    // "content", "txtContent": paths; "isTabCombos"; "TextmeshCoinCombo": six label paths.
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void RebuildContent();
    std::string contentPath_, txtContentPath_;
    std::vector<std::string> comboPaths_;
};
