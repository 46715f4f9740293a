/*
 * Runs restaurant 8's stations: pizzas built step by step in storage slots, ovens that are tapped
 * to serve or throw away, drink and cannoli counters, and plated meat with toppings. A slot goes
 * from dough 0 to sauced pizza 2 and then through the topped ids up to 17, each step choosing the
 * first slot that can take it. When a pizza step finds no slot, the hint hand points to the step
 * that is missing. Serving passes callbacks to ServeAuto, and those do the clearing. Rule
 * describes the same steps as data and shares ToppedPizza with the taps.
 */
#include "level/kitchen/ItemClickRes8.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "core/events/EventDispatcher.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingStations.h"
#include "core/ui/AudioManage.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Registry.h"
#include "engine/core/Transform.h"
#include "engine/loop/Time.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ClockRes8.h"
#include "level/kitchen/ConfigFoodRes8.h"
#include "level/kitchen/KitchenArt.h"
#include "level/kitchen/KitchenLevel.h"
#include "level/kitchen/StorageBase.h"

REGISTER_COMPONENT(ItemClickRes8);

using G = GameSettingStations;

namespace {
// Widens the double-tap limit a little, so that float rounding cannot reject a tap that falls
// right on it.
constexpr float WindowSlack = 1e-4f;
constexpr int EmptyDish = 0;  // the composer's first value: nothing drawn
AudioManage* Audio() { return AudioManage::instance.get(); }

template <EventName E, class A>
void Dispatch(A&& payload) {
    EventDispatcher::Instance().Dispatch<E>(std::forward<A>(payload));
}
void HandAt(int station) { Dispatch<EventName::SetHandError>(HandErrorRequest{station, false, 0}); }

// Toppings are bits 1, 2, 4 and 8 over the sauced pizza 2, except the two ids that swapped places.
int PizzaBits(int id) {
    // The plain pattern is id = bits + 2, but 13 stands for bits 12 and 14 for bits 11. Ids
    // outside the table, dough 0 among them, give -1.
    static const std::map<int, int> bits = {{2, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 6}, {9, 7},
                                            {10, 8}, {11, 9}, {12, 10}, {13, 12}, {14, 11}, {15, 13}, {16, 14}, {17, 15}};
    auto it = bits.find(id);
    return it == bits.end() ? -1 : it->second;
}
// Exact inverse of PizzaBits for bits 0 to 15. The two exceptions must stay in step with that
// table, or adding a topping would give the wrong pizza.
int PizzaOfBits(int bits) {
    if (bits == 12) return 13;
    if (bits == 11) return 14;
    return bits + 2;
}
}  // namespace

// Adds a topping by setting its bit. Pizza 4 has bits 2; topping 1 makes them 3, which is pizza 5.
// Topping 4 on pizza 5 gives bits 11, which is pizza 14 and not 13. Returns -1 when the pizza
// cannot take the topping.
int ItemClickRes8::ToppedPizza(int id, int topping) {
    const int bits = PizzaBits(id);
    // Dough has no bits, so a topping is refused until the sauce is on.
    if (bits < 0 || topping < 1 || topping > 4) return -1;
    const int bit = 1 << (topping - 1);
    if (bits & bit) return -1;
    return PizzaOfBits(bits | bit);
}

int ItemClickRes8::PizzaSlots() { return std::clamp(G::Res_Item5_Up.get(), 0, 3); }

// Gives 0 when the clock is null, is not a ClockRes8 or has no ConfigFood. It does not bind the
// clock itself; ServerFood does that first.
int ItemClickRes8::OvenFood() const {
    auto* clock = dynamic_cast<ClockRes8*>(_clock.get());
    return clock && clock->ConfigFood ? clock->ConfigFood->id : 0;
}

// Only a finished pizza that has not burnt is offered. The oven is emptied by the callback alone,
// so a pizza that nobody takes stays where it is.
void ItemClickRes8::ServerFood() {
    Bind();
    if (!_clock || !_clock->isComplete || _clock->Burn) return;
    // The handle lets the callback find out whether this station still exists when it runs.
    engine::Handle<ItemClickRes8> self(this);
    KitchenLevel::ServeAuto(OvenFood(), _clock->transform(), [self] {
        if (self) self->OvenServed();
    }, nullptr);
}

// Returns the oven to its empty state after a sale. Setting the id to 0 matters as much as
// clearing the picture, because OvenFood reads the id.
void ItemClickRes8::OvenServed() {
    if (!_clock) return;
    _clock->isComplete = false;
    if (auto* clock = dynamic_cast<ClockRes8*>(_clock.get()); clock && clock->ConfigFood) {
        clock->ConfigFood->SetFood(EmptyDish);
        clock->ConfigFood->id = 0;
        clock->ConfigFood->gameObject()->SetActive(false);
    }
    _clock->GetFood();
    _clock->gameObject()->SetActive(false);
}

