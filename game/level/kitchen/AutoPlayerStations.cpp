/*
 * Chooses the next tap in the kitchens of restaurants 5 to 11. Step tries its helpers in order of
 * urgency: serve from plates, serve a drink, throw out burnt food, then cook; the first that taps
 * ends the decision. The helpers read the plates, stations and clocks afresh on each call, so
 * nothing about the kitchen is carried over except lastTap. That map is shared by the helpers and
 * keeps two separate decisions from adding up to an accidental double tap.
 */
#include "level/kitchen/AutoPlayerStations.h"

#include <algorithm>
#include <set>
#include <vector>

#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/loop/Time.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ClockRes8.h"
#include "level/kitchen/ConfigFoodRes8.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/KitchenLevel.h"
#include "level/kitchen/StorageBase.h"

namespace {

// A plate or station tapped again this soon would count as a double tap and throw its food away.
constexpr float Cooldown = 0.6f;
// Object instance id to the game time of its last tap; it lives as long as the program, so it
// outlasts a level.
std::map<int, float> lastTap;

// One cooked food: the ingredient that starts its pans, the pans and the plates it goes to, and
// the dishes that start from it.
struct PanLine {
    // The ranges below are positions in KitchenLevel's station and storage lists: firstPan 8 with
    // 3 pans means stations 8, 9 and 10.
    TypeMovePos ingredient;
    int firstPan, pans;
    int firstPlate, plates;
    std::set<int> dishes;
};

// Restaurant 8 has no entry because BakePizzas handles it; an id without lines gets the empty
// list, and CookLines then does nothing.
const std::vector<PanLine>& Lines(int restaurant) {
    static const std::map<int, std::vector<PanLine>> lines{
        {5, {{TypeMovePos::POINT1, 8, 3, 0, 3, {2, 3, 4, 5}}, {TypeMovePos::POINT4, 11, 3, 3, 3, {6, 7, 8, 9}}}},
        {6, {{TypeMovePos::POINT1, 8, 3, 0, 3, {2, 3, 4, 5}}, {TypeMovePos::POINT4, 11, 3, 3, 3, {6, 7, 8, 9}}}},
        {7, {{TypeMovePos::POINT1, 9, 3, 0, 3, {3, 4, 5, 6, 7, 8, 9, 10}}}},
        {9, {{TypeMovePos::MAINFOOD1, 1, 3, 0, 3, {2, 3, 4, 5}}}},
        {10, {{TypeMovePos::MAINFOOD1, 1, 3, 0, 3, {2, 3, 4, 5}}}},
        {11, {{TypeMovePos::MAINFOOD1, 1, 3, 0, 3, {2, 3, 4, 5}}}},
    };
    static const std::vector<PanLine> none;
    auto it = lines.find(restaurant);
    return it == lines.end() ? none : it->second;
}

// The drink counters' places in the station list.
const std::set<TypeMovePos>& DrinkCounters() {
    static const std::set<TypeMovePos> kinds{TypeMovePos::POINT7, TypeMovePos::POINT6, TypeMovePos::TRAYDRINK};
    return kinds;
}

bool Shown(engine::GameObject* go) { return go && go->activeInHierarchy(); }

bool Cool(engine::GameObject* go) {
    auto it = lastTap.find(go->GetInstanceID());
    // A stored time later than now means the game clock has started over, so the old entry must
    // not block the tap.
    return it == lastTap.end() || engine::Time::time - it->second >= Cooldown || engine::Time::time < it->second;
}

bool TapOnce(const AutoPlayerStations::Tap& tap, engine::GameObject* go) {
    if (!go || !Cool(go)) return false;
    // The time is noted before the tap and stays even if the tap fails, so a refused object is
    // also left alone for the cooldown.
    lastTap[go->GetInstanceID()] = engine::Time::time;
    return tap(go);
}

int Need(const std::map<int, int>& needed, int id) {
    auto it = needed.find(id);
    return it == needed.end() ? 0 : it->second;
}

ClockBase* ClockOf(ItemClickBase* station) {
    if (!station) return nullptr;
    station->Bind();
    return station->_clock.get();
}

StorageBase* Plate(int i) {
    StorageBase* plate = KitchenLevel::Storage(i);
    return plate && Shown(plate->gameObject()) ? plate : nullptr;
}

// A wanted plate still in its cooldown is passed over and the next plate gets its chance.
bool ServePlates(const std::map<int, int>& needed, const AutoPlayerStations::Tap& tap, int restaurant) {
    for (int i = 0; i < KitchenLevel::StorageCount(); ++i) {
        StorageBase* plate = Plate(i);
        if (!plate || !plate->isFull || Need(needed, plate->IDFood) <= 0) continue;
        // A pizza slot's tap bakes its pizza instead of serving it.
        if (restaurant == 8 && i < 3) continue;
        if (TapOnce(tap, plate->gameObject())) return true;
    }
    return false;
}

bool ServeDrinks(const std::map<int, int>& needed, const AutoPlayerStations::Tap& tap) {
    // Dish id 1 is the one the drink counters serve; without an order for it no counter is looked
    // at.
    if (Need(needed, 1) <= 0) return false;
    for (int i = 0; i < KitchenLevel::StationCount(); ++i) {
        ItemClickBase* s = KitchenLevel::Station(i);
        if (!s || !Shown(s->gameObject()) || !DrinkCounters().count(s->TypePos)) continue;
        s->Bind();
        // Counters show a ready drink in two ways: a finished cup clock in Lstclock whose picture
        // is visible, or a non-zero entry in the LstCoffee of the station's own clock. The first
        // ready counter decides the result, even if its cooldown refuses the tap.
        for (const auto& cup : s->Lstclock)
            if (cup && cup->isComplete && Shown(cup->item ? cup->item.get() : cup->gameObject()))
                return TapOnce(tap, s->gameObject());
        if (ClockBase* own = s->_clock.get())
            for (int c : own->LstCoffee)
                if (c != 0) return TapOnce(tap, s->gameObject());
    }
    return false;
}

bool TrashBurnt(const AutoPlayerStations::Tap& tap) {
    if (GameSetting::Condition_Level == 1) return false;  // throwing food away would lose the level
    for (int i = 0; i < KitchenLevel::StationCount(); ++i) {
        ItemClickBase* s = KitchenLevel::Station(i);
        // This goes by the enum's order: kinds placed after PAN6 are not checked for burnt food.
        if (!s || !Shown(s->gameObject()) || s->TypePos > TypeMovePos::PAN6) continue;
        ClockBase* clock = ClockOf(s);
        if (!clock || !clock->Burn) continue;
        // Two taps in a row make the double tap that throws food away, so this goes past TapOnce,
        // whose cooldown would refuse the second one. The time is still noted to hold off later
        // taps.
        tap(s->gameObject());
        lastTap[s->gameObject()->GetInstanceID()] = engine::Time::time;
        return tap(s->gameObject());
    }
    return false;
}

// Handles each line in turn: a finished pan is emptied first, otherwise a new pan is started if
// orders and plates leave room for it. Plates are counted before pans because both choices depend
// on the number of empty ones.
bool CookLines(int restaurant, const std::map<int, int>& needed, const AutoPlayerStations::Tap& tap) {
    for (const PanLine& line : Lines(restaurant)) {
        int wanted = 0;
        for (int id : line.dishes) wanted += std::max(0, Need(needed, id));
        int onPlates = 0, emptyPlates = 0;
        for (int p = line.firstPlate; p < line.firstPlate + line.plates; ++p)
            if (StorageBase* plate = Plate(p)) {
                if (!plate->isFull) ++emptyPlates;
                else if (line.dishes.count(plate->IDFood)) ++onPlates;
            }
        int busy = 0, idle = 0;
        for (int i = line.firstPan; i < line.firstPan + line.pans; ++i) {
            ItemClickBase* pan = KitchenLevel::Station(i);
            if (!pan || !Shown(pan->gameObject())) continue;
            ClockBase* clock = ClockOf(pan);
            if (!clock) continue;
            // A done pan goes onto an empty plate first.
            if (clock->isComplete && !clock->Burn && emptyPlates > 0) return TapOnce(tap, pan->gameObject());
            // In ClockBase isNull is true from the clock's start until GetFood, so it marks a pan
            // in use. It also catches pans whose clock object is switched off while food is still
            // in them, such as burnt ones.
            if (clock->isNull || clock->gameObject()->activeSelf()) ++busy;
            else ++idle;
        }
        // One dish ahead of the orders, never more than the plates can take.
        if (idle == 0 || emptyPlates - busy <= 0 || wanted + 1 - onPlates - busy <= 0) continue;
        for (int i = 0; i < KitchenLevel::StationCount(); ++i) {
            ItemClickBase* s = KitchenLevel::Station(i);
            if (s && Shown(s->gameObject()) && s->TypePos == line.ingredient) return TapOnce(tap, s->gameObject());
        }
    }
    return false;
}

ItemClickBase* StationOfKind(TypeMovePos kind) {
    for (int i = 0; i < KitchenLevel::StationCount(); ++i)
        if (ItemClickBase* s = KitchenLevel::Station(i); s && Shown(s->gameObject()) && s->TypePos == kind) return s;
    return nullptr;
}

// Restaurant 8: dough, sauce, into the oven, and the baked pizza straight to its customer.
bool BakePizzas(const std::map<int, int>& needed, const AutoPlayerStations::Tap& tap) {
    // Only dish 2 is counted to decide how many pizzas to start.
    int wanted = std::max(0, Need(needed, 2));
    int inOvens = 0, idleOvens = 0;
    // Stations 1 to 3 are the ovens; one whose clock is not a ClockRes8 is skipped and counts as
    // neither busy nor idle.
    for (int i = 1; i <= 3; ++i) {
        ItemClickBase* oven = KitchenLevel::Station(i);
        if (!oven || !Shown(oven->gameObject())) continue;
        auto* clock = dynamic_cast<ClockRes8*>(ClockOf(oven));
        if (!clock) continue;
        // A finished pizza goes out first, but only while its dish is ordered.
        if (clock->isComplete && !clock->Burn && clock->ConfigFood && Need(needed, clock->ConfigFood->id) > 0)
            return TapOnce(tap, oven->gameObject());
        if (clock->isNull || clock->gameObject()->activeSelf()) ++inOvens;
        else ++idleOvens;
    }
    int onSlots = 0;
    StorageBase* empty = nullptr;
    for (int p = 0; p < 3; ++p) {
        StorageBase* slot = Plate(p);
        if (!slot) continue;
        if (!slot->isFull) {
            if (!empty) empty = slot;
            continue;
        }
        ++onSlots;
        // Dish 0 on a slot still needs sauce; dish 2 is ready to bake and waits on its slot while
        // no oven is idle.
        if (slot->IDFood == 0) {
            if (ItemClickBase* sauce = StationOfKind(TypeMovePos::POINT2)) return TapOnce(tap, sauce->gameObject());
        } else if (slot->IDFood == 2 && idleOvens > 0) {
            return TapOnce(tap, slot->gameObject());
        }
    }
    // Unlike CookLines, no pizza is made ahead: with 2 wanted, 1 on a slot and 1 in an oven the
    // result is 0 and no dough is taken.
    if (!empty || wanted - onSlots - inOvens <= 0) return false;
    ItemClickBase* dough = StationOfKind(TypeMovePos::POINT1);
    return dough && TapOnce(tap, dough->gameObject());
}

}  // namespace

// An id inside these bounds needs either an entry in Lines or its own branch in Step, or its
// kitchen would never cook.
bool AutoPlayerStations::Knows(int restaurant) { return restaurant >= 5 && restaurant <= 11; }

bool AutoPlayerStations::Step(int restaurant, const std::map<int, int>& needed, const Tap& tap) {
    if (!Knows(restaurant)) return false;
    if (ServePlates(needed, tap, restaurant) || ServeDrinks(needed, tap) || TrashBurnt(tap)) return true;
    if (restaurant == 8) return BakePizzas(needed, tap);
    return CookLines(restaurant, needed, tap);
}
