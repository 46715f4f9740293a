#pragma once
// The family of rescue popups offered before a loss (more customers, more time, second chance):
// use an owned rescue booster, buy one for gems, get one free by a rewarded advertisement a few
// times a day, or close, which runs the give-up check and then loses the level. The popup is kept
// for the level and only activated and deactivated.
#include <string>

#include "core/events/SceneSingleton.h"
#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

class RescuePopup : public engine::Behaviour {
public:
    engine::Handle<engine::Image> imgBlack;
    engine::Handle<engine::Text> txtTitle, txtContent, txtCus1, txtCus2, txtWatch, txtQuanity, txtPrice1;
    engine::Handle<engine::GameObject> objQuantity;
    engine::Handle<engine::Button> btnOK, btnBuy1, btnWatch, btnClose;
    engine::Handle<engine::CanvasGroup> canvas_group;

    // Prices, the owned count and which of use, buy and watch are offered.
    void OnSetData();
    // Uses one owned rescue booster.
    void OnClickUseBoostItem();
    void onClickBuy1Button();
    void WatchAds();
    void RewardAds();
    // Close without a rescue: the give-up check, then the loss.
    void Quit();
    // The rescue of a pack already granted: applied 2 s (real time) later, no booster taken.
    void UseBoostFromIap();
    // The player gave up in the keep-playing popup: the level is lost without a further check.
    void GiveUp();

    // The free rescues a day by advertisement and what one gives; 0 when the table lacks the row.
    int AdQuantity() const;
    int AdReward() const;
    bool watchOffered() const;
    // Season-pass points or an event score would be lost by giving up now.
    static bool SomethingAtStake();
    // The food festival runs for `timeSpanFF` more seconds and its last target is not reached yet,
    // so giving up would step its score back.
    static bool FoodFestAtStake(double timeSpanFF);
    // Seconds left of the food festival by "TIME_END_FOODFEST"; 0 when it is unreadable.
    static double FoodFestSecondsLeft();

    double timeSpanFF = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // What sets one rescue apart from the others; the rest of the popup is shared.
    struct Kind {
        BOOST_TYPE booster;
        int* price;              // gems of one rescue booster
        bool* needFlag;          // up while the popup waits for the player's answer
        int adRow;               // row of the free-booster-by-advertisement table
        const char* adCounter;   // preference of the free rescues taken today
        const char* placement;   // advertisement placement and location
        const char* adTag;
        const char* popupName;   // analytics name
        const char* spendSource;
        const char* spendDetail;
    };
    virtual const Kind& kind() const = 0;
    int Price() const { return *kind().price; }
    bool& NeedFlag() const { return *kind().needFlag; }
    virtual void FillLabels() = 0;
    // The rescue of a booster (owned, bought or granted); false when there is no level to resume.
    virtual bool ApplyBoosterRescue() = 0;
    virtual bool ApplyFreeRescue(int reward) = 0;
    // Ends the level as lost after the give-up check found nothing at stake: by default the level
    // ran out of customers or time.
    virtual void LoseLevel();
    // Takes the popup down; the loss path keeps the music off.
    virtual void HidePopup(bool restoreAudio);
    // Gems short of the price.
    virtual void OnGemsShort(int gems);
    // The kitchen after a rescue: burnt food done again, pans' burn windows restarted.
    static void RefreshKitchen();
    void Blocked(const std::string& why) const;

private:
    engine::Routine DelayRewardAds();
    engine::Routine IENextStepQuit();
    engine::Routine IE_UseBoostFromIAP();
    void BindButtons();
    bool bound_ = false;
    bool closing_ = false;
};

// A rescue popup of kind `Popup`: the one open at a time is reachable while it is active.
template <class Popup>
class RescuePopupOf : public SceneSingleton<Popup, RescuePopup> {
protected:
    static Popup* Open() { return SceneSingleton<Popup, RescuePopup>::Current(); }
};
