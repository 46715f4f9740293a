/*
 * Resolves a page's paths on waking and, each time the page is switched on, refreshes its bonus
 * labels and lays its content out in two stages. OnEnable calls UpdateUI at once and starts
 * UpdateContent, which waits a fixed step, rebuilds the layout and starts RefreshLayoutGroup; that
 * waits for the end of the frame, rebuilds again and scrolls. Configure has to come before Awake,
 * which reads the paths it stored.
 */
#include "effects/HelpTab.h"

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "effects/TextStyle.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

REGISTER_COMPONENT(HelpTab);

bool HelpTab::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"content", "txtContent", "isTabCombos", "TextmeshCoinCombo"}, error) ||
        !engine::ReadProp(props, "content", contentPath_, error) ||
        !engine::ReadProp(props, "txtContent", txtContentPath_, error) ||
        !engine::ReadProp(props, "isTabCombos", isTabCombos, error) ||
        !engine::ReadProp(props, "TextmeshCoinCombo", comboPaths_, error))
        return false;
    // UpdateUI pairs the labels with six coin values by position, so a shorter or longer list is
    // refused here. Other pages skip the check because UpdateUI leaves them alone.
    if (isTabCombos && comboPaths_.size() != 6) {
        error = "a combos page needs six combo labels, for combos of 3 to 8";
        return false;
    }
    return true;
}

void HelpTab::Awake() {
    if (!contentPath_.empty()) content = engine::Handle<engine::GameObject>(RequireChild(contentPath_));
    if (!txtContentPath_.empty()) txtContent = engine::Handle<TextStyle>(Require<TextStyle>(txtContentPath_));
    for (const std::string& p : comboPaths_) TextmeshCoinCombo.emplace_back(Require<TextStyle>(p));
}

void HelpTab::OnEnable() {
    UpdateUI();
    StartRoutine(UpdateContent());
}

void HelpTab::UpdateUI() {
    if (!isTabCombos) return;
    const int coins[] = {GameSetting::CoinCombo3, GameSetting::CoinCombo4, GameSetting::CoinCombo5,
                         GameSetting::CoinCombo6, GameSetting::CoinCombo7, GameSetting::CoinCombo8};
    // Label i belongs to a combo of i + 3: the first shows CoinCombo3, and a value of 5 reads
    // "+5".
    for (size_t i = 0; i < TextmeshCoinCombo.size() && i < 6; ++i)
        if (TextmeshCoinCombo[i]) TextmeshCoinCombo[i]->ChangeContent("+" + std::to_string(coins[i]));
}

void HelpTab::RebuildContent() {
    if (auto* rect = content ? content->rectTransform() : nullptr) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

engine::Routine HelpTab::UpdateContent() {
    co_await engine::NextFixedStep();
    if (content) {
        auto* fitter = content->GetComponent<engine::ContentSizeFitter>();
        auto* group = content->GetComponent<engine::VerticalLayoutGroup>();
        if (fitter && group) {
            activecontent = fitter->enabled();
            // Switching both off and on again makes them start afresh before the rebuild. Both end
            // up enabled, whatever state they were in.
            fitter->SetEnabled(false);
            group->SetEnabled(false);
            fitter->SetEnabled(true);
            group->SetEnabled(true);
            RebuildContent();
        }
    }
    StartRoutine(RefreshLayoutGroup(rectGroupPrice));
}

engine::Routine HelpTab::RefreshLayoutGroup(engine::Rect) {
    co_await engine::EndOfFrame();
    RebuildContent();
    if (transform()->childCount() == 0) co_return;
    // The scroll view is looked for on the first child only. It is moved after the rebuild, since
    // a normalized position depends on the content's size; y = 1 is the top.
    if (auto* scroll = transform()->GetChild(0)->gameObject()->GetComponent<engine::ScrollRect>())
        scroll->SetNormalizedPosition({0, 1});
}
