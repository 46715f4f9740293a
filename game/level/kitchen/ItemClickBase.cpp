/*
 * Holds the shared tap logic of kitchen stations: cooking in pans, filling storage slots, adding
 * toppings, running machines and serving drinks. A StationRule, built by one of the factories,
 * tells a helper which range of pans or slots to search and which food id to write. The helpers
 * scan their range in order and act on the first fit, so one tap moves one portion. State lives in
 * the clocks (isNull, isComplete, Burn, LstCoffee) and the storage slots (isFull, IDFood). Handles
 * come from paths stored by Configure, so Bind must run before a station's clock is used.
 */
#include "level/kitchen/ItemClickBase.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingStations.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataUtils.h"
#include "effects/ItemClickEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/loop/Time.h"
#include "engine/tween/Tween.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemSpine.h"
#include "level/kitchen/KitchenLevel.h"
#include "level/kitchen/StorageBase.h"

namespace {
// Frame times are sums of float steps, so "exactly the window" may land a hair past it.
constexpr float WindowSlack = 1e-4f;
}  // namespace

// idFood is the finished dish; plate is the IDFood a slot must already hold when the rule is used
// by TakeToPlate.
StationRule StationRule::Pan(int firstSlot, int count, int idFood, int plate) {
    StationRule r;
    r.kind = Kind::Pan;
    r.first = firstSlot;
    r.count = count;
    r.idFood = idFood;
    r.plate = plate;
    return r;
}

StationRule StationRule::Ingredient(int firstPan, int count) {
    StationRule r;
    r.kind = Kind::Ingredient;
    r.first = firstPan;
    r.count = count;
    return r;
}

// Each pair in changes is (food id before, food id after); ApplyTopping uses the first pair that
// matches.
StationRule StationRule::Topping(int firstSlot, int count, std::vector<std::pair<int, int>> changes) {
    StationRule r;
    r.kind = Kind::Topping;
    r.first = firstSlot;
    r.count = count;
    r.changes = std::move(changes);
    return r;
}

// The plate's own id is stored in idFood, the field LayPlate writes into the slot.
StationRule StationRule::Plate(int firstSlot, int count, int plateId) {
    StationRule r;
    r.kind = Kind::Plate;
    r.first = firstSlot;
    r.count = count;
    r.idFood = plateId;
    return r;
}

StationRule StationRule::Drink(int cups, int idFood) {
    StationRule r;
    r.kind = Kind::DrinkServe;
    r.count = cups;
    r.idFood = idFood;
    return r;
}

// machine is a station index, while count limits how many of that machine's places are looked at.
StationRule StationRule::Machine(Kind kind, int machine, int count, int idFood) {
    StationRule r;
    r.kind = kind;
    r.machine = machine;
    r.count = count;
    r.idFood = idFood;
    return r;
}

StationRule StationRule::Oven(int firstSlot, int count, int idFood) {
    StationRule r = Plate(firstSlot, count, idFood);
    r.kind = Kind::Oven;
    return r;
}

void ItemClickBase::Awake() { Bind(); }

// Runs once, whichever comes first: Awake or a helper on another station that needs this one's
// clock. The flag is set before the lookups, so a nested call returns at once.
void ItemClickBase::Bind() {
    if (bound_) return;
    bound_ = true;
    if (!clockPath_.empty()) _clock = Require<ClockBase>(clockPath_);
    if (!itemSpinePaths_.empty()) itemSpines = RequireAll<ItemSpine>(itemSpinePaths_);
    for (const std::string& p : lstSpinePaths_) LstSpine.emplace_back(RequireChild(p));
    if (!lstclockPaths_.empty()) Lstclock = RequireAll<ClockBase>(lstclockPaths_);
    for (const std::string& p : lstItemJuicePaths_) lstItemJuice.emplace_back(RequireChild(p));
    if (!itemClickPath_.empty()) _itemClick = Require<ItemClickBase>(itemClickPath_);
    // A configured path wins; without one, an effect already set is kept, and failing that one on
    // the same object is used if present.
    if (!clickEffectPath_.empty()) _clickEffect = Require<ItemClickEffect>(clickEffectPath_);
    else if (!_clickEffect) _clickEffect = engine::Handle<ItemClickEffect>(GetComponent<ItemClickEffect>());
    BindOwn();
}

