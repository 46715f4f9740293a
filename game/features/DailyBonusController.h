#pragma once
// The seven-day login calendar: once a calendar day the player claims the day's reward and the next
// claim takes the following day; day 7 opens the reward box and starts over, a missed day starts
// over at day 1.
#include <string>
#include <utility>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// One day of the calendar.
class ItemDailyBonus : public engine::Behaviour {
public:
    int id = 1;  // 1..7, from the template
    int ValueReward = 0;
    bool isCoin = false, isGem = false, isHeart = false, isBoostInf = false;

    engine::Handle<engine::Image> imgBg, imgCheck, imgReward;
    engine::Handle<engine::Text> txtDay, txtReward;
    engine::Handle<engine::GameObject> objToday, objNomalDay, objLight;

    void SetUINormal();
    void SetUIClaimed();
    void SetUIToday();
    void SetTypeReward(bool runAnim);
    // The reward label: minutes of unlimited hearts as "30m", a timed booster's seconds as "1m30".
    static std::string RewardLabel(int kind, int amount);

    void Awake() override;
    bool Configure(const engine::Json& props, std::string& error) override;

private:
    void Bind();
    bool bound_ = false;
};

class DailyBonusController : public SceneSingleton<DailyBonusController, PopupBase> {
public:
    static constexpr bool KeepWhileDisabled = true;
    static constexpr int Days = 7;
    static constexpr int priority = 2;
    // The live one, shown or hidden; null once it is destroyed.
    static DailyBonusController* Instance() { return Current(); }

    NamePopups GetNamePopup() override { return NamePopups::DailyBonus; }
    int GetPriority() override { return priority; }

    // Calendar days from the last claim to now on the server-stable clock; 0 without a readable claim
    // and when the clock reads earlier than the claim.
    static int CheckTimeLogin();
    // The day the next claim takes, 1..7; a stored day outside that range starts over at 1.
    static int NextDay();
    // A day was claimed on today's calendar day (server-stable clock), on either daily screen.
    static bool ClaimedToday();
    // Stamps a claim now; the map opens the calendar again on the next calendar day.
    static void StampClaim();

    void OnclickBtnClaim();
    void OnclickBtnClose();
    void Close();
    void ReShowPopupOther();
    void ShowAttachOffer();

    std::vector<engine::Handle<ItemDailyBonus>> itemDailyBonus;
    int idToday = 1;
    std::vector<std::pair<REWARD_TYPE, int>> Rewards;
    engine::Handle<engine::GameObject> imgBlack, main, attachHolder, attachOffer;
    engine::Handle<engine::Button> btnClaim, btnClose;

    bool claimed() const { return claimed_; }
    // Claimed, with nothing left to show: only the close button leads on (a day without rewards).
    bool waitsForClose() const { return claimed_ && !closing_ && !finishing_; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Routine FinishDay(int coins, int gems, int minutes, int booster);
    bool claimed_ = false;
    bool closing_ = false;
    bool finishing_ = false;
};
