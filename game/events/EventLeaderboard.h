#pragma once
// The tournament's leaderboard: the ranked players of `GameSetting::ItemsLeaderB` with their rank,
// score, name and avatar, the player's own row marked, the time left, each rank band's rewards on
// its gift, and the claim of the player's band once the results are final.
#include <map>
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/rows/DataItemLeaderBoard.h"
#include "core/rows/MemberData.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/input/PointerEvents.h"
#include "engine/platform/DateTime.h"
#include "events/EventRewards.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

class ItemLeaderboard : public engine::Behaviour {
public:
    ItemLeaderboard() { receivesFrameCalls_ = false; }

    int user_id = 0, score = 0, rank = 0, is_claimed = 0;
    engine::Handle<engine::Text> txtRank, Score, txtName;
    engine::Handle<engine::Image> imgStar, imgAvatar, imgFrame;
    engine::Handle<engine::Button> btnGift;
    engine::Handle<engine::GameObject> iconClaimed;
    engine::Handle<engine::Image> imgBackground;
    std::vector<ItemReward> ListReward;
    EventRewards::Pairs ReviewReward, Rewards;

    bool Mine() const;
    void UpdateUI();
    // Claims the player's band once the results are final; otherwise previews the band.
    void ButtonGift();
    void SendUserDataClaim();

    void Awake() override;
    void OnDestroy() override;

private:
    void ShowReviewReward();
    bool claiming_ = false;
};

class EventLeaderboard : public SceneSingleton<EventLeaderboard, PopupBase> {
public:
    // A hidden one is still live, so it keeps the instance until it is destroyed.
    static constexpr bool KeepWhileDisabled = true;
    // The live one, shown or hidden; null once it is destroyed.
    static EventLeaderboard* Instance() { return Current(); }

    engine::Handle<engine::Button> btnClose, btnPlay, btnTut;
    engine::Handle<engine::Text> txtTime;
    engine::Handle<engine::GameObject> content, rowTemplate, BGLoadding, viewport, ParentMeClone, MeTemp;
    // Row backgrounds: [0] another player's, [1] the own row in the list, [2] its pinned copy.
    std::vector<std::string> LstcacheBoder{"Leaderboard/row_bg", "Leaderboard/row_me", "Leaderboard/row_me_pinned"};
    // Avatar frames by frame id - 1.
    std::vector<std::string> LstCacheFrame{"Setting/frame_1", "Setting/frame_2", "Setting/frame_3", "Setting/frame_4",
                                           "Setting/frame_5", "Setting/frame_6", "Setting/frame_7", "Setting/frame_8",
                                           "Setting/frame_9", "Setting/frame_10"};
    std::vector<engine::Handle<ItemLeaderboard>> LstItemLeadbTemp;
    std::map<int, MemberData> memberData;
    engine::TimeSpan timeSpanss;
    bool isCompleteInitItems = false;
    bool click = false;
    engine::Handle<ItemLeaderboard> Me;
    // The own row pinned at the foot of the list while the list row is scrolled out of view.
    engine::Handle<ItemLeaderboard> MeClone;
    bool loadMe = false;

    NamePopups GetNamePopup() override { return NamePopups::EventLeaderboard; }
    void Show() override;
    void Hide() override;
    void Play();
    void ShowTut();
    // The label for the time left: hh:mm:ss (hours counting whole days) under a day, else days and the
    // days word; the finish word once play is over.
    static std::string CountdownText(engine::TimeSpan left);
    // Shows the pinned copy only while the own row lies outside the viewport.
    void SetMask();
    void ChangeInterractableBtnGift(bool interactable);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void BuildRows();
    void RequestProfiles();
    // The pinned own row of a player the list does not hold, from the server's record of them.
    void RequestOwnRow();
    void PinOwnRow(const DataItemLeaderBoard& entry);
    void DrawMember(ItemLeaderboard& row, const MemberData& member);
    void MakeMeClone();
    void CountDown();
};

// Dragging on it hides an open reward preview, as scrolling the list moves the gift away from it.
class CheckDragHideReview : public engine::Behaviour, public engine::IDragHandler {
public:
    CheckDragHideReview() { receivesFrameCalls_ = false; }
    void OnDrag(engine::PointerEventData& e) override;
};