// Asks for a double tap before food is thrown away. The first tap only notes the time, and
// callBack runs when the next one comes within delay.
void ItemClickBase::CheckRemoveFood(std::function<void()> callBack) {
    const float now = engine::Time::time;
    if (!onClick) {
        onClick = true;
        timeClick = now;
        return;
    }
    if (now - timeClick <= delay + WindowSlack) {
        GameSetting::isItemRecebin = true;
        DataUtils::DeleteKey("BurnCondition");
        if (callBack) callBack();
        onClick = false;
        timeClick = 0.f;
        return;
    }
    // A late tap counts as a new first tap. With a delay of 0.3, taps at 10.0, 10.5 and 10.7 throw
    // the food away on the third.
    timeClick = now;
}

void ItemClickBase::RestaurantAction() {
    Bind();
    if (_clickEffect) _clickEffect->OnClick();
}

void ItemClickBase::OnClickSpineBBQ() {
    for (auto& spine : itemSpines)
        if (spine) spine->PlayItemClickEffect();
}

void ItemClickBase::PlayClickSpineAnimation() { OnClickSpineBBQ(); }

// Squeezes, stretches, squeezes and settles in 0.4 s. It ends at x and y scale 1 whatever the
// scale was before; z is kept.
void ItemClickBase::OnPlayEffect() {
    engine::Transform* t = transform();
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::Scale(t, engine::Vec3{1.1f, 0.95f, t->localScale().z}, 0.1f));
    seq.Append(engine::Tweens::Scale(t, engine::Vec3{1.0f, 1.2f, t->localScale().z}, 0.1f));
    seq.Append(engine::Tweens::Scale(t, engine::Vec3{1.1f, 0.95f, t->localScale().z}, 0.1f));
    seq.Append(engine::Tweens::Scale(t, engine::Vec3{1.f, 1.f, t->localScale().z}, 0.1f));
}

// Empties a burnt pan after a confirmed double tap, and does nothing without a clock.
void ItemClickBase::PanTapTrash(const std::function<void()>& animateBin) {
    if (!_clock) return;
    engine::Handle<ItemClickBase> self(this);
    CheckRemoveFood([self, animateBin] {
        if (!self || !self->_clock) return;
        if (AudioManage::instance) AudioManage::instance->PlaySoundTrash();
        if (animateBin) animateBin();
        ClockBase* clock = self->_clock.get();
        clock->GetFood();
        clock->StateSmoke(false);
        clock->StateBurn(false);
        // Must be cleared along with the smoke and burn effects, since PanTap would otherwise send
        // the next tap to the bin again.
        clock->Burn = false;
    });
}

// Moves the cooked food into the first free slot of firstSlot to firstSlot + count - 1; with 3 and
// 2 it tries slots 3 and 4. Returns false when none is free.
bool ItemClickBase::TakeToStorage(int firstSlot, int count, int idFood) {
    if (!_clock) return false;
    for (int i = firstSlot; i < firstSlot + count; ++i) {
        StorageBase* slot = KitchenLevel::Storage(i);
        if (!slot || slot->isFull) continue;
        // The pan is emptied only once a slot is found, so a full row leaves the food where it is.
        _clock->GetFood();
        slot->InitFoodStorage(idFood);
        slot->isFull = true;
        return true;
    }
    return false;
}

// Finds the first pan whose clock is not marked isNull and switches that clock on. It does not set
// the mark itself; IngredientTap does so afterwards. Returns null when no pan is free.
ClockBase* ItemClickBase::StartFirstFreePan(int firstPan, int count) {
    for (int i = firstPan; i < firstPan + count; ++i) {
        ItemClickBase* pan = KitchenLevel::Station(i);
        if (!pan) continue;
        // The pan's own Awake may not have run yet, and its _clock is empty until Bind.
        pan->Bind();
        ClockBase* clock = pan->_clock.get();
        if (!clock || clock->isNull) continue;
        clock->gameObject()->SetActive(true);
        return clock;
    }
    return nullptr;
}

// Changes the first stored dish that can take this topping and leaves isFull alone, because the
// slot stays occupied.
bool ItemClickBase::ApplyTopping(const StationRule& rule) {
    for (int i = rule.first; i < rule.first + rule.count; ++i) {
        StorageBase* slot = KitchenLevel::Storage(i);
        if (!slot || !slot->isFull) continue;
        for (auto [source, target] : rule.changes)
            if (slot->IDFood == source) {
                slot->InitFoodStorage(target);
                // Leaving at once keeps pairs from chaining: with 1 to 2 and 2 to 3, a dish 1
                // becomes 2 on this tap and 3 only on another.
                return true;
            }
    }
    return false;
}

