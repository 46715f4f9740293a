#pragma once
// The driver of one running level: it starts the level after the goal intro, creates customers on
// a 0.1 s loop, counts the level clock in tenths of a second, serves dishes to the least patient
// customer who wants them, runs the in-level booster effects and decides the end of the level.
// Exactly one exists while the level scene is loaded; the rest of the level reaches it by Instance().
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/loop/Routine.h"
#include "level/play/SSP_Level_Type.h"

namespace engine {
class GameObject;
class Transform;
class SkeletonAnimation;
}  // namespace engine

class BarClick;
class CustomerObject;
class ItemClickBase;
class StorageBase;

class GameManage : public SceneSingleton<GameManage> {
public:
    // The running driver, or null outside the level scene.
    static GameManage* Instance() { return Current(); }

    // ---- run state ----
    int IndexCustomerWait = 0;
    int CountCoinsTip = 0;  // nothing raises it; the end checks wait while it is not 0
    engine::Handle<engine::GameObject> LstCustomer;
    int CountCusTus = 0;
    int CountCusInit = 0;
    bool _endGame = false;
    int Cus_Index = 0;
    std::vector<engine::Handle<ItemClickBase>> LstItemClick;
    std::vector<engine::Handle<ItemClickBase>> LstItemClickHelpingHand;
    std::vector<engine::Handle<StorageBase>> lstStorage;
    std::vector<engine::Handle<BarClick>> lstBar;
    std::vector<engine::Handle<engine::GameObject>> LstUpgradeEffect;
    int CusNum_Level = 0;
    int totalCusLevel = 0;
    std::vector<engine::Handle<BarClick>> _currentList;
    std::vector<engine::Handle<engine::SkeletonAnimation>> cookingAnim;
    std::string strUserInteract;
    int MaxObjCus = 10;
    int _countNeedMorCus = 0, _countNeedMoreTimes = 0, _countBoostChance = 0;
    bool checkSeved = false;

    // The creation clock and the level clock run in whole tenths of a second, so ten ticks make
    // exactly one second whatever the float rounding of 0.1 would do.
    int timeTenths = 0;          // tenths since the last creation
    int timeCreateCusTenths = 0; // tenths the next creation waits for; 0 before the first
    int countSeconds = 0;        // tenths toward the next second of a timed level
    float time() const { return static_cast<float>(timeTenths) / 10.f; }
    float _timeCreateCus() const { return static_cast<float>(timeCreateCusTenths) / 10.f; }

    // ---- process-wide ----
    static inline std::string UserinteractWinlose;  // name of the last result routine
    static inline std::string InteractFirstPlay;    // "SetKeyPlayFirstLevel" during a first play
    static inline std::vector<int> lstCusleave;
    static inline std::map<int, std::vector<int>> dicFoodServed;
    static inline int quantityCusleave = 0;
    static inline int countCusLevave = 0;
    static inline int userBoostNMC = 0;
    static inline int countUserNMC = 0;
    static inline int totalCusInit = 0;
    static inline int totalCusServe = 0;
    // How the last level ended: 0 still running, 1 won, 2 lost. Read by the result stand-in and
    // the autoplayer's report.
    static inline int LevelOutcome = 0;

    // ---- start of a level ----
    void StartGameplay();
    void LoadGame();
    void CountTime();
    void RefreshGP();
    void ResetData();
    void LoadItem();

    // ---- the repeating checks ----
    void CheckInitCus();
    void pauseCookingAnim();
    void CountDownTimer();
    bool CheckTimesInitCus() const;
    int CheckTypeLevel() const;
    void SetCusnumTopbar();
    void CheckCloseCus();
    void ConditionBurn();
    void PauseAnimCupWater();
    void UnPauseAnimCupWater();
    // Seconds from the server-stable now to a "yyyy/MM/dd HH:mm:ss" time, cut toward zero; -1 when
    // the text is empty or unreadable.
    static int GetTimeCountDown(const std::string& text);

    // ---- customer creation ----
    void CreateCustomer();
    void CreateCusUsingBoost();
    void CreateCustomerTus2(int index, int indexTouch);

