/*
 * Shows a hint hand in restaurants 1 and 2 when the player has been idle for a while, and a second
 * hand on request after a mistake. Update counts timeShowAT down while a customer is seated,
 * findMinCus picks the customer with the least patience, and HintRes1 or HintRes2 finds the next
 * useful tap for that customer's food. The two hands are separate: showAT and hand belong to the
 * idle hint, showError and handError to the mistake, and while either flag is set the countdown
 * stands still. What the level looks like is cached in view_ and gathered again only when objects
 * or seats change.
 */
#include "tutorial/AutoTutorial.h"

#include <algorithm>
#include <tuple>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingStations.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/loop/Time.h"
#include "engine/scene/Prefabs.h"
#include "level/flow/GameLost.h"
#include "level/flow/NeedBuyCus.h"
#include "level/flow/NeedBuyTimes.h"
#include "level/flow/UIBoostInfo.h"
#include "level/flow/UIChanceHandle.h"
#include "level/flow/UIGameplayManager.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/StorageBase.h"
#include "level/play/BarClick.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"
#include "level/play/HeartTimeLest.h"
#include "level/play/StatusObject.h"
#include "tutorial/TutorialManage.h"

REGISTER_COMPONENT(AutoTutorial);

namespace {

constexpr const char* HandTemplate = "Prefabs/Tutorial/HintHand";

GameManage* Level() { return GameManage::Instance(); }

// Null for an index outside the level's list or an empty entry, so callers have to test the
// result. The station is bound before it is handed out, as the hints read its clocks straight
// away.
ItemClickBase* Station(int index) {
    GameManage* gm = Level();
    if (!gm || index < 0 || index >= static_cast<int>(gm->LstItemClick.size())) return nullptr;
    ItemClickBase* s = gm->LstItemClick[static_cast<size_t>(index)].get();
    if (s) s->Bind();
    return s;
}

StorageBase* Slot(int index) {
    GameManage* gm = Level();
    if (!gm || index < 0 || index >= static_cast<int>(gm->lstStorage.size())) return nullptr;
    return gm->lstStorage[static_cast<size_t>(index)].get();
}

// A missing pan or clock is neither cooked nor free, so Station's null can be passed straight in.
bool Cooked(ItemClickBase* pan) { return pan && pan->_clock && pan->_clock->isComplete; }
bool Free(ItemClickBase* pan) { return pan && pan->_clock && !pan->_clock->isNull; }

// The first slot in use holding `food`, -1 when none.
int SlotHolding(int food, int from, int to) {
    // Both ends are included: 0 to 3 looks at four slots. A slot that is hidden or not full is
    // passed over even when its IDFood matches.
    for (int i = from; i <= to; ++i)
        if (StorageBase* s = Slot(i); s && s->gameObject()->activeInHierarchy() && s->IDFood == food && s->isFull) return i;
    return -1;
}

bool Shown(const engine::GameObject* go) { return go && !go->IsDestroyed() && go->activeInHierarchy(); }

}  // namespace

void AutoTutorial::OnEnable() {
    SceneSingleton::OnEnable();
    // The listeners stay through a disable and are removed only in OnDestroy; the flag keeps a
    // second enable from adding them twice.
    if (listening_) return;
    listening_ = true;
    EventDispatcher::Instance().AddListener<EventName::SetHandError>(EVENT_HANDLER(SetHandError));
    EventDispatcher::Instance().AddListener<EventName::DestroyHandError>(EVENT_HANDLER(Destroy));
}

void AutoTutorial::OnDisable() { SceneSingleton::OnDisable(); }

void AutoTutorial::OnDestroy() {
    SceneSingleton::OnDestroy();
    if (!listening_) return;
    listening_ = false;
    EventDispatcher::Instance().RemoveListener<EventName::SetHandError>(EVENT_HANDLER(SetHandError));
    EventDispatcher::Instance().RemoveListener<EventName::DestroyHandError>(EVENT_HANDLER(Destroy));
}

void AutoTutorial::Start() { timeShowAT = IdleSeconds; }