bool ItemClickBase::LayPlate(const StationRule& rule) {
    for (int i = rule.first; i < rule.first + rule.count; ++i) {
        StorageBase* slot = KitchenLevel::Storage(i);
        if (!slot || slot->isFull) continue;
        slot->InitFoodStorage(rule.idFood);
        slot->isFull = true;
        return true;
    }
    return false;
}

// Puts the pan's food on a waiting plate, that is, a full slot whose IDFood equals rule.plate. The
// slot is already full, so only its food id changes.
bool ItemClickBase::TakeToPlate(const StationRule& rule, const std::function<void()>& missingPlate) {
    if (!_clock) return false;
    bool allFull = true;
    for (int i = rule.first; i < rule.first + rule.count; ++i) {
        StorageBase* slot = KitchenLevel::Storage(i);
        if (!slot) continue;
        if (!slot->isFull) {
            // Remembers that a plate could still be laid. The missingPlate callback runs only in
            // that case; when every slot holds something else, the tap ends silently.
            allFull = false;
            continue;
        }
        if (slot->IDFood != rule.plate) continue;
        _clock->GetFood();
        slot->InitFoodStorage(rule.idFood);
        return true;
    }
    // The food stays in its pan and its clock goes on.
    if (!allFull && missingPlate) missingPlate();
    return false;
}

// Plays the click sound even when no pan is free, and returns the clock it started, or null, so
// the caller can tell.
ClockBase* ItemClickBase::IngredientTap(const StationRule& rule) {
    if (AudioManage::instance) AudioManage::instance->PlayFoodClick();
    ClockBase* clock = StartFirstFreePan(rule.first, rule.count);
    // Marked at once so a second tap in the same frame picks the next pan.
    if (clock) clock->isNull = true;
    return clock;
}

// Remembers the machine in _itemClick and switches its clock on. A clock already active is left
// alone, so tapping again does not restart it.
void ItemClickBase::StartMachine(const StationRule& rule) {
    ItemClickBase* machine = KitchenLevel::Station(rule.machine);
    if (!machine) return;
    _itemClick = engine::Handle<ItemClickBase>(machine);
    machine->Bind();
    ClockBase* clock = machine->_clock.get();
    if (clock && !clock->gameObject()->activeSelf()) clock->gameObject()->SetActive(true);
}

// Offers the first finished cup to ServeAuto and stops there. The cup flies from the place given
// by from, or from its own transform when that is null.
void ItemClickBase::ServeCup(const StationRule& rule, const std::function<engine::Transform*(ClockBase*)>& from,
                             const std::function<void(ClockBase*)>& onServed) {
    const int cups = std::min<int>(rule.count, static_cast<int>(Lstclock.size()));
    for (int i = 0; i < cups; ++i) {
        ClockBase* cup = Lstclock[static_cast<size_t>(i)].get();
        if (!cup || !cup->isComplete) continue;
        engine::Handle<ClockBase> handle(cup);
        engine::Transform* place = from ? from(cup) : nullptr;
        KitchenLevel::ServeAuto(rule.idFood, place ? place : cup->transform(), [handle, onServed] {
            if (AudioManage::instance) AudioManage::instance->PlayGetDrink();
            ClockBase* c = handle.get();
            if (!c) return;
            // Reset inside the callback, so the cup stays ready if the callback is not run.
            // onServed then comes before the object is switched on, which lets it prepare the cup
            // first.
            c->isComplete = false;
            if (onServed) onServed(c);
            c->gameObject()->SetActive(true);
        }, nullptr);
        return;
    }
}

// Counts non-zero entries of the machine's LstCoffee. MachineServe rules look at rule.count places
// and other kinds at 3, so {1, 0, 1, 1} gives 2 for the latter.
int ItemClickBase::ReadyPortions(const StationRule& rule) {
    ItemClickBase* machine = KitchenLevel::Station(rule.machine);
    if (!machine) return 0;
    machine->Bind();
    ClockBase* clock = machine->_clock.get();
    if (!clock) return 0;
    const int places = std::min<int>(rule.kind == StationRule::Kind::MachineServe ? rule.count : 3,
                                     static_cast<int>(clock->LstCoffee.size()));
    int ready = 0;
    for (int i = 0; i < places; ++i)
        if (clock->LstCoffee[static_cast<size_t>(i)] != 0) ++ready;
    return ready;
}

// Tells whether a tap has something ready to serve: a finished cup for DrinkServe, or a portion
// for MachineServe if rule.ready is set. Other kinds give false.
bool ItemClickBase::ServesReadyDish(const StationRule& rule) {
    if (rule.kind == StationRule::Kind::DrinkServe) {
        const int cups = std::min<int>(rule.count, static_cast<int>(Lstclock.size()));
        for (int c = 0; c < cups; ++c)
            if (Lstclock[static_cast<size_t>(c)] && Lstclock[static_cast<size_t>(c)]->isComplete) return true;
        return false;
    }
    return rule.kind == StationRule::Kind::MachineServe && rule.ready && ReadyPortions(rule) > 0;
}

