/*
 * Starts a level, feeds it customers and watches for its end. StartGameplay plays the goal intro,
 * while LoadGame opens the kitchen and applies the chosen boosters. CountTime then resets the
 * counters and starts three loops of 0.1 s: one creates customers, one freezes cooking animations,
 * one tests the goal and the level clock. The loops talk to the rest of the level through the
 * static flags and counts of GameSetting, such as isStartGame and isOnPause. Customers are not
 * built here but taken from the pool of UIGameplayManager, with an order number from
 * NextOrderNumber.
 */
#include "level/play/GameManage.h"
#include "core/util/Required.h"
#include "core/tutorial/TutorialGate.h"
#include "level/play/UpgradeEffects.h"
#include "level/play/LevelScore.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/events/EnumText.h"
#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingDay.h"
#include "core/state/GameSettingTutorial.h"
#include "core/ui/AudioManage.h"
#include "core/ui/UIController.h"
#include "core/util/TimeUtils.h"
#include "data/store/DataManager.h"
#include "data/stores/DataAchievement.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "data/tracking/ByteBrewTracking.h"
#include "events/SeasonPassManager.h"
#include "level/flow/BoostGameplay.h"
#include "level/flow/GameWin.h"
#include "level/flow/TopBar.h"
#include "level/flow/UIGameplayManager.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/StorageBase.h"
#include "level/play/BarClick.h"
#include "level/play/CustomerObject.h"
#include "level/play/ManageRestarant.h"
#include "level/play/ManageRestarantnew.h"

REGISTER_COMPONENT(GameManage);

namespace {

bool TutorialRunning() { return Required<TutorialGate>::Get().StepShowing(); }

template <class T>
std::vector<engine::Handle<T>> ListOf(engine::GameObject* owner, std::string_view name) {
    std::vector<engine::Handle<T>> out;
    if (!owner || !owner->HasList(name)) return out;
    // An entry without the component stays in the list as an empty handle, so indexes match the
    // scene's list. ConditionBurn and SetDrinkMachinesScale depend on those indexes, and users of
    // the lists must test each handle.
    for (const auto& go : owner->List(name)) out.emplace_back(go ? go->GetComponent<T>() : nullptr);
    return out;
}

// The first object at or below `root` that carries the list `name`.
engine::GameObject* FindListOwner(engine::GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    if (root->HasList(name)) return root;
    // The search goes depth first in child order, so the first branch holding the list wins over a
    // shallower match in a later branch.
    for (const auto& child : root->children())
        if (engine::GameObject* found = FindListOwner(child.get(), name)) return found;
    return nullptr;
}

}  // namespace

bool GameManage::Configure(const engine::Json& props, std::string& error) {
    // The value is read into a local, so a rejected setting leaves MaxObjCus as it was. A limit of
    // 1 or more also keeps the pool size used by the creation methods from being cut to zero.
    int maxObjCus = MaxObjCus;
    if (!engine::CheckKnownKeys(props, {"MaxObjCus"}, error) || !engine::ReadProp(props, "MaxObjCus", maxObjCus, error))
        return false;
    if (maxObjCus < 1) return error = "\"MaxObjCus\" must be 1 or more", false;
    MaxObjCus = maxObjCus;
    return true;
}

// ---- life cycle ----

void GameManage::Awake() {
    BindSceneLists();
    EventDispatcher::Instance().AddListener<EventName::AutoServe>(EVENT_HANDLER(CheckServeFoodUsingBoost));
    listeningAutoServe_ = true;
}

void GameManage::BindSceneLists() {
    lstBar = ListOf<BarClick>(gameObject(), "lstBar");
    // The parent for customers may be given as a list, whose first entry is used, or as a child
    // object of the same name. If neither exists the handle stays empty, and customers keep the
    // parent they have.
    if (gameObject()->HasList("LstCustomer") && !gameObject()->List("LstCustomer").empty())
        LstCustomer = gameObject()->List("LstCustomer").front();
    else if (engine::Transform* t = transform()->Find("LstCustomer"))
        LstCustomer = engine::Handle<engine::GameObject>(t->gameObject());
    if (gameObject()->HasList("LstUpgradeEffect")) LstUpgradeEffect = gameObject()->List("LstUpgradeEffect");
}

