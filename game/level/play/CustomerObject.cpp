/*
 * Takes a reusable customer from loading its order and locking a seat through the walk in,
 * serving, payment and the walk out. MoveTarget is the state: the end of each walk calls
 * CheckTargetAction, which goes on to the counter, seats the customer or removes it. Outdoor
 * routes advance node by node through tweens, while walks along the counter and exits are stepped
 * in Update. Seats are shared between customers, so the lock taken on arrival is held until
 * DoneLest releases it.
 */
#include "level/play/CustomerObject.h"
#include "core/util/Required.h"
#include "core/tutorial/TutorialGate.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingDay.h"
#include "core/state/GameSettingTutorial.h"
#include "core/ui/AudioManage.h"
#include "core/util/TimeUtils.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "data/tracking/MyFirebaseTracking.h"
#include "effects/HandEffect.h"
#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/loop/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "level/play/BarClick.h"
#include "level/play/CustomerRoutes.h"
#include "level/play/GameManage.h"
#include "level/play/HeartTimeLest.h"
#include "level/play/StatusObject.h"

REGISTER_COMPONENT(CustomerObject);

namespace {

// Playback speed of the walk clip, not the speed over the ground, which CustomerRoutes supplies.
constexpr float WalkAnimSpeed = 1.8f;
constexpr float StepSeconds = 0.25f;

void DailyTask(int id, int amount) { GameSettingTutorial::AddScoreDailyTask(id, amount); }

void Achievement(int type, int amount) {
    if (DataManager* data = DataManager::GetInstance()) data->GetDataAchievement().AddScoreAchiment(type, amount);
}

// Needs OnGetLevel(1) to have reached LevelOpenEvent or a world map other than 1, and then a start
// time earlier than the server's. A start time that cannot be parsed counts as not running.
bool LiveEventRunning() {
    const bool open = GameData::OnGetLevel(1) >= GameSetting::LevelOpenEvent || GameSetting::IDWorldMap != 1;
    if (!open) return false;
    engine::DateTime from;
    if (!GameSettingDay::TryParseExactFormat(GameSetting::EventInfo.time_from, from)) return false;
    return from < TimeUtils::GetStableServerTime();
}

bool Upset(const CustomerObject& c) { return c.isSad || c.isHungry || c.isAngry; }

// What the customer tells the level driver; a customer without a driver (a tutorial preview) just
// skips the bookkeeping.
struct CustomerLevelLink {
    static std::map<int, std::vector<int>>& FoodServed() { return GameManage::dicFoodServed; }
    // Returns a copy of the seat list, empty without a driver, which is why uses of LstBarClick
    // check its size before indexing.
    static std::vector<engine::Handle<BarClick>> Seats() {
        GameManage* gm = GameManage::Instance();
        return gm ? gm->lstBar : std::vector<engine::Handle<BarClick>>{};
    }
    static void Seated() {
        if (GameManage* gm = GameManage::Instance()) gm->CheckCloseCus();
    }
    static void LeftSeat() {
        if (GameManage* gm = GameManage::Instance()) {
            gm->SetCusnumTopbar();
            gm->CountCusInit -= 1;
        }
    }
    static void CountServed() { GameManage::totalCusServe += 1; }
    static void RecordLeaver(int idCus) {
        GameManage::lstCusleave.push_back(idCus);
        GameManage::countCusLevave += 1;
    }
};

}  // namespace

// ---------------------------------------------------------------- set-up

bool CustomerObject::Configure(const engine::Json& props, std::string& error) {
    return engine::CheckKnownKeys(props, {"fixedWalkSpeed", "useFixedWalkSpeed", "seats", "clips"}, error) &&
           engine::ReadProp(props, "fixedWalkSpeed", fixed_anim_walk_speed, error) &&
           engine::ReadProp(props, "useFixedWalkSpeed", is_use_fixed_walk_speed, error) &&
           engine::ReadProp(props, "seats", _posBar, error) && engine::ReadProp(props, "clips", _audioClip, error);
}

void CustomerObject::Awake() {
    ObjBG = RequireChild("Body");
    if (ObjBG) ObjMeshRenderer = ObjBG->GetComponent<engine::Canvas>();
    ObjSkeleton = Require<engine::SkeletonGraphic>("Body/Skeleton");
    StatusPopup = RequireChild("Status");
    StatusObj = Require<StatusObject>("Status");
    RtfStatus = StatusPopup;
    _audio = GetComponent<engine::AudioSource>();
    if (engine::Transform* t = transform()->Find("HappyParticles")) par_happy = t->gameObject();
    // Keeps the initial scale, because both the leaving pop and the hidden bubble of a follower
    // overwrite it.
    if (StatusPopup) statusScale_ = StatusPopup->transform()->localScale();
}

void CustomerObject::Start() {}

