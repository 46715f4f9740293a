#pragma once
// The level scene's user-interface manager: it places the running restaurant's kitchen, holds the
// customer pool and the tutorial holder, blocks input, opens the level-flow popups (each built from
// its template on first use and kept), counts the play time and leads back to the map.
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Math.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class CustomerObject;
class GameWin;
class UISurvivalEffect;

class UIGameplayManager : public SceneSingleton<UIGameplayManager> {
public:
    // The manager of the loaded level scene; null outside it.
    static UIGameplayManager* Instance() { return Current(); }

    engine::Handle<engine::GameObject> ObjectTut;
    // The customer pool (list "lstCustomer" of the template).
    std::vector<engine::Handle<CustomerObject>> lstCustomer;
    // Where the kitchen and the served-dish flights are placed (child "Parent", else this object).
    engine::Handle<engine::Transform> parent;
    // The placed kitchen.
    engine::Handle<engine::GameObject> kitchen;
    // Places "Prefab/Restaurant/Restaurant" + id when the template asks for it.
    bool placeKitchen = false;

    // The warning bubble alive now, if any.
    engine::Handle<engine::GameObject> ObjectInit;
    // A warning bubble under `obj` for a second; nothing while an earlier one still shows.
    void initPopUpWarning(int idType, engine::GameObject* obj, const std::string& content, engine::Vec3 endPos);

    void ShowLockClick(bool isActive);
    bool lockClickShown() const { return lockClick_; }

    // The level-flow popups, each built once under the popup layer and kept.
    void onShowNMC();
    void onShowNMT();
    // The second-chance popup for content 4 (no burning), 5 (no recycling) or 6 (no customer
    // leaving); 0 keeps the content it had.
    void onShowChance(int type);
    // A test opener: the content chosen by `Test` (1 no recycling, 2 no burning, 3 no customer leaving).
    void onShowChanceT();
    int Test = 1;
    // A new no-internet notice over the level.
    void OnInitNoInternet();
    // The kitchen's scale: 1 on phones; on tablets 0.75 for restaurants 3 to 5, else 0.8.
    static float ScaleOfRestaurant(int restaurant, bool tablet);
    float _scaleRes = 1.f;
    // The win screen "UI/Gameplay/GameWin"; asked again while it is open, nothing happens.
    void onShowGamewin();
    void onShowLevelFail();
    // The pause popup ("UI/Gameplay/GamePause"), built anew whenever none is alive.
    void onShowGamePause();
    // The quit warning ("UI/Gameplay/WarningPause"), built once and kept.
    void onShowWarningPause();
    // The replay popup after a loss ("UI/Gameplay/GameLose"), built once and kept.
    void onShowGameLose();
    // The heart warning of a replay without a heart ("UI/Gameplay/WarningReply"), built once and kept.
    void onShowWarningLose();
    engine::Handle<engine::GameObject> uiGamePause, warningPause, warningLost;

    // After a loss: offers the missing pre-level booster that would have helped, when the player is
    // online, holds at most 20 gems and an advertisement is ready.
    void CheckCanInitDynamicOfferBoost();
    // Counts the loss and opens the dynamic booster offer for `boostId` when the count allows it.
    void ShowDynamicOffer(int boostId);
    // Set while the dynamic booster offer is open; the level-failed popup clears it as it opens.
    bool is_show_dynamic_offer = false;
    // The survival pack's booster entrance ("UI/Gameplay/UISurvivalEffect"), built on first use and
    // reused; it is shown by its own play call. Null when its template cannot be built.
    UISurvivalEffect* SurvivalEffect();
    // The rating prompt "UI/Gameplay/Rate".
    void onShowRate();
    // The welcome-offer chain on leaving a level; it ends in CheckBackMap when no offer is shown.
    void CheckShowWelcomePack();
    // The third pack of the welcome chain, loaded by the level scene itself.
    void onShowMegaPack();
    // Requests the interstitial that is due, if any, then loads the map.
    void CheckBackMap();
    // Loads the current world's map scene; without one in the build the player stays.
    void Loading();
    // The win screen once it has been built.
    GameWin* winScreen() const;
    // The last popup asked for: "NeedBuyCus", "NeedBuyTime", "UIChance", "GameWin", "LevelFailed".
    const std::string& lastPopup() const { return lastPopup_; }
    int popupsShown() const { return popupsShown_; }

    // The real-time play clock of the level, for the level-end report.
    void StopCountTimePlay() { playClockRunning_ = false; }
    // Restarts the play clock as a level begins; the level's win is still to be recorded.
    void CountTimePlayLevel();
    float playSeconds() const { return playSeconds_; }

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Where the level's popups go: the manager's own "Popups" child, else the canvas's, else the manager.
    engine::Transform* PopupRoot();

private:
    // The popup kept in `field`, built as the registered popup `name` under the popup root on first
    // use, and shown.
    engine::GameObject* ShowKept(engine::Handle<engine::GameObject>& field, const std::string& name);
    void PlaceKitchen();

    engine::Handle<engine::GameObject> _uiGamewin;
    engine::Handle<engine::GameObject> _uiLoseOffer;
    engine::Handle<engine::GameObject> _uiRate;
    engine::Handle<UISurvivalEffect> survival_effect;
    std::string lastPopup_;
    int popupsShown_ = 0;
    bool lockClick_ = false;
    bool playClockRunning_ = false;
    float playSeconds_ = 0.f;
};