// Runs from both Start and SetupRoutine. Only lists that are still empty are filled, so the second
// call catches a kitchen that appeared after Start and leaves earlier bindings alone. With no
// kitchen the root is null and the lists simply stay empty.
void GameManage::BindKitchenLists() {
    ManageRestarant* handler = ManageRestarant::Instance();
    engine::GameObject* root = handler ? handler->gameObject() : nullptr;
    if (GameSetting::IDRestaurant == 11)
        if (ManageRestarantnew* data = ManageRestarantnew::Instance()) root = data->gameObject();
    if (LstItemClick.empty()) LstItemClick = ListOf<ItemClickBase>(FindListOwner(root, "LstItemClick"), "LstItemClick");
    if (LstItemClickHelpingHand.empty())
        LstItemClickHelpingHand =
            ListOf<ItemClickBase>(FindListOwner(root, "LstItemClickHelpingHand"), "LstItemClickHelpingHand");
    if (lstStorage.empty()) lstStorage = ListOf<StorageBase>(FindListOwner(root, "lstStorage"), "lstStorage");
    if (cookingAnim.empty())
        cookingAnim = ListOf<engine::SkeletonAnimation>(FindListOwner(root, "cookingAnim"), "cookingAnim");
}

void GameManage::OnEnable() {
    SceneSingleton::OnEnable();
    EventDispatcher::Instance().AddListener<EventName::UseBoost12Gamepause>(EVENT_HANDLER(EffectBoost12));
    CountCusInit = 0;
    // These counters and the two containers below are static and outlive the scene, so what the
    // previous level left would otherwise leak into this one, for example as returned orders in
    // NextOrderNumber.
    quantityCusleave = countCusLevave = userBoostNMC = countUserNMC = 0;
    lstCusleave.clear();
    dicFoodServed.clear();
    _currentList = lstBar;
    CountCusTus = 0;
    // A wait of 0 lets the first customer come on the first CheckInitCus tick that passes its
    // guards.
    timeCreateCusTenths = 0;
    // Two counts start equal and then part: CusNum_Level falls when a customer is created,
    // totalCusLevel when SetCusnumTopbar is called, so the top bar's number is not the number
    // still to come.
    if (GameSetting::Mode_Level == 0) CusNum_Level = totalCusLevel = GameSetting::CUS_NUM;
    GameSetting::LstCustomerCreate.clear();
    GameSetting::isPlayGame = false;
    GameSetting::isPauseGame = false;
    LevelOutcome = 0;
    if (GameSetting::useBoost12) StartRoutine(runEffectBoost12());
    GameWin::PointSSPWin = 0;
    if (SeasonPassManager::CanShowButton()) CheckFirlPlayLevel();
}

void GameManage::Start() {
    // Serves raise achievement and daily-task scores often; they reach the store when the level ends or is left.
    if (DataManager* data = DataManager::GetInstance()) data->GetDataAchievement().HoldWrites();
    GameSettingTutorial::HoldDailyTaskWrites();
    // A random slot varies which pooled customer comes first. The pool may be smaller than
    // MaxObjCus; the creation methods set an index outside it back to 0.
    Cus_Index = engine::Random::Range(0, std::max(1, MaxObjCus));
    if (!GameSettingTutorial::HasTutorial("Tutorial11")) ByteBrewTracking::TrackCustom("StartLevel1");
    BindKitchenLists();
}

void GameManage::Update() { SwitchOffExpiredBoosters(); }

void GameManage::OnDisable() {
    if (DataManager* data = DataManager::GetInstance()) data->GetDataAchievement().FlushWrites();
    GameSettingTutorial::FlushDailyTaskWrites();
    CancelInvoke("CheckInitCus");
    CancelInvoke("pauseCookingAnim");
    SceneSingleton::OnDisable();
}

