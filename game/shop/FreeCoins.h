#pragma once
// The free-coins popup of the map's top bar: one rewarded video pays the coins of the free-video
// table's row 5, within that row's daily limit and cool-down.
#include <string>
#include <utility>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "core/ui/PopupBase.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
struct TableFreeBoostAds;

class FreeCoins : public SceneSingleton<FreeCoins, PopupBase> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static constexpr int FreeCoinsRow = 5;
    static FreeCoins* instance() { return Current(); }
    // Row 5 of the free-video table, or null when the table lacks it.
    static const TableFreeBoostAds* Row();

    NamePopups GetNamePopup() override { return NamePopups::FreeCoins; }

    engine::Handle<engine::GameObject> imgBlack, obj;
    engine::Handle<engine::Button> btnWatchAds, btnClose;
    engine::Handle<engine::Text> txtReward, txtContent, txtFree;
    engine::Handle<engine::Image> imgCoin;
    std::vector<std::pair<REWARD_TYPE, int>> RewardsAds;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void WatchAds();
    void OnclickBtnClose();
    void RewardAds();

private:
    engine::Routine AfterVideo();
    engine::Routine HandToBox();
    bool paid_ = false;
};