// Clears what the object's previous customer left behind. The order lists must be emptied here,
// since AddLstProductID only appends to them.
void CustomerObject::OnEnable() {
    isAddCoinTips = false;
    PriceFood = 0;
    isActive = true;
    isLeave = false;
    lstOrder.clear();
    ProductID.clear();
    LstIDFoodTemp.clear();
    isHungry = false;
    isSad = false;
    isOrder = false;
    TouchSeats();
    is_playing_happy_anim = false;
    Style = 0;
    isFlyLike = false;
    isCusMove = false;
    coinTipDW = 0;
    is_server_get_like = false;
    // The walk mode is copied once per visit, so a later change of the global setting cannot
    // switch a customer between tweens and Update halfway.
    _currentModeMove = GameSetting::_modeMoveCus;
}

// Stops tweens, routines and invokes so that nothing of this visit acts on the next one. Only the
// customer's own handle to the seat is dropped; the seat's lock is DoneLest's business.
void CustomerObject::OnDisable() {
    isActive = false;
    stepTween_.Kill();
    tweenSCaleCus.Kill();
    popTween_.Kill();
    isTweenPaused = false;
    StopAllRoutines();
    CancelInvoke();
    idleRoutine_ = {};
    stepPending_ = false;
    if (par_happy) par_happy->SetActive(false);
    _barClick.Reset();
    TouchSeats();
}

// ---------------------------------------------------------------- order

void CustomerObject::LoadInfoOrder(int /*idLevels*/, int idCusOrder, bool order) {
    // Ids above 100 reuse the rows of the first hundred: 203 becomes 103, then 3, and reads row 2.
    // An id of exactly 100 is not reduced and reads row 99.
    int row = idCusOrder;
    while (row > 100) row -= 100;
    row -= 1;
    if (auto it = GameSetting::_infoCusLevel.find(row); it != GameSetting::_infoCusLevel.end()) {
        ID_Food1 = it->second.IDFood1;
        ID_Food2 = it->second.IDFood2;
        ID_Food3 = it->second.IDFood3;
    } else {
        engine::Log::Warning("Customer " + std::to_string(idCusOrder) + ": the level's customer table has no row " +
                             std::to_string(row) + "; the last order is kept");
    }
    // Slots already recorded as served under this id are set to 0, which AddLstProductID skips: a
    // record of {0, 2} leaves only ID_Food2.
    if (order) {
        auto& served = CustomerLevelLink::FoodServed();
        if (auto it = served.find(idCusOrder); it != served.end()) {
            for (int slot : it->second) {
                if (slot == 0) ID_Food1 = 0;
                else if (slot == 1) ID_Food2 = 0;
                else if (slot == 2) ID_Food3 = 0;
            }
        }
    }
    AddLstProductID();
}

// Packs the order without gaps: foods 12, 0, 7 give ProductID {12, 7} and randomType 2. Slot
// numbers used while serving are therefore positions in the packed list, not the numbers of the
// ID_Food fields.
void CustomerObject::AddLstProductID() {
    int count = 0;
    for (int food : {ID_Food1, ID_Food2, ID_Food3}) {
        if (food == 0) continue;
        ProductID.push_back(food);
        LstIDFoodTemp.push_back(food);
        ++count;
    }
    randomType = count;
}

// Takes the first free seat in the order 1, 2, 0, 3, so the middle fills first, and locks it at
// once so that the next customer picks another. If none is free, IDPos is left untouched.
void CustomerObject::StartPostionRes() {
    struct Choice { int seat; int idPos; };
    static constexpr Choice order[] = {{1, 1}, {2, 2}, {0, 3}, {3, 4}};
    for (const Choice& c : order) {
        if (c.seat >= static_cast<int>(LstBarClick.size())) continue;
        BarClick* bar = LstBarClick[c.seat].get();
        if (!bar || bar->IsLock) continue;
        bar->IsLock = true;
        TouchSeats();
        IDPos = c.idPos;
        const bool leftSide = c.seat <= 1;
        if (_currentModeMove == ModeMove::MOVE_HORIZONTAL) {
            PosOrigin = {leftSide ? -880.f : 880.f, -130.f};
            CurrentIndexTouch = c.seat;
            walkPos = _posBar[c.seat];
            Face(!leftSide);
        } else {
            // Outdoors CurrentIndexTouch first holds the side of the approach, 0 or 1;
            // SetPosMoveTarget later replaces it with the real seat, which it works out from
            // IDPos.
            CurrentIndexTouch = leftSide ? 0 : 1;
            currentPos = CustomerRoutes::StartNode(GameSetting::IDRestaurant, CurrentIndexTouch);
        }
        return;
    }
}

void CustomerObject::InitDataCustomerObject(int indexCus, int idCusOrder, bool isFollow, bool order) {
    isAddCoinTips = false;
    // Must be cleared before StartPostionRes, which sets it only on finding a seat; 0 afterwards
    // means that there was none.
    IDPos = 0;
    ID_Cus = idCusOrder;
    LoadInfoOrder(0, idCusOrder, order);
    isPayment = false;
    IndexCustomer = indexCus;
    // Starts at -1 because CheckDirection increments before it reads, so the first step uses entry
    // 0.
    indexPos = -1;
    isfollow = isFollow;
    LstBarClick = CustomerLevelLink::Seats();
    StartPostionRes();
    ApplyWalkStart();
    if (StatusObj) StatusObj->ResetBubble();
    if (IDPos != 0)
        MoveCustomer();
    else
        engine::Log::Warning("Customer " + std::to_string(idCusOrder) + ": every seat is taken; it waits outside");
}

