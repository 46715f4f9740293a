#pragma once
// The decoration missions popup: lists up to three unbuilt missions of the current phase as cards
// whose do-it flies a card to the mission and opens the option picker on its item, offers the ad
// mission when one mission of the phase is left, and shows the big-mission bar with its claim.
#include <any>
#include <string>
#include <utility>
#include <vector>

#include "core/events/EventName.h"
#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "core/rows/MisionData.h"
#include "core/ui/PopupBase.h"
#include "engine/loop/Routine.h"
#include "engine/tween/Tween.h"
#include "upgrades/DecorateDocuments.h"

namespace engine {
class Image;
class Text;
class GameObject;
class Transform;
class VerticalLayoutGroup;
}  // namespace engine

class itemmission;

class MissionController : public SceneSingleton<MissionController, PopupBase> {
public:
    static constexpr bool KeepFirst = true;
    static MissionController* Instance() { return Current(); }

    // The open set's mission progress, shared by the items and the picker; outlives the popup.
    static inline std::vector<ProcessMission> processMissions;
    // Raised by a big-mission credit since the bar was last refreshed.
    static inline std::vector<std::string> UserinteractMission;
    // Raised by a claim, emptied by the reward box when it closes.
    static inline std::vector<std::string> UserClaimMSB;

    std::vector<MisionData> Missions;
    std::vector<engine::Handle<itemmission>> lstItemmissionClone;
    std::vector<ProcessMission> allMissionComplete;
    std::vector<MisionData> allMissionCurrentPhase;
    std::vector<MisionData> MissionCurrentPhaseNotComplate;
    bool showItemAds = false;
    bool FlyingCard = false;
    bool isClick = false;
    std::vector<std::pair<int, int>> RewardsAds, Rewards, ReviewReward;
    int indexCurrentMSB = -1;
    std::string strUserInteract;
    const std::string strUserBuild = "CaculatorMSB ";
    static constexpr float CardSpacing = 20.f;

    engine::Handle<engine::GameObject> imgBlack, Viewport, cardTemplate, flyingCard, itemWatchAds, btnWatchAds,
        txtRestaurantCompleted, btnRewardMSB, imgLight;
    engine::Handle<engine::GameObject> btnToDo, btnInbox, btnContact, btnUpdateVersion;
    std::vector<engine::Handle<engine::GameObject>> lstBtnTabInbox;
    std::vector<std::string> lstSpritab;  // the open tab's picture, then the closed one's
    engine::Handle<engine::Text> txtUpdateVersion;
    int _tabIndex = 0;
    engine::Handle<engine::Text> txtProcessMSB;
    engine::Handle<engine::Image> imgBarMSB, imgWatchAds;
    engine::Tween tweenBar, rotionlight;

    NamePopups GetNamePopup() override { return NamePopups::MissionNew; }
    void Hide() override;

    void CheckProgress();
    void CaculatorMission();
    static bool EveryMissionBuilt();
    void InitnextItemMission(const MisionData& row);
    void EventHide();
    void UpdateUIMSB();
    void ClaimMSB();
    void ClickBtnWatch();
    void WatchAds();
    void RewardAds();
    void UpdateUIbtn();
    void SetTab(int index);
    void ClickToDo();
    void ClickInbox();
    void clickBtnContact();
    void SetActivebtnUpdate();
    void OpenStorePage();
    // The body of the feedback mail: room for the player's words, then what support needs to know.
    static std::string FeedbackBody();
    // Whether a reward box is open: claims and ad taps wait for it.
    static bool RewardBoxOpen();

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ParseJsonToObjectMissions();
    int DailyAdsLimit() const;
    void SetSpacing();
    static std::vector<std::pair<REWARD_TYPE, int>> AsRewards(const std::vector<std::pair<int, int>>& parts);
    engine::Routine FillBox();
    engine::Routine FillAdsBox();
    engine::Routine FillPreview();
    engine::Routine RewardAtEndOfFrame();
};

// One mission card of the missions popup.
class itemmission : public engine::Behaviour {
public:
    int ID = 0;
    int bundlepack = 1;
    int card = 0;
    engine::Handle<engine::Text> txtHeader, txtNumberCard;
    engine::Handle<engine::Image> imgIcon;
    engine::Handle<engine::GameObject> imgCard, btnDoit;
    std::string nameIcon;
    std::string SpriteAtlas;

    void Fill(const MisionData& row, int set);
    void ClickDoit();

    void Awake() override;

private:
    void Fly();
    void Slide();
    void OpenPicker();
};
