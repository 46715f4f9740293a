/*
 * Shows a help popup with one page per tab. Configure checks the lists, Awake resolves them and
 * connects the buttons, and OnEnable opens the first page. Tabs, pages and tab listeners are
 * parallel lists, so one index stands for the same tab in all of them. ShowTab switches pages and
 * tab sprites together, and closing goes through Hide to the base popup.
 */
#include "effects/Help.h"

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(Help);


namespace {
// Without an audio manager the popup works silently.
void Play(void (AudioManage::*sound)()) {
    if (AudioManage* audio = AudioManage::instance.get()) (audio->*sound)();
}
}  // namespace

bool Help::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"btnTab", "lstSprtBGbtn", "AllTab", "btnClose", "imgBlack", "Bg"}, error) ||
        !engine::ReadProp(props, "btnTab", tabPaths_, error) || !engine::ReadProp(props, "AllTab", pagePaths_, error) ||
        !engine::ReadProp(props, "lstSprtBGbtn", lstSprtBGbtn, error) ||
        !engine::ReadProp(props, "btnClose", closePath_, error) || !engine::ReadProp(props, "imgBlack", blackPath_, error) ||
        !engine::ReadProp(props, "Bg", bgPath_, error))
        return false;
    // ShowTab uses a page's index to recolour its tab, so the lists must match in length.
    if (tabPaths_.size() != pagePaths_.size()) {
        error = "btnTab and AllTab must list as many tabs as pages";
        return false;
    }
    // SetTabLook reads entries 0 and 1 without a check, so exactly two sprites are required here.
    if (lstSprtBGbtn.size() != 2) {
        error = "lstSprtBGbtn must name the unselected and the selected sprite";
        return false;
    }
    return true;
}

void Help::Awake() {
    for (const std::string& p : tabPaths_) btnTab.emplace_back(RequireChild(p));
    for (const std::string& p : pagePaths_) AllTab.emplace_back(RequireChild(p));
    if (!closePath_.empty()) btnClose = engine::Handle<engine::GameObject>(RequireChild(closePath_));
    if (!blackPath_.empty()) imgBlack = engine::Handle<engine::GameObject>(RequireChild(blackPath_));
    if (!bgPath_.empty()) Bg = engine::Handle<engine::GameObject>(RequireChild(bgPath_));
    auto self = engine::Handle<Help>(this);
    for (size_t i = 0; i < btnTab.size(); ++i) {
        auto* button = btnTab[i] ? btnTab[i]->GetComponent<engine::Button>() : nullptr;
        // A tab without a button still gets an entry, 0, so that later ids stay at the index of
        // their tab when OnDestroy removes them.
        tabListeners_.push_back(button ? button->onClick.AddListener([self, i] {
            if (self) self->ShowTab(static_cast<int>(i));
        })
                                       : 0);
    }
    if (auto* close = btnClose ? btnClose->GetComponent<engine::Button>() : nullptr)
        closeListener_ = close->onClick.AddListener([self] {
            if (self) self->Hide();
        });
}

void Help::OnEnable() {
    GameSetting::CheckScene(gameObject(), imgBlack.get());
    GameSetting::setAlphaBlack(imgBlack.get(), 0);
    ShowTab(0);
    // The scale is set, not multiplied, so reopening does not narrow the background further.
    if (GameSetting::isSceneIPAD && Bg) Bg->transform()->SetLocalScale({0.9f, 1, 1});
}

// With all pages off, the next OnEnable finds the first page inactive, so ShowTab(0) runs through
// instead of returning early.
void Help::OnDisable() { HideAllTab(); }

void Help::OnDestroy() {
    for (size_t i = 0; i < btnTab.size() && i < tabListeners_.size(); ++i)
        if (auto* button = btnTab[i] ? btnTab[i]->GetComponent<engine::Button>() : nullptr)
            button->onClick.RemoveListener(tabListeners_[i]);
    if (auto* close = btnClose ? btnClose->GetComponent<engine::Button>() : nullptr)
        close->onClick.RemoveListener(closeListener_);
    HideAllTab();
}

void Help::SetTabLook(size_t index, bool selected) {
    if (index >= btnTab.size() || !btnTab[index]) return;
    if (auto* image = btnTab[index]->GetComponent<engine::Image>()) image->SetSprite(lstSprtBGbtn[selected ? 1 : 0]);
}

// Walks all pages once, turning off every one but the chosen: with three pages and indextab 1,
// page 0 goes off, page 1 on and page 2 off. The click sounds on every call, including the one
// from OnEnable.
void Help::ShowTab(int indextab) {
    Play(&AudioManage::PlayButtonNormalClick);
    for (size_t i = 0; i < AllTab.size(); ++i) {
        engine::GameObject* page = AllTab[i].get();
        if (static_cast<int>(i) != indextab) {
            SetTabLook(i, false);
            if (page) page->SetActive(false);
            continue;
        }
        // The page already shown: the rest stay as they are.
        if (page && page->activeSelf()) return;
        SetTabLook(i, true);
        if (page) page->SetActive(true);
    }
}

void Help::HideAllTab() {
    for (const auto& page : AllTab)
        if (page) page->SetActive(false);
}

void Help::Hide() {
    Play(&AudioManage::PlayButtonClose);
    PopupBase::Hide();
}