// Outdoor customers start at about half size, one cell to the left of their first node, and
// DoorGrow brings them to full size later. The others start at PosOrigin with the counter as their
// target already.
void CustomerObject::ApplyWalkStart() {
    if (_currentModeMove == ModeMove::MOVE_OUTDOOR) {
        const float s = GameSetting::IDRestaurant == 4 ? 0.45f : 0.5f;
        transform()->SetLocalScale({s, s, s});
        PosOrigin = NodePosition(currentPos);
        SetSkeletonLayer("Default", -1);
        MoveTarget = Target::START;
        transform()->SetLocalPosition({PosOrigin.x - CustomerRoutes::CellWidth, PosOrigin.y, 0});
    } else {
        MoveTarget = Target::GOTOBAR;
        SetSkeletonLayer("Player4", 0);
        transform()->SetLocalPosition({PosOrigin.x, PosOrigin.y, 0});
    }
}

// Seats a customer at once, without a walk: the target is already GOTOBAR, so CheckTargetAction
// places it within this call. Outdoors the seat comes from the last node of the generated route,
// otherwise from currentIndexTouch.
void CustomerObject::InitDataCusTus2(int pointIndex, int indexCus, int idCusOrder, int currentIndexTouch) {
    LoadInfoOrder(0, idCusOrder, false);
    CurrentIndexTouch = currentIndexTouch;
    isPayment = false;
    IndexCustomer = indexCus;
    ID_Cus = idCusOrder;
    indexPos = -1;
    LstBarClick = CustomerLevelLink::Seats();
    // pointIndex is a route node outdoors, but a seat otherwise, where it is clamped to 0 to 3.
    if (_currentModeMove == ModeMove::MOVE_OUTDOOR)
        PosOrigin = NodePosition(pointIndex);
    else
        PosOrigin = _posBar[std::clamp(pointIndex, 0, 3)];
    MoveTarget = Target::GOTOBAR;
    SetSkeletonLayer("Player4", 0);
    if (StatusObj) StatusObj->ResetBubble();
    transform()->SetLocalPosition({PosOrigin.x, PosOrigin.y, 0});
    GenerateListPosition();
    CheckTargetAction();
}

// ---------------------------------------------------------------- seat

void CustomerObject::SetCusBar(int seat) {
    // The seat must be 0 to 3. One beyond the driver's list still positions the customer but
    // leaves it without a BarClick.
    transform()->SetLocalPosition({_posBar[seat].x, _posBar[seat].y, 0});
    _barClick = seat < static_cast<int>(LstBarClick.size()) ? LstBarClick[seat] : engine::Handle<BarClick>();
    if (_barClick) _barClick->ObjCustomerCurrent = engine::Handle<CustomerObject>(this);
    TouchSeats();
    IndexLine = seat;
}

// Reads IndexLine, so SetCusBar has to run first: in restaurant 1 the bubble at seat 3 gets order
// 5 and the others get 1.
void CustomerObject::SetLayerBubble() {
    if (!StatusObj || !StatusObj->ObjCanvas) return;
    engine::Canvas* canvas = StatusObj->ObjCanvas.get();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("TableTop");
    int order = 1;
    switch (GameSetting::IDRestaurant) {
        case 3: order = 3; break;
        case 1: order = IndexLine == 3 ? 5 : 1; break;
        case 4: case 9: case 10: order = 4; break;
        case 11: order = 6; break;
        default: break;
    }
    canvas->SetSortingOrder(order);
}

void CustomerObject::LoaddingProduct() {
    // The leaving pop shrinks the bubble to 0.8; a pooled customer's next order must not start smaller.
    if (StatusPopup) {
        StatusPopup->SetActive(true);
        StatusPopup->transform()->SetLocalScale(statusScale_);
    }
    if (StatusObj) {
        if (ProductID.size() >= 3)
            StatusObj->ShowBubbleType3(ProductID[0], ProductID[1], ProductID[2]);
        else if (ProductID.size() == 2)
            StatusObj->ShowBubbleType2(ProductID[0], ProductID[1]);
        else if (ProductID.size() == 1)
            StatusObj->ShowBubbleType1(ProductID[0]);
    }
    // A follower's bubble is filled and active like any other, but shrunk to nothing.
    if (isfollow && StatusPopup) StatusPopup->transform()->SetLocalScale({0, 0, 0});
}

// ---------------------------------------------------------------- serving