// The cache holds raw pointers, so go through here before reading view_: a change in either
// counter means an object may have gone or a seat changed, and everything is gathered anew.
const AutoTutorial::LevelView& AutoTutorial::View() {
    if (view_.activity != engine::ActivityGeneration() || view_.seats != CustomerObject::SeatGeneration()) Gather();
    return view_;
}

// Out of line: it runs only on the frames after something came, went or changed seats.
[[gnu::noinline]] void AutoTutorial::Gather() {
    // Both counters are taken before the early returns below, so a gathering that ends early still
    // counts as current.
    view_.activity = engine::ActivityGeneration();
    view_.seats = CustomerObject::SeatGeneration();
    view_.blocked = ScreenBlocks();
    view_.overlay = TutorialManage::Instance();
    GameManage* gm = Level();
    view_.seatTaken =
        gm && std::any_of(gm->lstBar.begin(), gm->lstBar.end(), [](const auto& bar) { return bar && bar->ObjCustomerCurrent; });
    view_.ui = UIGameplayManager::Instance();
    view_.noPool = !view_.ui || view_.ui->lstCustomer.empty();
    view_.waiting = 0;
    if (!view_.ui) return;
    for (const auto& handle : view_.ui->lstCustomer) {
        // Only customers with an order, an active object, a patience bar and a locked seat are
        // kept. The patience itself is not tested here, because it changes every frame without a
        // new gathering.
        CustomerObject* c = handle.get();
        if (!c || !c->isOrder) continue;
        HeartTimeLest* bar = c->StatusObj ? c->StatusObj->TimeLest.get() : nullptr;
        if (!bar || !c->gameObject()->activeInHierarchy()) continue;
        BarClick* seat = c->_barClick.get();
        if (!seat || !seat->IsLock) continue;
        // More waiting customers than the queue can hold: -1 tells LeastPatient to walk the whole
        // pool instead.
        if (view_.waiting == static_cast<int>(view_.queue.size())) {
            view_.waiting = -1;
            return;
        }
        view_.queue[static_cast<size_t>(view_.waiting++)] = {c, bar};
    }
}

// Screens over the kitchen as of the last gathering; the game's own end flags are read each frame.
bool AutoTutorial::ScreenBlocks() const {
    // For these three it is enough that the object exists; the two below must also be visible.
    if (NeedBuyCus::intance() || UIChanceHandle::Instance() || NeedBuyTimes::intance()) return true;
    if (UIBoostInfo* info = UIBoostInfo::Instance(); info && Shown(info->gameObject())) return true;
    if (GameLost* lost = GameLost::Instance(); lost && Shown(lost->gameObject())) return true;
    return false;
}

// Takes both hands away, the idle one directly and the mistake one through the event that Destroy
// listens to. timeShowAT is left alone, so the countdown goes on from where it stood once the
// screen is clear.
void AutoTutorial::Update() {
    auto standDown = [this] {
        destroyHand();
        EventDispatcher::Instance().Dispatch<EventName::DestroyHandError>(id);
    };
    if (GameSetting::isGamewin || GameSetting::isGameLose) return standDown();
    const LevelView& view = View();
    if (view.blocked) return standDown();
    const int restaurant = GameSetting::IDRestaurant;
    // Restaurants 4 and 8 keep the component but get no hints; those other than 1 and 2 remove it
    // below.
    if (restaurant == 4 || restaurant == 8) return;
    if (restaurant != 1 && restaurant != 2) {
        engine::Destroy(this);
        return;
    }
    if ((view.overlay && view.overlay->isTutorial) || !GameSetting::isStartGame || GameSetting::isOnPause) return standDown();
    // A mouse press or a touch that began this frame counts as activity; a finger merely held down
    // does not start the wait again.
    bool touched = engine::Input::GetMouseButtonDown(0);
    for (int i = 0; i < engine::Input::touchCount() && !touched; ++i) touched = engine::Input::GetTouch(i).phase == engine::TouchPhase::Began;
    if (touched) {
        minCus.Reset();
        destroyHand();
        idFood = 0;
        timeShowAT = IdleSeconds;
        return;
    }
    // showAT can be set without a hand on screen, when a hint found nothing to show; then too no
    // new try is made until destroyHand clears it.
    if (showError || showAT) return;
    if (!view.seatTaken) return;
    // Runs only with a customer at a bar, and on below zero: a hint that has to wait is tried
    // again each frame without a new countdown.
    timeShowAT -= engine::Time::deltaTime;
    findMinCus();
}