// Empties the oven without a sale, for a burnt pizza or a double tap on a finished one. It does
// the same clearing as OvenServed and also ends the smoke and burn states.
void ItemClickRes8::TrashOven() {
    if (!_clock) return;
    if (Audio()) Audio()->PlaySoundTrash();
    _clock->GetFood();
    _clock->gameObject()->SetActive(false);
    if (auto* clock = dynamic_cast<ClockRes8*>(_clock.get()); clock && clock->ConfigFood) {
        clock->ConfigFood->SetFood(EmptyDish);
        clock->ConfigFood->id = 0;
        clock->ConfigFood->gameObject()->SetActive(false);
    }
    _clock->StateSmoke(false);
    _clock->StateBurn(false);
    // If Burn stayed set, Oven would treat the next pizza as burnt and ServerFood would refuse to
    // serve it.
    _clock->Burn = false;
}

void ItemClickRes8::Oven() {
    Bind();
    if (Audio()) Audio()->PlayFoodClick();
    Dispatch<EventName::ResetIsClick>(gameObject());
    if (!_clock) return;
    // Burnt food is handled before the isComplete test, so it never reaches the serving path. The
    // pizza goes only if CheckRemoveFood runs the callback.
    if (_clock->Burn) {
        engine::Handle<ItemClickRes8> self(this);
        CheckRemoveFood([self] {
            if (self) self->TrashOven();
        });
        return;
    }
    // Once a first tap has sold the pizza, isComplete is false and a quick second tap ends here.
    // Only an unsold pizza can be thrown away by double tap.
    if (!_clock->isComplete) return;
    const float now = engine::Time::time;
    // With a delayDone of 0.3, taps at 10.0 and 10.25 throw the pizza away, while a second tap at
    // 10.5 counts as a new first tap and tries to serve again.
    if (onClickDone && now - timeClickDone <= delayDone + WindowSlack) {
        GameSetting::isItemRecebin = true;
        TrashOven();
        // Both values are reset so that a third quick tap starts a new pair.
        onClickDone = false;
        timeClickDone = 0.f;
        return;
    }
    onClickDone = true;
    timeClickDone = now;
    ServerFood();
}

// Points the hand at the sauce if this slot holds dough without it. The result tells the caller to
// stop, so one tap gives at most one hint.
bool ItemClickRes8::CheckStorageToShowHand(StorageBase* slot) {
    if (!slot || !slot->isFull || slot->IDFood != 0) return false;
    HandAt(SauceStation);
    return true;
}

bool ItemClickRes8::CheckStorageToShowHandFullFalse(StorageBase* slot) {
    if (!slot || slot->isFull) return false;
    HandAt(DoughStation);
    return true;
}

// Looks for unsauced dough in all slots before it looks for an empty one. With slot 0 empty and
// dough in slot 1 the hand goes to the sauce, not to the dough. If each slot holds a sauced pizza
// there is no hint.
void ItemClickRes8::SetAutoHand() {
    const int n = PizzaSlots();
    for (int i = 0; i < n; ++i)
        if (CheckStorageToShowHand(KitchenLevel::Storage(i))) return;
    for (int i = 0; i < n; ++i)
        if (CheckStorageToShowHandFullFalse(KitchenLevel::Storage(i))) return;
}

void ItemClickRes8::GetBot() {
    if (Audio()) Audio()->PlayFoodClick();
    Dispatch<EventName::ResetIsClick>(gameObject());
    const int n = PizzaSlots();
    for (int i = 0; i < n; ++i) {
        StorageBase* slot = KitchenLevel::Storage(i);
        // Occupancy is judged by isFull and not by the dish, because 0 is the id of real dough.
        if (!slot || slot->isFull) continue;
        slot->InitFoodStorage(0);
        slot->isFull = true;
        // Reached only when dough was laid; with no free slot the tap ends in a hint instead.
        Dispatch<EventName::DestroyHandError>(6);
        return;
    }
    SetAutoHand();
}