void CustomerObject::ServeProductDone(int id, int NumPriceFood, bool isPriceFood) {
    // randomType is the number of dishes ordered. HappyRoutine sets it to 0, so a dish reported
    // after that is ignored.
    if (randomType < 1 || randomType > 3) return;
    // The effects play on each open slot that wants this dish, whereas the code below closes a
    // single one.
    for (size_t slot = 0; slot < LstIDFoodTemp.size() && slot < 3; ++slot) {
        if (LstIDFoodTemp[slot] != id || !StatusObj) continue;
        if (auto& product = StatusObj->LstImgProduct[slot]; product)
            if (auto* fx = product->GetComponent<HandEffect>()) fx->OnPlayEffectFood();
        if (StatusObj->BubbleEffect)
            if (auto* fx = StatusObj->BubbleEffect->GetComponent<HandEffect>()) fx->OnPlayEffectBubble();
    }
    // An order of one dish closes slot 0 without comparing the id, and does not go through
    // CheckFoodService.
    if (randomType == 1)
        MarkSlotDone(0, NumPriceFood, isPriceFood);
    else
        SeverDone(id, NumPriceFood, isPriceFood);
}

// Closes the first open slot with this id and overwrites it with -1, keeping the other positions.
// For {7, 7} the first call leaves {-1, 7}, so the second closes slot 1.
void CustomerObject::SeverDone(int id, int NumPriceFood, bool isPriceFood) {
    for (size_t slot = 0; slot < LstIDFoodTemp.size(); ++slot) {
        if (LstIDFoodTemp[slot] != id) continue;
        MarkSlotDone(static_cast<int>(slot), NumPriceFood, isPriceFood);
        CheckFoodService(static_cast<int>(slot));
        LstIDFoodTemp[slot] = -1;
        return;
    }
}

void CustomerObject::MarkSlotDone(int slot, int NumPriceFood, bool isPriceFood) {
    if (!StatusObj || slot < 0 || slot > 2) return;
    StatusObj->ActiveDoneOrder(slot, NumPriceFood, isPriceFood);
    if (auto& product = StatusObj->LstImgProduct[slot]; product)
        StartRoutine(HideDish(engine::Handle<engine::GameObject>(product->gameObject())));
    if (auto& plate = StatusObj->lstImgDish[slot]; plate) plate->gameObject()->SetActive(false);
    if (auto& food = StatusObj->_lstImgFood[slot]; food) food->gameObject()->SetActive(false);
}

// Counts the rewards after 0.2 s and hides the dish after 0.8 s. The routine runs on the customer,
// so OnDisable stops whatever has not happened yet; the handle covers a dish destroyed in between.
engine::Routine CustomerObject::HideDish(engine::Handle<engine::GameObject> dish) {
    if (dish) dish->transform()->SetLocalScale({1, 1, 0});
    co_await engine::Wait(0.2f);
    DailyTask(14, 1);
    DailyTask(15, 1);
    if (LiveEventRunning()) GameSetting::ScorePlus += 1;
    Achievement(24, 1);
    co_await engine::Wait(0.6f);
    if (dish) dish->SetActive(false);
}

// Keeps a record of served slots under the customer's id, outside the object, so it outlives this
// visit. LoadInfoOrder reads it when its order flag is set, and PaymentClick erases it.
void CustomerObject::CheckFoodService(int slot) {
    if (GameSetting::Condition_Level < 1 || GameSetting::Mode_Level != 0) return;
    auto& served = CustomerLevelLink::FoodServed();
    // An order has three slots at most, so a longer record is dropped and begun anew.
    if (auto it = served.find(ID_Cus); it != served.end() && it->second.size() > 3) served.erase(it);
    std::vector<int>& slots = served[ID_Cus];
    if (std::find(slots.begin(), slots.end(), slot) != slots.end())
        slots.push_back(slot + 1);
    else
        slots.push_back(slot);
}

void CustomerObject::SaveCoinServe(bool sad, bool angry) {
    statusTipisSad = sad;
    statusTipisAngry = angry;
    CaculatorCoin();
}

// Pays PriceFood and adds the tip at most once per visit, and only if the order is complete, the
// customer is not angry and OnGetLevel(1) is at least 5. A price of 30 with a tip of 5 dispatches
// 35 coins but adds 30 to Coin_New_DW.
void CustomerObject::CaculatorCoin() {
    // Complete means that ProductID is empty, so a delivered dish has to be removed from it before
    // this runs.
    const bool complete = ProductID.empty();
    if (statusTipisAngry) {
        EventDispatcher::Instance().Dispatch<EventName::ScoreEarned>(EarnedScore{.coins = PriceFood});
        GameSetting::Coin_New_DW += PriceFood;
        return;
    }
    if (!complete || GameData::OnGetLevel(1) < 5 || isAddCoinTips) {
        if (complete && !statusTipisSad) DailyTask(13, 1);
        EventDispatcher::Instance().Dispatch<EventName::ScoreEarned>(EarnedScore{.coins = PriceFood});
        GameSetting::Coin_New_DW += PriceFood;
        return;
    }
    // Set before the dispatches, so a second call made from a listener would take the branch
    // without a tip.
    isAddCoinTips = true;
    if (!statusTipisSad) DailyTask(13, 1);
    DailyTask(21, coinTipDW);
    EventDispatcher::Instance().Dispatch<EventName::ScoreEarned>(EarnedScore{.coins = PriceFood + coinTipDW});
    GameSetting::Coin_New_DW += PriceFood;
    engine::Vec2 at{0, 0};
    if (StatusObj && StatusObj->TimeLest && StatusObj->TimeLest->CoinEffect) {
        const engine::Vec3 p = StatusObj->TimeLest->CoinEffect->transform()->position();
        at = {p.x - 1.1f, p.y - 1.3f};
    }
    EventDispatcher::Instance().Dispatch<EventName::InitCoinTips>(CoinTipShown{coinTipDW, at, IndexLine == 3});
}

