#pragma once
// The more-cards popup of the decoration missions: cards for a rewarded advertisement, a few times a
// day with a cool-down between them, and a play button back to the map, where levels win cards.
#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
struct TableFreeBoostAds;

class MoreTicket : public SceneSingleton<MoreTicket, PopupBase> {
public:
    static MoreTicket* Instance() { return Current(); }
    static constexpr bool KeepFirst = true;  // the first open one answers

    engine::Handle<engine::GameObject> BG, imgBlack, rewardClone;
    engine::Handle<engine::Button> btnPlay, btnClose, btnAds;
    engine::Handle<engine::Text> txtTitle, txtContent, txtPlay;
    bool isClickBackmap = false;

    NamePopups GetNamePopup() override { return NamePopups::MoreTicket; }
    // The card advertisement is offered below the day's limit once its cool-down has passed.
    void CheckShowButtonAds();
    void WatchAds();
    engine::Routine DelayRewardAds();
    void RewardAds();
    void BackMap();
    void OnClickCloseButton();

    // The row of the free-booster advertisement table that sets the card advertisement.
    static const TableFreeBoostAds* CardRow();
    static constexpr int CardRowId = 8;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Land();
    bool rewarded_ = false;
};