void GameManage::OnDestroy() {
    SceneSingleton::OnDestroy();
    EventDispatcher::Instance().RemoveListener<EventName::UseBoost12Gamepause>(EVENT_HANDLER(EffectBoost12));
    // The flag is set in Awake, so the listener is removed only if it was added.
    if (listeningAutoServe_)
        EventDispatcher::Instance().RemoveListener<EventName::AutoServe>(EVENT_HANDLER(CheckServeFoodUsingBoost));
}

// ---- start of a level ----

void GameManage::StartGameplay() {
    // The top bar shows these while the goal popup still stands: the last level's score must not.
    LevelScore::Reset();
    GameSetting::StopAllAudio();
    StartRoutine(IntroRoutine());
}

engine::Routine GameManage::IntroRoutine() {
    if (TopBar* bar = TopBar::instance()) {
        for (auto* icon : {&bar->iconCoins, &bar->IconTypeLevel, &bar->iconFinish})
            if (*icon) (*icon)->SetActive(false);
    }
    if (UIController* ui = UIController::Instance()) ui->INITGoal();
    // The silence begun by StartGameplay lasts through this wait, while the goal is on show. The
    // top bar is looked up again afterwards, because a pointer taken before the wait need not be
    // valid any more.
    co_await engine::Wait(2.2f);
    GameSetting::PlayAllAudio();
    if (AudioManage* audio = AudioManage::instance.get()) audio->PlayEffectClip("Sounds/level_start");
    if (TopBar* bar = TopBar::instance()) bar->showTimeCusLevel();
}

void GameManage::LoadGame() { StartRoutine(SetupRoutine()); }

engine::Routine GameManage::SetupRoutine() {
    co_await engine::Wait(0.3f);
    BindKitchenLists();
    // Restaurant 11 prefers the data-driven handler; if that is absent, the ordinary one is tried
    // before the level falls back to running bare.
    ManageRestarantnew* dataDriven = GameSetting::IDRestaurant == 11 ? ManageRestarantnew::Instance() : nullptr;
    if (dataDriven) {
        dataDriven->OpenFood();
    } else if (ManageRestarant* handler = ManageRestarant::Instance()) {
        handler->OpenFood();
    } else {
        // Without a kitchen the level would never start; run it bare so the level still plays.
        engine::Log::Error("GameManage: no restaurant handler for restaurant " + std::to_string(GameSetting::IDRestaurant) +
                           "; the level starts without its kitchen");
        // CheckInitCus returns at once until isStartGame is set, and CountTime starts the
        // repeating checks, so a level without a kitchen needs both from here.
        GameSetting::isStartGame = true;
        CountTime();
    }
    if (GameSetting::IDRestaurant != 1)
        if (BoostGameplay* boosters = BoostGameplay::Instance()) boosters->CheckUnlockBoost();
    if (GameSetting::isNofire) {
        InitEffectBoost1();
        MarkBoostUse(GameSetting::isUseBoost1);
    }
    if (GameSetting::isUsingFaskcook) MarkBoostUse(GameSetting::isUseBoost6);
    if (GameSetting::isDoubleCoin) {
        MarkBoostUse(GameSetting::isUseBoost3);
        InitEffectBoost3(0.f);
        GameSettingTutorial::AddScoreDailyTask(3, 1);
    }
    if (GameSetting::useBoost26) {
        MarkBoostUse(GameSetting::isUseBoost26);
        InitEffectBoost26(0.f);
    }
    LoadItem();
}

void GameManage::CountTime() {
    RefreshGP();
    // A second CountDownTimer loop would run a timed level at double speed, so one is started only
    // when none is running.
    if (!IsInvoking("CountDownTimer")) InvokeRepeating("CountDownTimer", [this] { CountDownTimer(); }, 0.f, 0.1f);
}