void CustomerObject::ShowNumLikeTopbar(int numLike) {
    // isFlyLike lets one like through per visit, and the score rises by 1 however large numLike
    // is.
    if (numLike <= 0 || isFlyLike) return;
    isFlyLike = true;
    EventDispatcher::Instance().Dispatch<EventName::ScoreEarned>(EarnedScore{.likes = 1});
    engine::Handle<engine::GameObject> icon;
    if (StatusObj && StatusObj->TimeLest && StatusObj->TimeLest->imgLike)
        icon = StatusObj->TimeLest->imgLike->gameObject();
    EventDispatcher::Instance().Dispatch<EventName::FlyLikeGameplay>(icon);
    StartRoutine(LikeCounters());
}

engine::Routine CustomerObject::LikeCounters() {
    co_await engine::Wait(1.9f);
    Achievement(2, 1);
    DailyTask(22, 1);
}

void CustomerObject::CusHappyDone() {
    isServe = true;
    if (AudioManage::instance) AudioManage::instance->PlayOrderFinishSound();
    // The mood is fixed at this moment, since ExitWalk chooses the happy walk by it much later.
    is_server_get_like = !isSad && !isAngry;
    // A customer that is already leaving has DONTSERVE here; it skips the celebration and the
    // payment, but the sounds still play.
    if (MoveTarget == Target::GOTOBAR) {
        is_playing_happy_anim = true;
        AnimationPlay("happy", true, 1.f, false);
        if (par_happy) par_happy->SetActive(true);
        statusTipisAngry = isAngry;
        statusTipisSad = isSad;
        StartRoutine(HappyRoutine());
    }
    if (_audio && _audioClip.size() > 2) _audio->PlayOneShot(engine::AudioClip::Load(_audioClip[2]));
}

engine::Routine CustomerObject::HappyRoutine() {
    co_await engine::Wait(0.9f);
    randomType = 0;
    co_await engine::Wait(0.2f);
    isOrder = false;
    TouchSeats();
    // Tested again because the customer may have begun to leave during the 1.1 s of waiting.
    if (MoveTarget == Target::GOTOBAR) {
        isPayment = true;
        StartRoutine(PaymentClick());
    }
    Achievement(3, 1);
}

void CustomerObject::PaymentEndTime() { StartRoutine(PaymentClick()); }

engine::Routine CustomerObject::PaymentClick() {
    co_await engine::Wait(0.6f);
    // While the tutorial holds the customers, this one keeps its seat locked and is not yet
    // counted as served.
    co_await engine::WaitWhile([] { return Required<TutorialGate>::Get().HoldsCustomers(); });
    DoneLest(IndexLine, Target::DONTSERVE);
    // With the record gone, the same id would get its full order the next time.
    CustomerLevelLink::FoodServed().erase(ID_Cus);
    CustomerLevelLink::CountServed();
    MyFirebaseTracking::TrackCusServeDone(IndexCus, GameSetting::Num_Levels, GameSetting::Tier_Level + 1);
}

// ---------------------------------------------------------------- leaving

void CustomerObject::DoneLest(int index, Target /*trg*/) {
    // Payment and time-out can both arrive here; isLeave makes the second call do nothing, so the
    // seat and the driver's count are released once. After a win no customer leaves this way.
    if (GameSetting::isGamewin || isLeave) return;
    SetSkeletonLayer("Player1", 2);
    MoveTarget = Target::DONTSERVE;
    isLeave = true;
    CustomerLevelLink::LeftSeat();
    // The seat is free before the walk out starts, so a new customer can lock it while this one is
    // still on its way.
    if (index >= 0 && index < static_cast<int>(LstBarClick.size()))
        if (BarClick* bar = LstBarClick[index].get()) {
            bar->ObjCustomerCurrent.Reset();
            bar->IsLock = false;
            TouchSeats();
        }
    // Without a bubble there is no pop to wait for, so the walk starts directly.
    if (!StatusPopup) {
        WalkPosEnd(index);
        return;
    }
    engine::Transform* t = StatusPopup->transform();
    const engine::Vec3 s = t->localScale();
    engine::Handle<CustomerObject> self(this);
    // Swells to 106 % and shrinks to 80 % of the current scale within 0.2 s, then starts the walk.
    // The handle and the active check stop the callback from starting a routine on a customer that
    // is gone or disabled.
    popTween_ = engine::Tweens::NewSequence()
                    .Append(engine::Tweens::Scale(t, s * 1.06f, 0.1f))
                    .Append(engine::Tweens::Scale(t, s * 0.8f, 0.1f))
                    .AppendCallback([self, index] {
                        if (self && self->gameObject()->activeInHierarchy()) self->WalkPosEnd(index);
                    });
    popTween_.SetTarget(StatusPopup.get());
}

