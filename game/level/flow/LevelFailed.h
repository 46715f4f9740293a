#pragma once
// The first screen of a lost level: it takes the heart the loss costs (once per loss), shows the
// level, the goal against what was reached, the broken condition and the level's coins, and offers
// retry (the replay popup), close (back to the map), the upgrades, and at most one rescue: skip the
// level while skip charges remain, else win it by a rewarded advertisement within a daily limit.
#include <string>
#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

class LevelFailed : public PopupBase {
public:
    engine::Handle<engine::Button> btnRetry, btnUpgrade, btnClose, btnCloseRed, btnWinByAds, btnSkip;
    engine::Handle<engine::Text> txtGoal1, txtCurrent, txtCoin, txtLevel, txt_skip_info, txt_skip_count;
    engine::Handle<engine::Image> imgGoal1, imgGoal2, imgBlack;
    engine::Handle<engine::GameObject> objX, objGoal3, icon_noti_upgrade;
    engine::Handle<engine::Image> imgBG;
    // Dish goal, like goal, the three conditions (no trashing, burning, customer leaving), unused,
    // and the mark of a kept condition.
    std::vector<std::string> LstSpirte = {"UIGameplay/icon_dish",      "Gameplay/icon_like",  "UIGameplay/icon_no_recycle",
                                          "UIGameplay/icon_no_burn",   "UIGameplay/icon_no_cus_leave", "",
                                          "Gameplay/icon_check"};
    static constexpr float KeptMarkScale = 0.3f;
    // Where the save-me pack sits while skipping is not offered.
    engine::Handle<engine::Transform> attachHolder;
    engine::Handle<engine::GameObject> attachOffer;
    std::string CurrentLevelLose;
    static inline std::string LastLevelLose;

    // True (skip offered) while skip charges granted by the save-me pack remain.
    bool CheckShowSkipLevel();
    void Retry();
    void BackMap();
    void OnWinByAds();
    void OnSkip();
    void OnUpgrade();
    // Upgrade steps of the current restaurant; 0 where none are suggested.
    static int GetMaxUpgrade();

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;

private:
    void ShowUpgradeButton();
    void CheckWinByAds();
    void ShowGoal();
    void ShowSkipLayout(bool skip);
    engine::Routine AutoShowUpgrade();
    float retryX_ = 0.f;  // Retry's place beside the upgrade button
};
