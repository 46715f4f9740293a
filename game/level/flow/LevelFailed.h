#pragma once
// The first screen of a lost level: it takes the heart the loss costs (once per loss), shows the
// level, the goal against what was reached, the broken condition and the level's coins, and offers
// retry (the replay popup), close (back to the map), the upgrades, and at most one rescue: skip the
// level while skip charges remain, else win it by a rewarded advertisement within a daily limit.
#include <string>
#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/core/Math.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace engine

class LevelFailed : public PopupBase {
public:
    engine::Handle<engine::Button> btnRetry, btnUpgrade, btnClose, btnCloseRed, btnWinByAds, btnSkip;
    engine::Handle<engine::Text> txtGoal1, txtCurrent, txtCoin, txtLevel, txt_skip_info, txt_skip_count;
    engine::Handle<engine::Text> txtCondition;  // the level's rule, beside its picture
    engine::Handle<engine::Image> imgGoal1, imgGoal2, imgBlack;
    engine::Handle<engine::GameObject> objX, objGoal3, icon_noti_upgrade;
    engine::Handle<engine::Image> imgBG, imgHeader;
    engine::Handle<engine::SkeletonGraphic> AnimMC;  // the character, optional
    // Dish goal, like goal, the three conditions (no trashing, burning, customer leaving), unused,
    // and the mark of a kept condition.
    std::vector<std::string> LstSpirte = {"UIGameplay/icon_dish",      "Gameplay/icon_like",  "UIGameplay/icon_no_recycle",
                                          "UIGameplay/icon_no_burn",   "UIGameplay/icon_no_cus_leave", "",
                                          "Gameplay/icon_check"};
    static constexpr float KeptMarkScale = 0.3f;
    // Holds the timed offer card while skipping is offered, else the save-me pack.
    engine::Handle<engine::Transform> attachHolder;
    engine::Handle<engine::GameObject> attachOffer;
    bool hasAttachOffer = false;  // the timed offer card is attached

    // The two layouts: raised with a rescue button (skip or win by video), lowered without.
    engine::Handle<engine::RectTransform> rect_level_name, rect_target, rect_group_button;
    std::vector<engine::Handle<engine::RectTransform>> list_button_rect;
    engine::Handle<engine::HorizontalLayoutGroup> horizon_gr;
    engine::Vec2 button_size_small{200, 75}, button_size_big{237, 86};
    engine::Vec2 target_size_long{480, 170}, target_size_short{445, 170};
    engine::Vec2 target_pos_high{0, 65}, target_pos_low{0, 20};
    engine::Vec2 level_pos_high{0, 185}, level_pos_low{0, 165};
    engine::Vec2 button_pos_high{0, -90}, button_pos_low{0, -160};
    // Where the holder sits for each of its widgets: the card takes less room than the strip.
    engine::Vec2 attach_pos_offer{0, 0}, attach_size_offer{560, 300}, attach_pos_pack{0, 0}, attach_size_pack{1000, 130};
    float attach_scale_offer = 1.f;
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
    // Replaces the timed offer card with the one the offer rules choose now, if any.
    void ShowAttachOffer();
    void setTriggerUpgrade(bool enable);

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowUpgradeButton();
    void CheckWinByAds();
    void ShowGoal();
    void TurnOnSkipLevel();
    void TurnOffSkipLevel();
    void TurnOnWinAds();
    void TurnOffWinAds();
    void RaisedLayout();
    void LoweredLayout();
    void PlaceLayout(engine::Vec2 levelAt, engine::Vec2 targetAt, float targetScale, engine::Vec2 targetSize, engine::Vec2 buttonsAt);
    void SizeButtons(engine::Vec2 size, float spacing);
    void PlaceHolder(engine::Vec2 pos, engine::Vec2 size, float scale);
    void WhenPurchaseAttachOffer();
    void StopListeningOffer();
    engine::Routine AutoShowUpgrade();
    engine::Routine WinAfterVideo();
    bool listeningOffer_ = false;
    engine::Vec2 retryAloneSize_{271.f, 81.6f};  // Retry's size with no upgrade button beside it
};