void GameManage::RefreshGP() {
    totalCusInit = totalCusServe = 0;
    // The first check comes after the configured delay and the others every 0.1 s. That period is
    // what makes one step of timeTenths a tenth of a second; changing it changes the creation
    // pace.
    InvokeRepeating("CheckInitCus", [this] { CheckInitCus(); }, GameSetting::_timeDelayInitCus, 0.1f);
    InvokeRepeating("pauseCookingAnim", [this] { pauseCookingAnim(); }, 0.f, 0.1f);
    ResetData();
    IndexCustomerWait = 0;
    timeTenths = 0;
    GameSetting::LstCusID.clear();
    GameSetting::ResetCountUsingBoost();
}

void GameManage::ResetData() {
    _countNeedMorCus = _countNeedMoreTimes = _countBoostChance = 0;
    GameSetting::ResetDataGameplay();
    // The level's score starts at nothing, and the top bar hears it.
    LevelScore::Reset();
}

void GameManage::LoadItem() {
    // Each upgrade is celebrated once, in the first level of its restaurant after it; a kitchen
    // that brings its own effect spots uses those.
    const std::vector<engine::Handle<engine::GameObject>>* spots = &LstUpgradeEffect;
    if (ManageRestarant* kitchen = ManageRestarant::Instance(); kitchen && kitchen->gameObject()->HasList("LstUpgradeEffect"))
        spots = &kitchen->gameObject()->List("LstUpgradeEffect");
    // An upgrade whose index lies past the end of the chosen list, or whose spot is empty, is
    // passed over without an effect.
    for (int e : UpgradeEffects::Take(GameSetting::IDRestaurant))
        if (e < static_cast<int>(spots->size()) && (*spots)[static_cast<size_t>(e)]) UpgradeEffects::Show((*spots)[static_cast<size_t>(e)].get());
}

// ---- the repeating checks ----

bool GameManage::CheckTimesInitCus() const { return GameSetting::Mode_Level != 1; }

// CUS_NUM means seconds left when Mode_Level is 1, and the level's customer count when it is 0.
// CheckInitCus only needs to know that something is left, so either number serves.
int GameManage::CheckTypeLevel() const { return CheckTimesInitCus() ? CusNum_Level : GameSetting::CUS_NUM; }

void GameManage::CheckInitCus() {
    if (TutorialRunning() || !GameSetting::isStartGame || GameSetting::isOnPause) return;
    ++timeTenths;  // keeps growing while no creation is possible
    // The check lets CountCusInit reach 4 and no further. Time piled up meanwhile is not lost:
    // with 120 tenths gathered and a wait of 50, one customer comes now, leaving 70, and another
    // on the next tick if the count allows. The wait is charged even when CreateCustomer brings
    // nobody.
    if (CountCusInit <= 3 && CheckTypeLevel() > 0 && timeTenths >= timeCreateCusTenths) {
        CreateCustomer();
        timeTenths -= timeCreateCusTenths;
        timeCreateCusTenths = GameSetting::TimeCreateCustomer * 10;
    }
}

void GameManage::pauseCookingAnim() {
    // This is applied anew on every tick, so an enabled state set elsewhere on these animations
    // lasts a tenth of a second at most. isNeedTimer keeps them frozen once the time of a timed
    // level has run out.
    const bool freeze = GameSetting::isOnPause || GameSetting::isNeedTimer;
    for (const auto& anim : cookingAnim)
        if (anim) anim->SetEnabled(!freeze);
}