// Offers the machine's first ready portion. positions only supplies the starting place; the
// portion itself is always taken from the machine's own clock.
void ItemClickBase::ServePortion(const StationRule& rule, ClockBase* positions) {
    ItemClickBase* machine = KitchenLevel::Station(rule.machine);
    if (!machine) return;
    _itemClick = engine::Handle<ItemClickBase>(machine);
    machine->Bind();
    ClockBase* clock = machine->_clock.get();
    if (!clock) return;
    if (!positions) positions = clock;
    const int places = std::min<int>(rule.count, static_cast<int>(clock->LstCoffee.size()));
    for (int i = 0; i < places; ++i) {
        if (clock->LstCoffee[static_cast<size_t>(i)] == 0) continue;
        const size_t at = static_cast<size_t>(i);
        engine::GameObject* place = at < positions->FriedFood.size() ? positions->FriedFood[at].get() : nullptr;
        engine::Handle<ClockBase> handle(clock);
        // Captures a handle and an index, not pointers into the lists, and checks both again, as
        // the clock may be gone or its lists shorter when this runs.
        KitchenLevel::ServeAuto(rule.idFood, place ? place->transform() : clock->transform(), [handle, at] {
            ClockBase* c = handle.get();
            if (!c) return;
            if (at < c->FriedFood.size() && c->FriedFood[at]) c->FriedFood[at]->SetActive(false);
            if (at < c->LstCoffee.size()) c->LstCoffee[at] = 0;
            // With a place free the machine no longer counts as complete.
            c->isComplete = false;
            if (AudioManage::instance) AudioManage::instance->PlayGetDrink();
        }, nullptr);
        return;
    }
}

// Burn is tested first, so burnt food goes to the bin even if isComplete is set. Food that is
// neither burnt nor done ignores the tap.
void ItemClickBase::PanTap(const std::function<void()>& take, const std::function<void()>& animateBin) {
    if (!_clock) return;
    if (_clock->Burn) PanTapTrash(animateBin);
    else if (_clock->isComplete && take) take();
}

// Levels outside 1 to 3 become 0: a stored 5 gives 0.
int ItemClickBase::RangeLevel(int item) {
    const int level = StationUpgradeLevel(0, item).get();
    return level >= 1 && level <= 3 ? level : 0;
}

// Unlike RangeLevel, anything but 1 or 2 counts as 3, so both 0 and 5 give 3.
int ItemClickBase::TakeLevel(int item) {
    const int level = StationUpgradeLevel(0, item).get();
    return level == 1 || level == 2 ? level : 3;
}

// Checks all keys before reading values, with those of the derived class added through OwnKeys.
// References are kept as paths for Bind, so this has to run before it.
bool ItemClickBase::Configure(const engine::Json& props, std::string& error) {
    std::vector<std::string_view> known{"TypePos", "_clock", "itemSpines", "LstSpine", "Lstclock", "_itemClick",
                                        "delay", "lstItemJuice", "_clickEffect"};
    for (std::string_view k : OwnKeys()) known.push_back(k);
    if (!engine::CheckKnownKeys(props, known, error)) return false;
    if (props.contains("TypePos")) {
        if (!props["TypePos"].is_string() || !EnumParse(props["TypePos"].get<std::string>(), TypePos)) {
            error = "TypePos must name a station position such as \"PAN1\"";
            return false;
        }
    }
    return engine::ReadProp(props, "_clock", clockPath_, error) &&
           engine::ReadProp(props, "itemSpines", itemSpinePaths_, error) &&
           engine::ReadProp(props, "LstSpine", lstSpinePaths_, error) &&
           engine::ReadProp(props, "Lstclock", lstclockPaths_, error) &&
           engine::ReadProp(props, "_itemClick", itemClickPath_, error) &&
           engine::ReadProp(props, "delay", delay, error) &&
           engine::ReadProp(props, "lstItemJuice", lstItemJuicePaths_, error) &&
           engine::ReadProp(props, "_clickEffect", clickEffectPath_, error) && ConfigureOwn(props, error);
}

// The default accepts everything and reads nothing; a class that adds names to OwnKeys reads them
// in its override, which runs after the shared properties have been read.
bool ItemClickBase::ConfigureOwn(const engine::Json&, std::string&) { return true; }