// The customer seated with an order whose patience is least and still above zero; the first in
// the pool on a tie.
CustomerObject* AutoTutorial::LeastPatient() const {
    CustomerObject* best = nullptr;
    // Patience of 1000 or more is never picked. The comparison is strict, so with 12, 5 and 5 left
    // the second customer wins and the third does not replace it.
    float least = 1000.f;
    // Repeats the tests of Gather on the live pool; a change to who counts as waiting belongs in
    // both places. view_.ui is not null here, since findMinCus has turned back on noPool.
    if (view_.waiting < 0) {
        for (const auto& handle : view_.ui->lstCustomer) {
            CustomerObject* c = handle.get();
            if (!c || !c->isOrder) continue;
            HeartTimeLest* bar = c->StatusObj ? c->StatusObj->TimeLest.get() : nullptr;
            if (!bar || bar->timeTemp <= 0 || bar->timeTemp >= least) continue;
            if (!c->gameObject()->activeInHierarchy()) continue;
            BarClick* seat = c->_barClick.get();
            if (!seat || !seat->IsLock) continue;
            least = bar->timeTemp;
            best = c;
        }
        return best;
    }
    for (int i = 0; i < view_.waiting; ++i) {
        const Waiting& w = view_.queue[static_cast<size_t>(i)];
        const float left = w.bar->timeTemp;
        if (left <= 0 || left >= least) continue;
        least = left;
        best = w.customer;
    }
    return best;
}

// With no customer pool the hint starts over from the full wait. With a pool but nobody to choose,
// minCus and the countdown stay as they are.
void AutoTutorial::findMinCus() {
    if (View().noPool) {
        minCus.Reset();
        destroyHand();
        idFood = 0;
        timeShowAT = IdleSeconds;
        return;
    }
    CustomerObject* best = LeastPatient();
    if (!best) return;
    // The same customer two frames running: a hint for a customer just overtaken would jump.
    if (minCus.get() != best) {
        minCus = engine::Handle<CustomerObject>(best);
        return;
    }
    if (!showAT && timeShowAT <= 0) showAutoTutorial();
}

// Out of line, as is taking the hand away: the frame that only counts down stays short.
[[gnu::noinline]] void AutoTutorial::showAutoTutorial() {
    CustomerObject* c = minCus.get();
    if (c && c->StatusObj) {
        // The first dish still shown decides the food: with _dish[0] hidden and _dish[1] shown,
        // idFood becomes ID_Food2. If none is shown, idFood keeps its last value.
        const int foods[] = {c->ID_Food1, c->ID_Food2, c->ID_Food3};
        for (int i = 0; i < 3; ++i)
            if (Shown(c->StatusObj->_dish[static_cast<size_t>(i)].get())) {
                idFood = foods[i];
                break;
            }
    }
    // Set before the search, because showFirstStep takes it back when there is nothing to tap yet.
    showAT = true;
    showFirstStep();
}

void AutoTutorial::showFirstStep() {
    const bool placedOrNothing = GameSetting::IDRestaurant == 1 ? HintRes1() : HintRes2();
    if (!placedOrNothing) showAT = false;  // wait: try again next frame
}

// The first cooked cup of the drink machine; nothing to show when none is.
bool AutoTutorial::DrinkCup(engine::Vec3 offset) {
    // True in every case, so a drink that is not ready is not searched for again each frame. The
    // hand goes on the cup's product picture if there is one, else on the cup's clock.
    ItemClickBase* drink = Station(0);
    if (!drink) return true;
    for (size_t cup = 0; cup < drink->Lstclock.size() && cup < 3; ++cup) {
        ClockBase* clock = drink->Lstclock[cup].get();
        if (clock && clock->isComplete) {
            engine::Transform* picture = clock->ObjProduct ? clock->ObjProduct->transform() : clock->transform();
            setHand(picture, offset, drink);
            return true;
        }
    }
    return true;
}

