#pragma once
// The more-games panel: one entry per app of the cross-promotion list, each opening its store page.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "shop/AppItem.h"

class MorgameManage : public engine::Behaviour {
public:
    engine::Handle<engine::Image> imgBlack;
    // The template of one entry; it carries an AppItem.
    std::string MorgameItem;
    engine::Handle<engine::Transform> LstItem;
    engine::Handle<AppItem> AppInfo;

    void ShowMoreGame();
    void HideMoregame();

    void Awake() override;
    void OnEnable() override;
    // Template values: "imgBlack" and "LstItem" (paths) and "MorgameItem" (a template path).
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void FillList();

    std::string imgBlackPath_, listPath_;
    bool bound_ = false;
};
