#pragma once
// The older daily bonus: a panel of seven day slots, carried by the template that holds it, that
// takes the reward of the one day its template names, once with OK or twice after a video. It
// shares the calendar's table, day and claim stamp, so a day is paid once whichever screen takes it.
#include <array>
#include <string>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class ScrollRect;
class Text;
}  // namespace engine

class DailyBonus : public SceneSingleton<DailyBonus> {
public:
    static constexpr int Days = 7;
    // The enabled panel.
    static DailyBonus* Instance() { return Current(); }

    int CurDay = 1;
    bool collect = false;  // a claim's flights are running; the shop holding the panel stays open meanwhile
    bool Close_ = false;
    bool Claimed = false;

    std::array<engine::Handle<engine::Image>, Days> LstIcon, lstReward, ListBg, LstImg;
    std::array<engine::Handle<engine::Text>, Days> LstTxtReward, listoday;
    std::array<engine::Handle<engine::GameObject>, Days> LstToday, LstBtn;
    std::string SprCoins = "UI2020/icon_coin", SprGems = "UI2020/icon_gem";
    std::string imgLightYellow = "DailyBonus/light_yellow", imgLightViolet = "DailyBonus/light_violet";
    std::string iconX2 = "DailyBonus/slot_taken";
    engine::Handle<engine::GameObject> DailyGroup, groupReward, groupCoin, groupGem, imgBlack;
    engine::Handle<engine::Text> coinNum, gemNum;
    engine::Handle<engine::Button> btnOK, btnClaimX2;
    engine::Handle<engine::ScrollRect> scroll;
    engine::Handle<engine::GameObject> listView;

    void Claim();
    void ShowDaily();
    void ShowReward();
    void showVideoX2();
    void ShowRewardX2();
    void Close();
    void CloseX2();
    void HideDailyBonus();
    void hideCoinGem();
    void RewardsDay();
    void SetText();

    // Whether this panel has paid its day (or the day was already taken today).
    bool Paid() const { return paid_; }

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ClaimEvent();
    engine::Routine ClaimFlights(int coins, int gems);
    engine::Routine TakeAfterVideo();
    engine::Routine CloseX2Later();
    void Take(int factor);
    // Pays `factor` times the day's coins and gems, once per day across both daily screens.
    bool Grant(int factor, const char* changeType);
    void Fly(const char* effect, const engine::Handle<engine::GameObject>& target, int d);
    int Coins() const;
    int Gems() const;
    bool paid_ = false;
    bool listening_ = false;
};