// Restaurant 2 cooks eggs on pans 1-3 into slots 0-2 and flour on pans 4-6 into slots 3-5; how many
// of each are in use follows their upgrade levels.
bool AutoTutorial::HintRes2() {
    const int eggPans = GameSettingStations::Pan_Egg_Up.get();
    const int flourPans = GameSettingStations::Pan_Flour_Up.get();
    // The levels serve as counts of slots and cups and are held to 0 to 3, the size of each group.
    // At level 2, slots 0 and 1 are searched for eggs and slots 3 and 4 for flour; at level 0 the
    // search is skipped and answers -1.
    const int slotsA = std::clamp(GameSettingStations::Res2_Storage1_Up.get(), 0, 3);
    const int slotsB = std::clamp(GameSettingStations::Res2_Storage2_Up.get(), 0, 3);
    const int cups = std::clamp(GameSettingStations::Res2_MachineYogurt_Up.get(), 0, 3);
    auto inA = [slotsA](int food) { return slotsA > 0 ? SlotHolding(food, 0, slotsA - 1) : -1; };
    auto inB = [slotsB](int food) { return slotsB > 0 ? SlotHolding(food, 3, 3 + slotsB - 1) : -1; };
    auto slotHand = [this](int slot) {
        if (StorageBase* s = Slot(slot)) setHand(s->transform(), slot == 5 ? engine::Vec3{0, 50, 0} : engine::Vec3{0, 0, 0}, nullptr);
        return true;
    };
    auto stationHand = [this](int station) {
        if (ItemClickBase* s = Station(station)) setHand(s->transform(), {0, 0, 0}, s);
        return true;
    };
    // A group with no slots in use is not full, and a missing slot makes it not full as well.
    auto groupFull = [](int first, int inUse) {
        if (inUse <= 0) return false;
        for (int i = first; i < first + inUse; ++i)
            if (StorageBase* slot = Slot(i); !slot || !slot->isFull) return false;
        return true;
    };
    // The way to a new base food: a cooked pan is pointed at first, then the ingredient if a pan
    // is free. False means wait, either because the slots are full and more cooking has no place
    // to go, or because each pan in use is busy.
    auto chain = [&](int firstPan, int pans, int slotFirst, int slotsInUse, int ingredient) {
        for (int k = 1; k <= 3 && k <= pans; ++k)
            if (ItemClickBase* pan = Station(firstPan + k - 1); Cooked(pan)) {
                setHand(pan->transform(), {0, 0, 0}, pan);
                return true;
            }
        if (groupFull(slotFirst, slotsInUse)) return false;
        for (int k = 1; k <= 3 && k <= pans; ++k)
            if (Free(Station(firstPan + k - 1))) return stationHand(ingredient);
        return false;
    };
    // Pans are numbered from firstPan: with flourPans at 2, stations 4 and 5 are looked at and the
    // hand may go to ingredient station 10. A level above 3 still gives three pans.
    auto eggChain = [&] { return chain(1, eggPans, 0, slotsA, 7); };
    auto flourChain = [&] { return chain(4, flourPans, 3, slotsB, 10); };
    // Each case works backwards from the finished food: serve it if a slot holds it, else point at
    // the topping for the nearest stage in a slot, else start the chain. For food 5 with only food
    // 3 in a slot the hand goes to station 9; with only food 2 it goes to station 8.
    switch (idFood) {
        case 1: return DrinkCup({80, -20, 0});
        case 2:
            if (int s = inA(2); s >= 0) return slotHand(s);
            return eggChain();
        case 3:
            if (int s = inA(3); s >= 0) return slotHand(s);
            if (inA(2) >= 0) return stationHand(8);
            return eggChain();
        case 4:
            if (int s = inA(4); s >= 0) return slotHand(s);
            if (inA(2) >= 0) return stationHand(9);
            return eggChain();
        case 5:
            if (int s = inA(5); s >= 0) return slotHand(s);
            if (inA(3) >= 0) return stationHand(9);
            if (inA(4) >= 0 || inA(2) >= 0) return stationHand(8);
            return eggChain();
        case 6:
            if (int s = inB(6); s >= 0) return slotHand(s);
            return flourChain();
        case 7:
            if (int s = inB(7); s >= 0) return slotHand(s);
            if (inB(6) >= 0) return stationHand(11);
            return flourChain();
        case 8:
            if (int s = inB(8); s >= 0) return slotHand(s);
            if (inB(6) >= 0) return stationHand(12);
            return flourChain();
        case 9:
            if (int s = inB(9); s >= 0) return slotHand(s);
            if (inB(7) >= 0) return stationHand(12);
            if (inB(8) >= 0 || inB(6) >= 0) return stationHand(11);
            return flourChain();
        case 10: return YogurtHint(cups);
        default: return true;
    }
}

