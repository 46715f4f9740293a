#pragma once
// The in-level booster bar: fast service (booster 4) serves every waiting order, patience (5)
// refills every waiting customer's patience, cupcake (10) refills the one closest to leaving. It
// shows each booster's lock and count, explains a locked one, and sells one that has run out.
#include <array>
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "core/play/ModelBooster.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class CustomerObject;
class HeartTimeLest;
class UIBoostInfo;

class BoostGameplay : public SceneSingleton<BoostGameplay> {
public:
    static BoostGameplay* Instance() { return Current(); }

    engine::Handle<engine::GameObject> objUnlockBoost4, objUnlockBoost5, objUnlockBoost10;
    ModelBooster modelBooster4, modelBooster5, modelBooster10;
    BoosterSprite boosterSprite;
    std::string popupInfoBoost = "UIBoostInfo";
    std::string imgCream = "UI/Gameplay/CreamBoost";
    std::string imgBoost10 = "UI/Gameplay/CupcakeBoost";
    std::string EffectLineBoost = "UI/Gameplay/EffectLineBoost";
    engine::Handle<engine::GameObject> canvas;
    // The three buttons: fast service, patience, cupcake.
    std::array<engine::Handle<engine::Button>, 3> LstItemBoost;
    engine::Handle<engine::Image> imgBG;
    std::array<std::string, 3> sprBgPopup{"Booster/bar_normal", "Booster/bar_hard", "Booster/bar_superhard"};

    engine::Handle<UIBoostInfo> uiBoostInfo;
    std::vector<engine::Handle<CustomerObject>> LstCustomerHasOder;
    std::vector<engine::Handle<HeartTimeLest>> lstTimebar;
    std::vector<engine::Handle<engine::GameObject>> creamImg;
    engine::Handle<HeartTimeLest> shortestTimeBar, scriptHasMinTimeTemp;
    engine::Handle<engine::GameObject> objBoost10;

    void ResetNumBoost();
    void ShowUnlockBoost(int id);
    void CheckUnlockBoost();
    // Each first checks the stock: with none owned nothing is used and the buy popup opens.
    void UsingBoost4();
    void UsingBoost5();
    void UsingBoost10();
    void InitPopupInfoBoost(int i);

    // The translated "unlocks at" hint for a booster unlocking at global level `unlockLevel`.
    static std::string UnlockHintText(int unlockLevel);
    // Whether the patience and cupcake buttons take taps.
    bool boostersTakeTaps() const { return takeTaps_; }

    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    void OnClickBoost5();
    void OnClickBoost10();
    bool Unlocked(int id) const;
    bool ShowLockedHint(int id);
    int Stock(int id) const;
    bool TakeOne(int id);
    void CountFirstUse(bool& flag);
    void SetTapsTaken(bool take);
    std::vector<engine::Handle<HeartTimeLest>> WaitingBars() const;
    engine::GameObject* Canvas() const;
    engine::GameObject* CopyAt(const std::string& path, engine::Transform* at, engine::Transform* parent);
    void Service(CustomerObject* customer);
    engine::Routine GetCusService();
    engine::Routine EnableClickBoost(float time);
    engine::Routine SoundBoostPatience();

    bool takeTaps_ = true;
    bool serviceRunning_ = false;
};