void GameManage::CountDownTimer() {
    // Ticks under a pause or a tutorial step do not count, and a partly counted second is kept. In
    // a timed level the test for CUS_NUM below 1 also stops later ticks from running the time-up
    // branch again.
    if (GameSetting::isOnPause || TutorialRunning() || GameSetting::CUS_NUM < 1) return;
    // The goal is tested before the end of the level, so a goal broken on the same tick as the
    // last customer leaves opens the chance popup instead of EndGame.
    if (CheckCondition()) return;
    if (GameSetting::Mode_Level != 1) {
        // Nobody is left to create and nobody created is still listed. _endGame and
        // endGamePending_ keep later ticks from starting a second EndGame while the first is being
        // decided.
        if (CusNum_Level < 1 && GameSetting::LstCustomerCreate.empty() && !_endGame && !endGamePending_ &&
            CountCoinsTip == 0)
            StartRoutine(EndGame(0.f));
        return;
    }
    // From 60 seconds, the tenth counted tick makes CUS_NUM 59.
    if (++countSeconds >= 10) {
        --GameSetting::CUS_NUM;
        countSeconds = 0;
    }
    if (TopBar* bar = TopBar::instance()) bar->ConvertIntToTime(GameSetting::CUS_NUM);
    if (GameSetting::CUS_NUM == 0) {
        if (UIGameplayManager* ui = UIGameplayManager::Instance()) ui->ShowLockClick(true);
        GameSetting::isNeedTimer = true;
        EndgameLevelTime();
    }
}

bool GameManage::CheckCondition() {
    const int condition = GameSetting::Condition_Level;
    bool broken = false;
    int kind = 0;
    // Each case sets two things with the comma operator: whether the goal is broken, and the kind
    // number that the popup, the lost screen and the goal text take. Condition 2, for instance,
    // gives kind 4. Other conditions cannot be broken.
    switch (condition) {
        case 1: broken = GameSetting::isItemRecebin, kind = 5; break;
        case 2: broken = GameSetting::isItemFire, kind = 4; break;
        case 3: broken = GameSetting::isHungry, kind = 6; break;
        default: return false;
    }
    if (!broken || _endGame) return false;
    BreakCondition(condition, kind);
    // The second chance is never marked as used, so this branch only runs if a rescue sets it.
    if (GameSetting::isUsedChanceBoost) {
        StartRoutine(OnShowGameLost(kind));
        return false;
    }
    StartRoutine(OnShowChancePopup(kind));
    // True tells CountDownTimer to do nothing more on this tick, since the popup now decides how
    // the level goes on.
    return true;
}

void GameManage::BreakCondition(int condition, int kind) {
    GameSetting::OnPauseGame();
    Required<TutorialGate>::Get().EndStep();
    TopBar* bar = TopBar::instance();
    // This is false in one case only: condition 2 in restaurant 1, with no chance used and
    // Tutorial_burn not yet recorded. Then the game is paused and the tutorial step ended, but
    // ConditionBurn and the top bar's note are skipped.
    const bool explain = condition != 2 || GameSetting::isUsedChanceBoost ||
                         GameSettingTutorial::HasTutorial("Tutorial_burn") || GameSetting::IDRestaurant != 1;
    if (!explain) return;
    if (condition == 2) ConditionBurn();
    if (bar) {
        bar->RotateIfinish();
        bar->SetNote(GameSetting::OnGetGoalDescription(kind));
    }
}

void GameManage::ConditionBurn() {
    // The index stored last time is passed over, so repeated calls move between burnt stations.
    // With stations 2 and 5 burnt and 2 stored, 5 is logged and stored. If only the stored station
    // is burnt, nothing changes.
    const int shown = engine::Prefs::GetInt("BurnCondition", 1000);
    for (size_t i = 0; i < LstItemClick.size(); ++i) {
        ItemClickBase* station = LstItemClick[i].get();
        if (!station || !station->_clock || !station->_clock->Burn || static_cast<int>(i) == shown) continue;
        // The tutorial overlay points at the target named like the station's place.
        engine::Log::Info("GameManage: burnt station " + std::to_string(i) + " at " +
                          std::string(EnumName(station->TypePos)));
        engine::Prefs::SetInt("BurnCondition", static_cast<int>(i));
        return;
    }
}

