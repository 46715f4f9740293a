#pragma once
// The tournament's leaderboard: the ranked players of `GameSetting::ItemsLeaderB` with their rank,
// score, name and avatar, the player's own row marked, the time left, each rank band's rewards on
// its gift, and the claim of the player's band once the results are final.
#include <map>
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/rows/MemberData.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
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
    engine::Handle<engine::GameObject> content, rowTemplate, BGLoadding;
    std::vector<engine::Handle<ItemLeaderboard>> LstItemLeadbTemp;
    std::map<int, MemberData> memberData;
    engine::TimeSpan timeSpanss;
    bool isCompleteInitItems = false;
    bool click = false;
    engine::Handle<ItemLeaderboard> Me;

    NamePopups GetNamePopup() override { return NamePopups::EventLeaderboard; }
    void Show() override;
    void Hide() override;
    void Play();
    void ShowTut();
    // The label for the time left: hh:mm:ss (hours counting whole days) under a day, else days and the
    // days word; the finish word once play is over.
    static std::string CountdownText(engine::TimeSpan left);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void BuildRows();
    void RequestProfiles();
    void CountDown();
};