// A filled cup among those in use gets the hand, on its picture if it has one. With cups at 2,
// only cups 0 and 1 are offered.
bool AutoTutorial::YogurtHint(int cups) {
    ItemClickBase* machine = Station(13);
    ClockBase* clock = machine ? machine->_clock.get() : nullptr;
    if (!clock) return true;
    auto filled = [clock](int cup) { return cup < static_cast<int>(clock->LstCoffee.size()) && clock->LstCoffee[static_cast<size_t>(cup)] != 0; };
    for (int cup = 0; cup < cups; ++cup) {
        if (!filled(cup)) continue;
        engine::GameObject* picture = cup < static_cast<int>(clock->FriedFood.size()) ? clock->FriedFood[static_cast<size_t>(cup)].get() : nullptr;
        setHand(picture ? picture->transform() : clock->transform(), {0, 0, 0}, machine);
        return true;
    }
    bool anyFilled = false;
    for (int cup = 0; cup < 3; ++cup) anyFilled = anyFilled || filled(cup);
    // All three cups are checked here, not just those in use: while the clock shows or a cup is
    // filled the machine is not ready for a tap, so the hint waits.
    if (Shown(clock->gameObject()) || anyFilled) return false;
    setHand(machine->transform(), {0, 0, 0}, machine);
    return true;
}

// False to wait a frame; true when a hand was placed or nothing is to be shown.
bool AutoTutorial::HintRes1() {
    auto slotHand = [this](int slot) {
        if (StorageBase* s = Slot(slot)) setHand(s->transform(), {0, 0, 0}, nullptr);
        return true;
    };
    auto donutChain = [this]() {
        for (int pan = 1; pan <= 4; ++pan)
            if (ItemClickBase* p = Station(pan); Cooked(p)) {
                setHand(p->transform(), {0, 0, 0}, p);
                return true;
            }
        const int pans = GameSettingStations::Pan_Donut_Up.get();
        // Pans 1 and 2 need level 1, pans 3 and 4 level 2: at level 1 a free pan 3 does not lead
        // to the dough. The search for a cooked pan above looks at all four whatever the level.
        if (((Free(Station(1)) || Free(Station(2))) && pans >= 1) || ((Free(Station(3)) || Free(Station(4))) && pans >= 2))
            if (ItemClickBase* dough = Station(5)) {
                setHand(dough->transform(), {0, 0, 0}, dough);
                return true;
            }
        return false;
    };
    auto topping = [this](int station) {
        if (ItemClickBase* s = Station(station)) setHand(s->transform(), {0, 0, 0}, s);
        return true;
    };
    auto holding = [](int food) { return SlotHolding(food, 0, 3); };
    // The same backward search as in HintRes2, over slots 0 to 3. For food 6, a slot with food 4
    // leads to station 7; failing that, one with food 2 leads to station 6; with neither, the
    // donut chain starts.
    switch (idFood) {
        case 1: return DrinkCup({-30, 100, 0});
        case 2:
            if (int s = holding(2); s >= 0) return slotHand(s);
            return donutChain();
        case 3:
            if (int s = holding(3); s >= 0) return slotHand(s);
            if (holding(2) >= 0) return topping(8);
            return donutChain();
        case 4:
            if (int s = holding(4); s >= 0) return slotHand(s);
            if (holding(2) >= 0) return topping(6);
            return donutChain();
        case 5:
            if (int s = holding(5); s >= 0) return slotHand(s);
            if (holding(3) >= 0) return topping(9);
            if (holding(2) >= 0) return topping(8);
            return donutChain();
        case 6:
            if (int s = holding(6); s >= 0) return slotHand(s);
            if (holding(4) >= 0) return topping(7);
            if (holding(2) >= 0) return topping(6);
            return donutChain();
        default: return true;
    }
}