void GameManage::SetCusnumTopbar() {
    if (GameSetting::Mode_Level != 0) return;
    --totalCusLevel;
    if (TopBar* bar = TopBar::instance()) bar->SetCusTimeValue(true, totalCusLevel);
}

void GameManage::CheckCloseCus() {
    if (GameSetting::Mode_Level == 0 && CusNum_Level == 0)
        if (TopBar* bar = TopBar::instance()) bar->ShowCloseCus(true);
}

namespace {
// The numbers are positions in cookingAnim, so reordering that scene list would stop the wrong
// animations. A time scale of 0 holds the current pose without touching the enabled state, which
// pauseCookingAnim rewrites on every tick. Restaurants not listed are left alone.
void SetDrinkMachinesScale(const std::vector<engine::Handle<engine::SkeletonAnimation>>& anims, float scale) {
    std::vector<size_t> entries;
    switch (GameSetting::IDRestaurant) {
        case 1: entries = {0, 1, 2}; break;
        case 2: entries = {7, 8, 9}; break;
        case 3: entries = {6, 7}; break;
        default: return;
    }
    for (size_t e : entries)
        if (e < anims.size() && anims[e]) anims[e]->timeScale = scale;
}
}  // namespace

void GameManage::PauseAnimCupWater() { SetDrinkMachinesScale(cookingAnim, 0.f); }
void GameManage::UnPauseAnimCupWater() { SetDrinkMachinesScale(cookingAnim, 1.f); }

int GameManage::GetTimeCountDown(const std::string& text) {
    engine::DateTime end;
    if (text.empty() || !GameSettingDay::TryParseExactFormat(text, end)) return -1;
    const double seconds = (end - TimeUtils::GetStableServerTime()).TotalSeconds();
    // Cutting toward zero turns 59.9 into 59. An end 1.5 s in the past gives -1, the same value as
    // unreadable text, so -1 alone does not tell the two apart.
    return static_cast<int>(std::trunc(seconds));
}

// ---- customer creation ----

void GameManage::CreateCustomer() {
    // In the last five seconds of a timed level nobody new comes, not even through
    // CreateCusUsingBoost.
    if (GameSetting::Mode_Level == 1 && GameSetting::CUS_NUM <= 5) return;
    CustomerObject* customer = TakeFreeCustomer();
    if (!customer) {
        engine::Log::WarningOnce("GameManage.pool", "GameManage: every pooled customer is in use; nobody comes this time");
        return;
    }
    ++CountCusInit;
    ++totalCusInit;
    // This must run before InitDataCustomerObject below, because it also sets checkSeved, which is
    // passed along with the number.
    const int order = NextOrderNumber();
    engine::GameObject* go = customer->gameObject();
    if (LstCustomer) {
        go->transform()->SetParent(LstCustomer->transform(), false);
        go->transform()->SetAsFirstSibling();
    }
    go->SetActive(true);
    GameSetting::LstCustomerCreate.emplace_back(customer);
    ++IndexCustomerWait;
    customer->IndexCus = totalCusInit;
    // Only the step from 1 to 0 announces the last customer; a customer added when the count is
    // already 0 takes it to -1 and announces nothing.
    if (--CusNum_Level == 0)
        if (TopBar* bar = TopBar::instance()) bar->ShowLastOne();
    customer->InitDataCustomerObject(IndexCustomerWait, order, false, checkSeved);
    TrackCusInit();
}

CustomerObject* GameManage::TakeFreeCustomer() {
    UIGameplayManager* ui = UIGameplayManager::Instance();
    if (!ui) return nullptr;
    const int size = std::min(MaxObjCus, static_cast<int>(ui->lstCustomer.size()));
    if (size < 1) return nullptr;
    // The search goes once round the pool from the slot after the last one used, so customers take
    // turns. With 10 slots and Cus_Index 8 it tries 8, 9, 0 and so on; if 9 is taken, the next
    // search starts at 0. A customer is free only when both its own flag and its object are off.
    if (Cus_Index < 0 || Cus_Index >= size) Cus_Index = 0;
    for (int step = 0; step < size; ++step) {
        const int slot = (Cus_Index + step) % size;
        CustomerObject* customer = ui->lstCustomer[static_cast<size_t>(slot)].get();
        if (customer && !customer->isActive && !customer->gameObject()->activeSelf()) {
            Cus_Index = (slot + 1) % size;
            return customer;
        }
    }
    return nullptr;
}

