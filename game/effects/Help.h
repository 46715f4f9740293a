#pragma once
// The help popup: the game's rules on tabbed pages, one tab button per page.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "core/ui/PopupBase.h"
#include "engine/core/GameObject.h"

class Help : public PopupBase {
public:
    Help() { receivesFrameCalls_ = false; }

    NamePopups namepopup = NamePopups::Help;
    std::vector<engine::Handle<engine::GameObject>> btnTab;
    std::vector<std::string> lstSprtBGbtn;  // 0 unselected, 1 selected
    std::vector<engine::Handle<engine::GameObject>> AllTab;
    engine::Handle<engine::GameObject> btnClose;
    engine::Handle<engine::GameObject> imgBlack;
    engine::Handle<engine::GameObject> Bg;

    NamePopups GetNamePopup() override { return NamePopups::Help; }
    void ShowTab(int indextab);
    void Hide() override;
    void HideAllTab();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // "btnTab", "AllTab": paths in tab order; "lstSprtBGbtn": the unselected and selected sprites;
    // "btnClose", "imgBlack", "Bg": paths.
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void SetTabLook(size_t index, bool selected);
    std::vector<std::string> tabPaths_, pagePaths_;
    std::string closePath_, blackPath_, bgPath_;
    std::vector<int> tabListeners_;
    int closeListener_ = 0;
};