void ItemClickRes8::Sauce() {
    if (Audio()) Audio()->PlayGetPlate();
    Dispatch<EventName::ResetIsClick>(gameObject());
    const int n = PizzaSlots();
    for (int i = 0; i < n; ++i) {
        StorageBase* slot = KitchenLevel::Storage(i);
        // Only full slots with dish 0 qualify, so an empty slot or a pizza that already has sauce
        // is passed over.
        if (!slot || !slot->isFull || slot->IDFood != 0) continue;
        slot->InitFoodStorage(2);
        slot->isFull = true;
        Dispatch<EventName::DestroyHandError>(6);
        return;
    }
    // No slot holds plain dough at this point, so the only useful hint is to lay some in an empty
    // slot.
    for (int i = 0; i < n; ++i)
        if (CheckStorageToShowHandFullFalse(KitchenLevel::Storage(i))) return;
}

// Skips pizzas that already have the topping. With pizza 3 in slot 0 and pizza 2 in slot 1,
// topping 1 goes to slot 1 and makes it 3.
void ItemClickRes8::PizzaTopping(int topping) {
    Dispatch<EventName::ResetIsClick>(gameObject());
    if (Audio()) Audio()->PlayGetPlate();
    const int n = PizzaSlots();
    for (int i = 0; i < n; ++i) {
        StorageBase* slot = KitchenLevel::Storage(i);
        if (!slot || !slot->isFull) continue;
        const int to = ToppedPizza(slot->IDFood, topping);
        if (to < 0) continue;
        slot->InitFoodStorage(to);
        slot->isFull = true;
        return;
    }
    SetAutoHand();
}

// Offers just the first filled cup and then stops. All cups are the same dish 1, so if no one
// wants the first, trying the others would not help.
void ItemClickRes8::DrinkCounter() {
    Bind();
    if (!_clock) return;
    const int n = std::min<int>(G::Res_Item1_Up.get(), static_cast<int>(_clock->LstCoffee.size()));
    for (int k = 0; k < n; ++k) {
        if (_clock->LstCoffee[static_cast<size_t>(k)] == 0) continue;
        engine::GameObject* cup = static_cast<size_t>(k) < _clock->FriedFood.size() ? _clock->FriedFood[static_cast<size_t>(k)].get() : nullptr;
        // The callback checks handles to both the station and the cup, as either may be gone by
        // the time it runs.
        engine::Handle<ItemClickRes8> self(this);
        engine::Handle<engine::GameObject> cupHandle(cup);
        KitchenLevel::ServeAuto(1, cup ? cup->transform() : _clock->transform(), [self, cupHandle, k] {
            if (!self || !self->_clock) return;
            ClockBase* clock = self->_clock.get();
            if (Audio()) Audio()->PlayGetDrink();
            clock->LstCoffee[static_cast<size_t>(k)] = 0;
            clock->isComplete = false;
            // The cup object stays visible and switches to its empty animation, named after the
            // level: "Lv2_empty" at level 2.
            if (cupHandle)
                if (auto* skeleton = cupHandle->GetComponent<engine::SkeletonGraphic>())
                    KitchenArt::Play(skeleton,
                                     "Lv" + std::to_string(G::Res_Item7_Up.get()) + "_empty", false);
            clock->PlayAnimRot();
            Dispatch<EventName::ResetIsClick>(self->gameObject());
        }, nullptr);
        return;
    }
}

// Works like DrinkCounter for dish 22, except that the sold item is hidden instead of shown empty.
void ItemClickRes8::CannoliCounter() {
    Bind();
    if (!_clock) return;
    const int n = std::min<int>(G::Res_Item4_Up.get(), static_cast<int>(_clock->LstCoffee.size()));
    for (int k = 0; k < n; ++k) {
        if (_clock->LstCoffee[static_cast<size_t>(k)] == 0) continue;
        engine::GameObject* item = static_cast<size_t>(k) < _clock->FriedFood.size() ? _clock->FriedFood[static_cast<size_t>(k)].get() : nullptr;
        engine::Handle<ItemClickRes8> self(this);
        engine::Handle<engine::GameObject> itemHandle(item);
        KitchenLevel::ServeAuto(22, item ? item->transform() : _clock->transform(), [self, itemHandle, k] {
            if (!self || !self->_clock) return;
            if (Audio()) Audio()->PlayGetDrink();
            if (itemHandle) itemHandle->SetActive(false);
            self->_clock->LstCoffee[static_cast<size_t>(k)] = 0;
            self->_clock->isComplete = false;
            Dispatch<EventName::ResetIsClick>(self->gameObject());
        }, nullptr);
        return;
    }
}