    // ---- serving ----
    // Every dish reaches a customer here. Stations and slots use the automatic form with flight
    // and combo: ServeCustomer(id, from, done, slot, true, true, true, nullptr).
    void ServeCustomer(int IDFood, engine::Transform* posItemtf, std::function<void()> callback,
                       StorageBase* itemStorage, bool isCreateFoodEffect, bool isCombo, bool isAutoServe,
                       CustomerObject* CusWhenNoAuto);
    // The seats sorted in place by patience left, least first; empty seats keep their places.
    std::vector<engine::Handle<BarClick>>& GetListBar();
    void CalcProduct(CustomerObject* cusInBar, int id);
    void CreatFoodEffect(int IDFood, engine::Vec3 startPos, CustomerObject* cusInBar, int idProduct);
    void CheckServeFoodUsingBoost();

    // ---- boosters ----
    // The start banners of boosters 1, 3 and 26 at (0, -300) under the canvas, shown after `time`
    // and gone BoostEffectSeconds after that.
    static constexpr float BoostEffectSeconds = 2.f;
    void InitEffectBoost1();
    void InitEffectBoost3(float time);
    void InitEffectBoost26(float time);
    void EffectBoost12();
    // The level resumes after a rescue; with isCreateCus a customer comes at once.
    void UsingBoost(bool isCreateCus);

    // ---- end of the level ----
    void EndgameLevelTime();
    void CheckEndGame();
    void OnCheckInitBoostNM();
    void InitNeedBuyTimer();
    void InitGameLose(int typelost);
    void InitGameWin();
    void SkipLevel();
    void StopCountTimes();
    void TestButton(int ID);

    // ---- season-pass bookkeeping ----
    void CheckFirlPlayLevel();
    void SetKeyPlayFirstLevel();
    void CheckSecondPlay();
    void ResultWinFirst();
    void ResultWinSecond();
    void ResultLoseFirst();
    void ResultLoseSecond();
    void ResultLoseDefault();
    void PlusPointBonus();
    void PlusNonBonusPoint();
    std::pair<bool, int> CheckLevelPoint();
    SSP_Level_Type GetTyleLevelSSP();
    bool CheckResultX3();
    int GetPointX3SSP();
    int GetPointNonX3SSP();
    // World, "_", level and stage (4 for an extra level), e.g. "1_120".
    static std::string LevelStageKey();

    // ---- engine hooks ----
    bool Configure(const engine::Json& props, std::string& error) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine IntroRoutine();
    engine::Routine SetupRoutine();
    engine::Routine EndGame(float times);
    engine::Routine startAnimGameWin();
    engine::Routine OnShowChancePopup(int levelType);
    engine::Routine OnShowGameLost(int typelost);
    engine::Routine DelayFoodEffect(engine::Handle<CustomerObject> cusObj, int IDFood, int price, bool isAutoService);
    engine::Routine WaitServeFood();
    engine::Routine runEffectBoost12();
    engine::Routine EffectAfter(engine::Handle<engine::GameObject> effect, float time);

    void BindSceneLists();
    void BindKitchenLists();
    bool CheckCondition();
    void BreakCondition(int condition, int kind);
    int NextOrderNumber();
    CustomerObject* TakeFreeCustomer();
    void ServeAutomatic(int IDFood, engine::Transform* posItemtf, const std::function<void()>& callback,
                        StorageBase* itemStorage, bool isCreateFoodEffect, bool isCombo);
    void ServeDirect(int IDFood, StorageBase* itemStorage, CustomerObject* customer);
    int FindFreeSlot(CustomerObject* customer, int IDFood) const;
    int PriceOf(int IDFood) const;
    void FlyDish(int IDFood, engine::Vec3 from, CustomerObject* customer, int slot);
    engine::Vec3 DishImagePosition(CustomerObject* customer, int slot) const;
    void MarkBoostUse(bool& mark);
    void SwitchOffExpiredBoosters();
    void ShowBoostEffect(const std::string& name, float time);
    void TrackCusInit() const;

    bool listeningAutoServe_ = false;
    bool endGamePending_ = false;  // a goal decision waits for its frame; no second one may start
};