void CustomerObject::ExitTimeLest(bool /*isLeave*/) {
    // Must be set before the customer walks off, as ExitWalk picks the angry walk by it.
    isHungry = true;
    DoneLest(IndexLine, Target::DONTSERVE);
    isOrder = false;
    TouchSeats();
    Required<TutorialGate>::Get().DropHint();
    // idCus holds the last id that timed out, so repeated calls for that id count as one lost
    // customer.
    if (idCus == ID_Cus) return;
    idCus = ID_Cus;
    if (GameSetting::Condition_Level >= 1 && GameSetting::Mode_Level == 0) CustomerLevelLink::RecordLeaver(ID_Cus);
    DailyTask(24, 1);
    DailyTask(25, 1);
}

void CustomerObject::WalkPosEnd(int index) {
    if (StatusPopup) StatusPopup->SetActive(false);
    StartRoutine(ExitWalk(index));
}

// Chooses the goal and the clip, then leaves the movement to Update through isCusMove. MoveTarget
// is DONTSERVE by now, so arrival removes the customer.
engine::Routine CustomerObject::ExitWalk(int index) {
    co_await engine::Wait(0.2f);
    // Seats 0 and 1 go out on the left, 2 and 3 on the right. Only the left exit needs a turn,
    // since seating has already set the other direction.
    const bool left = index <= 1;
    walkPos = left ? CustomerRoutes::ExitLeft : CustomerRoutes::ExitRight;
    if (left) Face(true);
    isCusMove = true;
    // A good mood at the last dish wins over isHungry; with neither, the plain walk plays.
    if (is_server_get_like)
        AnimationPlay("walkHappy", true, fixed_anim_walk_speed, true);
    else if (isHungry)
        AnimationPlay("walkAngry", true, fixed_anim_walk_speed, true);
    else
        AnimationPlay("walk", true, WalkAnimSpeed, true);
}

void CustomerObject::MoveDoneServe() {
    auto& list = GameSetting::LstCustomerCreate;
    // Drops empty handles together with this customer's own entry.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [this](const engine::Handle<CustomerObject>& c) { return !c || c.get() == this; }),
               list.end());
    // The object is deactivated, not destroyed, so it can be enabled again for another customer;
    // OnDisable does the remaining clean-up.
    gameObject()->SetActive(false);
}

// ---------------------------------------------------------------- animation

void CustomerObject::AnimationPlay(const std::string& AnimName, bool loop, float speed, bool StateMove) {
    if (ObjSkeleton) {
        // Only "walk" has its speed replaced; the happy and angry walks are already given the
        // fixed speed by ExitWalk.
        if (AnimName == "walk" && is_use_fixed_walk_speed) speed = fixed_anim_walk_speed;
        if (engine::TrackEntryPtr entry = ObjSkeleton->animationState().SetAnimation(0, AnimName, loop))
            entry->timeScale = speed;
    }
    // Standing still forgets the walking direction, so the next route step counts as a turn and
    // starts the walk clip again.
    if (!StateMove) isLeft = isRight = isDown = isUp = false;
}

void CustomerObject::SetAnimationCus() {
    if (Upset(*this)) {
        AnimationPlay("idle", true, 1.f, false);
        return;
    }
    // An earlier idle routine would otherwise finish its wait and switch the clip in the middle of
    // the new one.
    StopIdleCorotine();
    idleRoutine_ = StartRoutine(RandomAnimIdle());
}

engine::Routine CustomerObject::RandomAnimIdle() {
    // Falls back to "oder" for skeletons without an "order" clip; the same name then gives the
    // length to wait for.
    const std::string name = ObjSkeleton && !ObjSkeleton->HasAnimation("order") ? "oder" : "order";
    AnimationPlay(name, false, 1.f, false);
    const float duration = ObjSkeleton ? ObjSkeleton->AnimationDuration(name) : 0.f;
    co_await engine::Wait(duration);
    // The mood may have changed while the clip ran, or the celebration begun, and idle must not
    // replace what is playing now.
    if (!Upset(*this) && !is_playing_happy_anim) AnimationPlay("idle", true, 1.f, false);
    idleRoutine_ = {};
}

void CustomerObject::StopIdleCorotine() {
    if (idleRoutine_) StopRoutine(idleRoutine_);
    idleRoutine_ = {};
}

void CustomerObject::OnPauseAnimation() {
    if (ObjSkeleton) ObjSkeleton->timeScale = 0.f;
    // The flag is set only for a tween that was really running, so resuming does not play one that
    // had finished.
    if (tweenSCaleCus.IsPlaying()) {
        tweenSCaleCus.Pause();
        isTweenPaused = true;
    }
}