// Changes the first plate whose dish is a key in the table. Both toppings can go on in either
// order: 18, 19, 21 or 18, 20, 21.
void ItemClickRes8::MeatTopping(const std::map<int, int>& table) {
    if (Audio()) Audio()->PlayGetPlate();
    Dispatch<EventName::ResetIsClick>(gameObject());
    const int n = std::clamp(G::Res_Item6_Up.get(), 0, 3);
    for (int i = FirstMeatPlate; i < FirstMeatPlate + n; ++i) {
        StorageBase* plate = KitchenLevel::Storage(i);
        if (!plate || !plate->isFull) continue;
        // Binding comes first because _configFood is read right after; a plate that still has none
        // is skipped.
        plate->Bind();
        if (!plate->_configFood) continue;
        auto it = table.find(plate->IDFood);
        if (it == table.end()) continue;
        plate->InitFoodStorage(it->second);
        plate->isFull = true;
        return;
    }
}

void ItemClickRes8::RestaurantAction() {
    ItemClickBase::RestaurantAction();
    switch (TypePos) {
    case TypeMovePos::PAN1: case TypeMovePos::PAN2: case TypeMovePos::PAN3: Oven(); return;
    case TypeMovePos::POINT1: GetBot(); return;
    case TypeMovePos::POINT2: Sauce(); return;
    case TypeMovePos::POINT3: PizzaTopping(1); return;
    case TypeMovePos::POINT4: PizzaTopping(2); return;
    case TypeMovePos::POINT5: PizzaTopping(3); return;
    case TypeMovePos::POINT6: PizzaTopping(4); return;
    case TypeMovePos::POINT7: DrinkCounter(); return;
    // Both machines start by switching on their own clock's object. One that is already active is
    // left alone.
    case TypeMovePos::POINT8:
    case TypeMovePos::POINT10:
        if (Audio()) Audio()->PlayGetPlate();
        Dispatch<EventName::ResetIsClick>(gameObject());
        Bind();
        if (_clock && !_clock->gameObject()->activeSelf()) _clock->gameObject()->SetActive(true);
        return;
    case TypeMovePos::POINT9: CannoliCounter(); return;
    case TypeMovePos::POINT11: MeatTopping({{18, 19}, {20, 21}}); return;
    case TypeMovePos::POINT12: MeatTopping({{18, 20}, {19, 21}}); return;
    default: return;
    }
}

StationRule ItemClickRes8::Rule() const {
    const int pizzas = PizzaSlots();
    const int meat = std::clamp(G::Res_Item6_Up.get(), 0, 3);
    // Builds the table by asking ToppedPizza about each sauced id, so the rule cannot drift from
    // what PizzaTopping does. Each topping gives eight pairs, one for each pizza that lacks it;
    // for topping 1 these include 2 to 3 and 12 to 14.
    auto pizzaTopping = [pizzas](int topping) {
        std::vector<std::pair<int, int>> changes;
        for (int id = 2; id <= 17; ++id)
            if (const int to = ToppedPizza(id, topping); to > 0) changes.emplace_back(id, to);
        return StationRule::Topping(0, pizzas, std::move(changes));
    };
    // The drink, meat and cannoli rules name the tapped station itself as the machine, so its
    // place is looked up and not fixed.
    const int self = KitchenLevel::StationIndex(this);
    switch (TypePos) {
    // Carries the dish now in this oven, or 0 when there is none.
    case TypeMovePos::PAN1: case TypeMovePos::PAN2: case TypeMovePos::PAN3: return StationRule::Oven(0, pizzas, OvenFood());
    case TypeMovePos::POINT1: return StationRule::Plate(0, pizzas, 0);
    case TypeMovePos::POINT2: return StationRule::Topping(0, pizzas, {{0, 2}});
    case TypeMovePos::POINT3: return pizzaTopping(1);
    case TypeMovePos::POINT4: return pizzaTopping(2);
    case TypeMovePos::POINT5: return pizzaTopping(3);
    case TypeMovePos::POINT6: return pizzaTopping(4);
    case TypeMovePos::POINT7: return StationRule::Machine(StationRule::Kind::MachineServe, self, G::Res_Item1_Up.get(), 1);
    case TypeMovePos::POINT8: return StationRule::Machine(StationRule::Kind::MachineStart, self, 0, 18);
    case TypeMovePos::POINT10: return StationRule::Machine(StationRule::Kind::MachineStart, self, 0, 22);
    case TypeMovePos::POINT9: return StationRule::Machine(StationRule::Kind::MachineServe, self, G::Res_Item4_Up.get(), 22);
    // These pairs repeat the tables passed to MeatTopping and have to be changed together with
    // them.
    case TypeMovePos::POINT11: return StationRule::Topping(FirstMeatPlate, meat, {{18, 19}, {20, 21}});
    case TypeMovePos::POINT12: return StationRule::Topping(FirstMeatPlate, meat, {{18, 20}, {19, 21}});
    default: return {};
    }
}