int GameManage::NextOrderNumber() {
    // Orders of customers who left come back before new ones, taken from the place the count
    // points to. With {4, 7} and a count of 2, the result is 7, leaving {4} and a count of 1.
    // checkSeved marks such an order as a returned one.
    if (quantityCusleave >= 1) {
        --quantityCusleave;
        const auto index = static_cast<size_t>(quantityCusleave);
        if (index < lstCusleave.size()) {
            const int order = lstCusleave[index];
            lstCusleave.erase(lstCusleave.begin() + static_cast<long>(index));
            checkSeved = true;
            return order;
        }
        // A count larger than the list would read past it; the rest of the count is dropped.
        quantityCusleave = 0;
    }
    ++CountCusTus;
    // With a one-row table there is no row 2 to start again from.
    if (CountCusTus > GameSetting::Max_Cus) CountCusTus = GameSetting::Max_Cus >= 2 ? 2 : 1;
    checkSeved = false;
    // Each new order uses up 100 of userBoostNMC, so 300 covers the next three. Their numbers are
    // shifted by whole hundreds: order 5 with countUserNMC at 1 becomes 105. Returned orders above
    // neither use it up nor get shifted.
    if (userBoostNMC >= 1) {
        userBoostNMC -= 100;
        return CountCusTus + 100 * countUserNMC;
    }
    return CountCusTus;
}

void GameManage::CreateCusUsingBoost() {
    // The creation clock restarts with a full wait, so the next automatic customer does not follow
    // right behind this one. The limit on CountCusInit in CheckInitCus is not applied here.
    timeCreateCusTenths = GameSetting::TimeCreateCustomer * 10;
    timeTenths = 0;
    CreateCustomer();
}

void GameManage::CreateCustomerTus2(int index, int indexTouch) {
    UIGameplayManager* ui = UIGameplayManager::Instance();
    const int size = ui ? std::min(MaxObjCus, static_cast<int>(ui->lstCustomer.size())) : 0;
    if (size < 1) return;
    if (Cus_Index < 0 || Cus_Index >= size) Cus_Index = 0;
    // Unlike CreateCustomer, this takes the slot at Cus_Index without searching for a free one,
    // and draws a new order number without looking at returned orders. The creation clock is left
    // as it is.
    CustomerObject* customer = ui->lstCustomer[static_cast<size_t>(Cus_Index)].get();
    if (!customer) return;
    ++CountCusTus;
    ++CountCusInit;
    ++totalCusInit;
    if (CountCusTus > GameSetting::Max_Cus) CountCusTus = GameSetting::Max_Cus >= 2 ? 2 : 1;
    engine::GameObject* go = customer->gameObject();
    if (LstCustomer) go->transform()->SetParent(LstCustomer->transform(), false);
    // Switching off and then on gives the object a fresh activation even if it was already on.
    go->SetActive(false);
    go->SetActive(true);
    customer->isAngry = true;
    customer->IndexCus = totalCusInit;
    ++IndexCustomerWait;
    GameSetting::LstCustomerCreate.emplace_back(customer);
    customer->InitDataCusTus2(index, IndexCustomerWait, CountCusTus, indexTouch);
    Cus_Index = (Cus_Index + 1) % size;
    --CusNum_Level;
    TrackCusInit();
}

void GameManage::TrackCusInit() const {
    // Callers raise totalCusInit first, so the customer just created is included. The tier is sent
    // one higher than it is stored.
    MyFirebaseTracking::TrackCusInit(totalCusInit, GameSetting::Num_Levels, GameSetting::Tier_Level + 1);
}