void CustomerObject::UnPauseAnimation() {
    if (ObjSkeleton) ObjSkeleton->timeScale = 1.f;
    if (isTweenPaused) {
        tweenSCaleCus.Play();
        isTweenPaused = false;
    }
    // Starts the step that came due during the pause. GameSetting::isOnPause must be false by now,
    // or the step is merely put off again.
    if (stepPending_) StartActionMoveCustomer();
}

void CustomerObject::SetSkeletonLayer(const std::string& layer, int order) {
    if (!ObjMeshRenderer) return;
    ObjMeshRenderer->SetOverrideSorting(true);
    ObjMeshRenderer->SetSortingLayerName(layer);
    ObjMeshRenderer->SetSortingOrder(order);
}

void CustomerObject::Face(bool left) {
    // Only the body turns; the status bubble is a separate child and is not mirrored with it.
    if (ObjBG) ObjBG->transform()->SetLocalEulerAngles({0, left ? 180.f : 0.f, 0});
}

// ---------------------------------------------------------------- walking

engine::Vec2 CustomerObject::NodePosition(int node) { return CustomerRoutes::NodePosition(node); }

int CustomerObject::SeatOfNode(int node) { return CustomerRoutes::SeatOfNode(node); }

// Outdoors the walk is a chain of tweens begun by ActionMove; along the counter isCusMove hands it
// to Update.
void CustomerObject::MoveCustomer() {
    IsMoving = true;
    if (_currentModeMove == ModeMove::MOVE_OUTDOOR) {
        GenerateListPosition();
        ActionMove();
    } else {
        isCusMove = true;
        AnimationPlay("walk", true, WalkAnimSpeed, true);
    }
}

// An outdoor walk comes here twice, first with START for the way to the door and then with GOTOBAR
// for the way to the seat. CurrentIndexTouch is a side in the first case and a seat in the second.
void CustomerObject::GenerateListPosition() {
    if (MoveTarget == Target::START)
        LstPositionMove = CustomerRoutes::Approach(GameSetting::IDRestaurant, CurrentIndexTouch);
    else
        LstPositionMove = CustomerRoutes::SeatRoute(GameSetting::IDRestaurant, CurrentIndexTouch);
}

// Moves on to the next node. At the end of the route indexPos is reset before CheckTargetAction,
// because that call may start the next leg from within, and the leg has to begin at entry 0. The
// false result tells the caller not to step any further.
bool CustomerObject::CheckDirection() {
    ++indexPos;
    if (indexPos >= static_cast<int>(LstPositionMove.size())) {
        indexPos = -1;
        IsMoving = false;
        CheckTargetAction();
        return false;
    }
    nextPos = LstPositionMove[indexPos];
    return true;
}

void CustomerObject::ActionMove() {
    if (!CheckDirection()) return;
    if (CustomerRoutes::IsDoor(GameSetting::IDRestaurant, nextPos)) StartRoutine(DoorGrow());

    constexpr int Row = CustomerRoutes::Columns;
    enum { None, Up, Right, Down, Left } dir;
    // Nodes are numbered row by row, so a difference of a whole row or more is vertical. If a row
    // had 10 nodes, then from node 23, node 33 would be up, 24 right, 13 down and 22 left.
    if (nextPos >= currentPos + Row)
        dir = Up;
    else if (nextPos > currentPos)
        dir = Right;
    else if (nextPos <= currentPos - Row)
        dir = Down;
    else
        dir = Left;  // a step onto the same node counts as one to the left
    // The clip and the facing change only on a turn; starting the clip at each node would make the
    // walk stutter.
    const bool same = (dir == Up && isUp) || (dir == Right && isRight) || (dir == Down && isDown) ||
                      (dir == Left && isLeft);
    if (!same) {
        if (dir == Up || dir == Right) Face(false);
        if (dir == Left) Face(true);
        AnimationPlay("walk", true, WalkAnimSpeed, true);
        isUp = dir == Up;
        isRight = dir == Right;
        isDown = dir == Down;
        isLeft = dir == Left;
    }
    currentPos = nextPos;
    if (currentPos <= 199) SetSkeletonLayer("Player1", 0);
    NextPos();
    StartActionMoveCustomer();
}

void CustomerObject::NextPos() { WalkData = NodePosition(currentPos); }

void CustomerObject::StartActionMoveCustomer() {
    // Only an outdoor route in progress has a step to resume; a customer walking along the counter
    // keeps IsMoving set once seated, and resuming it would drag it off its seat and seat it again.
    if (_currentModeMove != ModeMove::MOVE_OUTDOOR || indexPos < 0) return;
    // WalkData already holds the goal of this step, so noting that it is pending is enough for
    // UnPauseAnimation to start it later.
    if (GameSetting::isOnPause) {
        stepPending_ = true;
        return;
    }
    stepPending_ = false;
    // Two steps must not pull at the same position, so the earlier one ends first.
    stepTween_.Kill();
    engine::Handle<CustomerObject> self(this);
    ++idMove;
    // Each finished step calls ActionMove for the next node, which makes the route a chain of 0.25
    // s tweens that ends when CheckDirection returns false.
    stepTween_ = engine::Tweens::LocalMove(transform(), engine::Vec3{WalkData.x, WalkData.y, 0}, StepSeconds)
                     .SetTarget(this)
                     .OnComplete([self] {
                         if (self && self->gameObject()->activeInHierarchy()) self->ActionMove();
                     });
}