engine::GameObject* AutoTutorial::MakeHand(engine::Transform* parent, engine::Vec3 local) {
    engine::GameObject* go = engine::Prefabs::Instantiate(HandTemplate, parent);
    if (!go) return nullptr;
    go->transform()->SetLocalPosition(local);
    go->SetActive(true);
    return go;
}

// The old hand goes first, so there is one idle hand at most. Without a station, as for a storage
// slot, itemclick and hintedClock keep their earlier values.
void AutoTutorial::setHand(engine::Transform* parent, engine::Vec3 local, ItemClickBase* station) {
    if (!parent) return;
    if (hand) engine::Destroy(hand.get());
    hand = engine::Handle<engine::GameObject>(MakeHand(parent, local));
    if (station) {
        itemclick = engine::Handle<ItemClickBase>(station);
        hintedClock = station->_clock;
    }
}

// Clearing showAT is what lets Update count and search again. The wait itself is not restarted;
// callers that want a full wait set timeShowAT themselves.
[[gnu::noinline]] void AutoTutorial::destroyHand() {
    showAT = false;
    if (hand) engine::Destroy(hand.get());
    hand.Reset();
}

// The wait is not restarted here: if it has already run out, the next customer gets a hint once
// findMinCus has picked the same one two frames running.
void AutoTutorial::destroyHandWhenCusMove() {
    minCus.Reset();
    destroyHand();
}

// minCus stays, so a customer already chosen need not be confirmed again when the wait ends.
void AutoTutorial::resetTime() {
    timeShowAT = 4.f;
    destroyHand();
    idFood = 0;
}

// The event goes out with the previous id before the new one is stored, and it has to come before
// SetHandEvent: Destroy answers it and would otherwise remove the new hand and clear showError.
void AutoTutorial::SetHandError(const HandErrorRequest& request) {
    EventDispatcher::Instance().Dispatch<EventName::DestroyHandError>(id);
    SetHandEvent(request.target, request.isStorage, request.juice);
    id = request.target;
}

void AutoTutorial::SetHandEvent(int index, bool isStorage, int idJuice) {
    showError = true;
    engine::Transform* parent = nullptr;
    if (isStorage) {
        if (StorageBase* s = Slot(index)) parent = s->transform();
    } else if (ItemClickBase* s = Station(index)) {
        parent = s->transform();
        // Station 0 has several cups, so the hand goes to the cup named by idJuice; an index out
        // of range, or an empty entry, leaves it on the station.
        if (index == 0 && idJuice >= 0 && idJuice < static_cast<int>(s->Lstclock.size()) && s->Lstclock[static_cast<size_t>(idJuice)])
            parent = s->Lstclock[static_cast<size_t>(idJuice)]->transform();
    }
    if (!parent) return;
    if (handError) engine::Destroy(handError.get());
    handError = engine::Handle<engine::GameObject>(MakeHand(parent, {0, 0, 0}));
}

// The argument is ignored: there is one mistake hand, and any such event removes it. This member
// hides the engine's function of the same name inside the class, hence the engine:: in front of
// the calls.
void AutoTutorial::Destroy(int) {
    if (handError) engine::Destroy(handError.get());
    handError.Reset();
    showError = false;
}