// Grows the customer to full size while the step tweens keep moving it; the growth lasts six
// walking steps in restaurant 1 and three elsewhere.
engine::Routine CustomerObject::DoorGrow() {
    co_await engine::Wait(0.3f);
    const float step = CustomerRoutes::TimeWalkCus();
    engine::Transform* t = transform();
    if (GameSetting::IDRestaurant == 1)
        tweenSCaleCus = engine::Tweens::Scale(t, 1.f, step * 6.f).SetTarget(this);
    else
        tweenSCaleCus = engine::Tweens::Scale(t, 1.f, step * 3.f).SetEase(engine::Ease::Linear).SetTarget(this);
    // A pause that began during the 0.3 s wait found no tween to stop, so the new one is paused
    // here and marked for UnPauseAnimation.
    if (GameSetting::isOnPause) {
        tweenSCaleCus.Pause();
        isTweenPaused = true;
    }
}

void CustomerObject::SetPosMoveTarget(int valueLastIndex) {
    // Turns IDPos back into a seat: 3 is seat 0 and 1 is seat 1 through the left door, 2 is seat 2
    // and 4 is seat 3 through the right. Any other pairing leaves -1, and the customer goes no
    // further.
    int seat = -1;
    if (CustomerRoutes::IsLeftDoor(valueLastIndex)) {
        if (IDPos == 3) seat = 0;
        else if (IDPos == 1) seat = 1;
    } else if (CustomerRoutes::IsRightDoor(valueLastIndex)) {
        if (IDPos == 4) seat = 3;
        else if (IDPos == 2) seat = 2;
    }
    if (seat < 0) return;
    CurrentIndexTouch = seat;
    // Has to be set before MoveCustomer, which generates the route by it.
    MoveTarget = Target::GOTOBAR;
    MoveCustomer();
    if (seat < static_cast<int>(LstBarClick.size()) && LstBarClick[seat]) LstBarClick[seat]->IsLock = true;
    TouchSeats();
}

void CustomerObject::Update() {
    if (!isCusMove || GameSetting::isOnPause) return;
    _speed = CustomerRoutes::SpeedCusOut() * engine::Time::deltaTime;
    const engine::Vec3 p = transform()->localPosition();
    const float dx = walkPos.x - p.x, dy = walkPos.y - p.y;
    const float dist = std::sqrt(dx * dx + dy * dy);
    // Lands exactly on the goal when this frame's step would reach or pass it: 3 units left with a
    // step of 4 goes to walkPos. The zero test also keeps the divisions below defined.
    if (dist <= _speed || dist == 0.f) {
        transform()->SetLocalPosition({walkPos.x, walkPos.y, 0});
        // Cleared first, so that whatever CheckTargetAction starts is not undone here.
        isCusMove = false;
        CheckTargetAction();
        return;
    }
    transform()->SetLocalPosition({p.x + dx / dist * _speed, p.y + dy / dist * _speed, 0});
}

// Decides what follows a finished walk: a leaving customer is removed, one at the door gets its
// seat route, and one at the counter is seated and shows its order.
void CustomerObject::CheckTargetAction() {
    switch (MoveTarget) {
        case Target::DONTSERVE: MoveDoneServe(); return;
        case Target::START:
            if (!LstPositionMove.empty()) SetPosMoveTarget(LstPositionMove.back());
            return;
        case Target::GOTOBAR: break;
        default: return;
    }
    int seat = CurrentIndexTouch;
    // Outdoors the seat is read from the node where the route ended; along the counter it is the
    // one chosen on arrival.
    if (_currentModeMove == ModeMove::MOVE_OUTDOOR)
        seat = LstPositionMove.empty() ? -1 : SeatOfNode(LstPositionMove.back());
    if (seat < 0 || seat > 3) {
        engine::Log::Warning("Customer " + std::to_string(ID_Cus) + ": its walk ended away from any seat");
        return;
    }
    CustomerLevelLink::Seated();
    Face(false);
    SetCusBar(seat);
    SetLayerBubble();
    // Locked here as well, because a customer placed through InitDataCusTus2 comes this way
    // without having locked a seat.
    if (seat < static_cast<int>(LstBarClick.size()) && LstBarClick[seat]) LstBarClick[seat]->IsLock = true;
    isOrder = true;
    TouchSeats();
    if (_audio && _audio->isPlaying()) _audio->Stop();
    SetAnimationCus();
    if (StatusPopup) StatusPopup->SetActive(true);
    SetSkeletonLayer("Player4", 2);
    if (RtfStatus) RtfStatus->transform()->SetLocalPosition({110, GameSetting::IDRestaurant == 3 ? 290.f : 285.f, 0});
    LoaddingProduct();
}
