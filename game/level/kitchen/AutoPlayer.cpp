#include "level/kitchen/AutoPlayer.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "engine/core/GameObject.h"
#include "engine/loop/HeadlessDriver.h"
#include "engine/loop/Time.h"
#include "core/util/Required.h"
#include "level/kitchen/TutorialTaps.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/ItemClickBase.h"
#include "level/kitchen/KitchenLevel.h"
#include "level/kitchen/StorageBase.h"
#include "data/store/DataManager.h"
#include "engine/ui/Button.h"
#include "level/flow/GameWin.h"
#include "level/flow/GoalController.h"
#include "level/flow/DontGiveUp.h"
#include "level/flow/LevelFailed.h"
#include "level/flow/NeedBuyCus.h"
#include "level/flow/NeedBuyTimes.h"
#include "level/flow/UIChanceHandle.h"
#include "level/flow/UIDynamicOfferBoostHandle.h"
#include "level/flow/UIGameplayManager.h"
#include "level/play/CustomerObject.h"
#include "level/play/GameManage.h"
#include "level/play/HeartTimeLest.h"
#include "level/play/StatusObject.h"

namespace {
// A plate tapped again this soon would count as a double tap and throw its dish away.
constexpr float PlateCooldown = 0.6f;

bool Usable(ItemClickBase* s) { return s && s->gameObject()->activeInHierarchy(); }

// The level's stations and slots as one decision reads them. The lists stand from reading the
// kitchen to the decision's tap (no frame runs between), and reaching each through the level
// again was a good part of the bot's own cost.
struct KitchenView {
    std::vector<ItemClickBase*> stations;
    std::vector<StorageBase*> slots;

    void Read() {
        stations.clear();
        slots.clear();
        for (int i = 0; i < KitchenLevel::StationCount(); ++i) stations.push_back(KitchenLevel::Station(i));
        for (int i = 0; i < KitchenLevel::StorageCount(); ++i) slots.push_back(KitchenLevel::Storage(i));
    }
    int StationCount() const { return static_cast<int>(stations.size()); }
    int SlotCount() const { return static_cast<int>(slots.size()); }
    ItemClickBase* Station(int i) const { return i >= 0 && i < StationCount() ? stations[static_cast<size_t>(i)] : nullptr; }
    StorageBase* Slot(int i) const { return i >= 0 && i < SlotCount() ? slots[static_cast<size_t>(i)] : nullptr; }
};
KitchenView view;

ClockBase* ClockOf(ItemClickBase* s) {
    s->Bind();
    return s->_clock.get();
}

StorageBase* UsableSlot(int index) {
    StorageBase* s = view.Slot(index);
    return s && s->gameObject()->activeInHierarchy() ? s : nullptr;
}

bool Cooking(ClockBase* clock) { return clock && clock->isNull && !clock->Burn; }
// An oven or pan holding food, baking or baked, not burnt.
bool Holding(ClockBase* clock) { return clock && (clock->isNull || clock->gameObject()->activeSelf()) && !clock->Burn; }
bool Idle(ClockBase* clock) { return clock && !clock->isNull && !clock->gameObject()->activeSelf(); }

// The first full slot of the rule's range holding one of its sources, with the dish it would become.
StorageBase* FirstSource(const StationRule& rule, int& target) {
    for (int i = rule.first; i < rule.first + rule.count; ++i) {
        StorageBase* slot = view.Slot(i);
        if (!slot || !slot->isFull) continue;
        for (const auto& [source, to] : rule.changes)
            if (source == slot->IDFood) {
                target = to;
                return slot;
            }
    }
    return nullptr;
}
}  // namespace

void AutoPlayer::ReadKitchen() {
    // Every list here keeps its room from the last decision: the bot reads the kitchen before each
    // one, and allocating it afresh was most of its own cost.
    stations_.clear();
    roots_.clear();
    urgency_.clear();
    readToppings_.clear();
    auto root = [&](int id) {
        if (std::find(roots_.begin(), roots_.end(), id) == roots_.end()) roots_.push_back(id);
    };
    view.Read();
    for (ItemClickBase* s : view.stations) {
        if (!Usable(s)) continue;
        StationRule rule = s->Rule();
        if (rule.kind == StationRule::Kind::None) continue;
        readToppings_.insert(readToppings_.end(), rule.changes.begin(), rule.changes.end());
        if ((rule.kind == StationRule::Kind::Pan || rule.kind == StationRule::Kind::MachineStart) && rule.changes.empty())
            root(rule.idFood);
        if (rule.kind == StationRule::Kind::Plate) root(rule.idFood);
        stations_.push_back({s, std::move(rule)});
    }
    // The toppings, their closures and the dishes they pass through hold while the stations'
    // changes and the dishes made from nothing are those of the last decision, as they mostly are.
    if (readToppings_ != rawToppings_ || roots_ != lastRoots_) {
        rawToppings_ = readToppings_;
        lastRoots_ = roots_;
        std::sort(readToppings_.begin(), readToppings_.end());
        readToppings_.erase(std::unique(readToppings_.begin(), readToppings_.end()), readToppings_.end());
        if (readToppings_ != toppings_) {
            toppings_.swap(readToppings_);
            reach_.clear();
            reachList_.clear();
        }
        intermediates_.clear();
        for (const auto& change : toppings_)
            if (std::find(roots_.begin(), roots_.end(), change.first) == roots_.end() &&
                (intermediates_.empty() || intermediates_.back() != change.first))
                intermediates_.push_back(change.first);
    }
    // What the plates and ovens hold, asked for every dish of every rule in this decision.
    held_.clear();
    inOvens_.clear();
    for (const KitchenStation& k : stations_)
        if (k.rule.kind == StationRule::Kind::Oven && Holding(ClockOf(k.station))) {
            ++inOvens_[k.rule.idFood];
            ++held_[k.rule.idFood];
        }
    for (int i = 0; i < view.SlotCount(); ++i)
        if (StorageBase* plate = UsableSlot(i); plate && plate->isFull) ++held_[plate->IDFood];
    // The stations of the customer closest to walking out come first, so the pans cook for them
    // before the others.
    order_.clear();
    for (size_t i = 0; i < stations_.size(); ++i) order_.emplace_back(Urgency(stations_[i].rule), i);
    // A stable insertion sort: the few stations need no merge buffer, which std::stable_sort would
    // allocate every decision.
    for (size_t i = 1; i < order_.size(); ++i)
        for (size_t j = i; j > 0 && order_[j].first < order_[j - 1].first; --j) std::swap(order_[j], order_[j - 1]);
    sorting_.clear();
    for (const auto& [urgency, i] : order_) sorting_.push_back(std::move(stations_[i]));
    stations_.swap(sorting_);
}

const std::set<int>& AutoPlayer::Reach(int id) const {
    // The worth of a topping asks the same closures many times over in every decision (restaurant
    // 8's pizzas have sixteen topping states); they change only when the kitchen's toppings do.
    if (auto cached = reach_.find(id); cached != reach_.end()) return cached->second;
    std::set<int> seen{id};
    std::vector<int> open{id};
    while (!open.empty()) {
        const int at = open.back();
        open.pop_back();
        for (const auto& [source, target] : toppings_)
            if (source == at && seen.insert(target).second) open.push_back(target);
    }
    return reach_.emplace(id, std::move(seen)).first->second;
}

int AutoPlayer::OnPlates(int id) const { return held_.get(id); }

int AutoPlayer::InOvens(int id) const { return inOvens_.get(id); }

bool AutoPlayer::Cool(engine::GameObject* go) const {
    auto last = lastTap_.find(go->GetInstanceID());
    return last == lastTap_.end() || engine::Time::time - last->second >= PlateCooldown || engine::Time::time < last->second;
}

bool AutoPlayer::BakeSlot(int index) const {
    for (const KitchenStation& k : stations_)
        if (k.rule.kind == StationRule::Kind::Oven && index >= k.rule.first && index < k.rule.first + k.rule.count) return true;
    return false;
}

int AutoPlayer::Missing(int id) const { return needed_.get(id) - OnPlates(id); }

int AutoPlayer::Surplus(int id) const { return OnPlates(id) - std::max(0, needed_.get(id)); }

bool AutoPlayer::Worth(int target, int source) const {
    if (Missing(target) > 0) return true;
    // A half-finished dish counts towards the finished dishes it leads to, unless dishes as far
    // along are already waiting for them; the dish being topped is not one of those.
    for (int z : Reach(target)) {
        if (z == target || Missing(z) <= 0) continue;
        int waiting = 0;
        for (int w : intermediates_)
            if (w != z && Reach(w).count(z)) waiting += std::max(0, Surplus(w) - (w == source ? 1 : 0));
        if (Missing(z) > waiting) return true;
    }
    return false;
}

bool AutoPlayer::LevelWon() { return GameSetting::isGamewin || GameManage::LevelOutcome == 1; }

// A missed goal first offers the rescues; the level is lost once the driver says so.
bool AutoPlayer::LevelLost() {
    if (LevelWon()) return false;
    return GameManage::LevelOutcome == 2 || GameSetting::isGameLose;
}

bool AutoPlayer::TapObject(engine::GameObject* go) {
    if (!go) return false;
    // A tap may close (and remove) what it tapped.
    const int id = go->GetInstanceID();
    if (!driver_.Tap(go)) return false;
    lastTap_[id] = engine::Time::time;
    ++taps_;
    return true;
}

void AutoPlayer::ReadDemand() {
    needed_.clear();
    patience_.clear();
    for (const auto& handle : GameSetting::LstCustomerCreate) {
        CustomerObject* c = handle.get();
        if (!c || !c->gameObject()->activeInHierarchy() || !c->isOrder || c->isServe || c->isHungry) continue;
        // The patience bar in the customer's bubble, as the player sees it run down. Where likes
        // are the goal (and a customer may walk out), what counts is the time until the like
        // goes at half the bar; those who lost theirs come after those who can still give one.
        const HeartTimeLest* bar = c->StatusObj ? c->StatusObj->TimeLest.get() : nullptr;
        float left = bar ? bar->timeTemp : 0.f;
        if (bar && GameSetting::Type_Level == 3 && GameSetting::Condition_Level != 3)
            left = bar->MaxLike > 0 ? left - bar->times / 2 : left + bar->times;
        for (int id : c->ProductID)
            if (id > 0) {
                ++needed_[id];
                if (float* least = patience_.find(id)) *least = std::min(*least, left);
                else patience_[id] = left;
            }
    }
}

float AutoPlayer::Urgency(const StationRule& rule) const {
    float least = std::numeric_limits<float>::max();
    auto consider = [&](int id) {
        const float* known = urgency_.find(id);
        float dish = std::numeric_limits<float>::max();
        if (known) dish = *known;
        else {
            std::vector<int>* reach = reachList_.find(id);
            if (!reach) {
                const std::set<int>& dishes = Reach(id);
                reach = &reachList_.add(id, std::vector<int>(dishes.begin(), dishes.end()));
            }
            for (int z : *reach)
                if (const float* p = patience_.find(z)) dish = std::min(dish, *p);
            urgency_.add(id, dish);
        }
        least = std::min(least, dish);
    };
    if (rule.kind == StationRule::Kind::Ingredient) {
        // What the pans it fills make; the pan's rule as this decision read it.
        ItemClickBase* pan = view.Station(rule.first);
        if (!Usable(pan)) return least;
        for (const KitchenStation& k : stations_)
            if (k.station == pan) return Urgency(k.rule);
        return Urgency(pan->Rule());
    }
    if (!rule.changes.empty())
        for (const auto& change : rule.changes) consider(change.second);
    else if (rule.idFood != StationRule::NoDish)
        consider(rule.idFood);
    return least;
}

void AutoPlayer::CountLeavers() {
    for (const auto& handle : GameSetting::LstCustomerCreate)
        if (CustomerObject* c = handle.get(); c && c->isHungry) leavers_.insert({c->GetInstanceID(), c->ID_Cus});
}

const StationRule* AutoPlayer::UrgentTopping(int index, int id) const {
    const float* own = patience_.find(id);
    if (!own) return nullptr;
    for (const KitchenStation& k : stations_) {
        if (k.rule.kind != StationRule::Kind::Topping || !k.rule.ready) continue;
        if (index < k.rule.first || index >= k.rule.first + k.rule.count) continue;
        for (const auto& [source, target] : k.rule.changes) {
            if (source != id) continue;
            for (int z : Reach(target))
                if (const float* p = patience_.find(z); p && *p < *own && Missing(z) > 0) return &k.rule;
        }
    }
    return nullptr;
}

bool AutoPlayer::ServeFromPlates() {
    for (int i = 0; i < view.SlotCount(); ++i) {
        StorageBase* plate = UsableSlot(i);
        // A slot that feeds the ovens bakes its dish when tapped instead of serving it.
        if (!plate || !plate->isFull || needed_[plate->IDFood] <= 0 || BakeSlot(i) || !Cool(plate->gameObject())) continue;
        // A half-made dish a calmer customer would take as it is goes on to the one about to walk out.
        if (UrgentTopping(i, plate->IDFood)) continue;
        return TapObject(plate->gameObject());
    }
    return false;
}

bool AutoPlayer::ServeFromOvens() {
    for (const KitchenStation& k : stations_) {
        if (k.rule.kind != StationRule::Kind::Oven || needed_[k.rule.idFood] <= 0) continue;
        ClockBase* clock = ClockOf(k.station);
        if (clock && clock->isComplete && !clock->Burn && Cool(k.station->gameObject())) return TapObject(k.station->gameObject());
    }
    return false;
}

bool AutoPlayer::Bake() {
    bool freeOven = false;
    for (const KitchenStation& k : stations_)
        if (k.rule.kind == StationRule::Kind::Oven && Idle(ClockOf(k.station))) freeOven = true;
    if (!freeOven) return false;
    for (int i = 0; i < view.SlotCount(); ++i) {
        StorageBase* slot = UsableSlot(i);
        if (!slot || !slot->isFull || !BakeSlot(i) || !Cool(slot->gameObject())) continue;
        if (needed_[slot->IDFood] - InOvens(slot->IDFood) > 0) return TapObject(slot->gameObject());
    }
    return false;
}

bool AutoPlayer::ServeFromMachines() {
    for (const KitchenStation& k : stations_)
        if (needed_[k.rule.idFood] > 0 && k.station->ServesReadyDish(k.rule)) return TapObject(k.station->gameObject());
    return false;
}


bool AutoPlayer::StartMachines() {
    for (const KitchenStation& k : stations_) {
        if (k.rule.kind != StationRule::Kind::MachineStart) continue;
        ItemClickBase* machine = view.Station(k.rule.machine);
        ClockBase* clock = machine ? ClockOf(machine) : nullptr;
        if (!clock || clock->gameObject()->activeSelf()) continue;
        if (!k.rule.changes.empty()) {
            // A machine whose product tops dishes runs while a dish waits for it and none is ready.
            bool ready = false;
            for (const KitchenStation& top : stations_)
                if (top.rule.kind == StationRule::Kind::Topping && top.rule.machine == k.rule.machine && top.rule.ready) ready = true;
            if (!ready && TopsUsefully(k.rule)) return TapObject(k.station->gameObject());
            continue;
        }
        int wanted = 0, have = 0;
        for (int id : Reach(k.rule.idFood)) {
            wanted += std::max(0, needed_[id]);
            have += OnPlates(id);
        }
        for (const KitchenStation& serve : stations_)
            if (serve.rule.kind == StationRule::Kind::MachineServe && serve.rule.machine == k.rule.machine)
                have += ItemClickBase::ReadyPortions(serve.rule);
        if (wanted > have) return TapObject(k.station->gameObject());
    }
    return false;
}

// A done pan's food has somewhere to go: an empty slot, or its plate laid in one.
bool AutoPlayer::RoomFor(const StationRule& pan) {
    for (int i = pan.first; i < pan.first + pan.count; ++i) {
        StorageBase* slot = UsableSlot(i);
        if (!slot) continue;
        if (pan.plate == StationRule::NoPlate ? !slot->isFull : slot->isFull && slot->IDFood == pan.plate) return true;
    }
    return false;
}

bool AutoPlayer::TakeDonePan() {
    for (const KitchenStation& k : stations_) {
        if (k.rule.kind != StationRule::Kind::Pan) continue;
        ClockBase* clock = ClockOf(k.station);
        if (!clock || !clock->isComplete || clock->Burn) continue;
        if (k.rule.changes.empty() ? RoomFor(k.rule) : TopsUsefully(k.rule)) return TapObject(k.station->gameObject());
    }
    return false;
}

bool AutoPlayer::TopsUsefully(const StationRule& rule) const {
    int target = 0;
    StorageBase* slot = FirstSource(rule, target);
    return slot && Surplus(slot->IDFood) > 0 && Worth(target, slot->IDFood);
}

bool AutoPlayer::TrashBurntPan() {
    if (GameSetting::Condition_Level == 1) return false;  // throwing food away would lose the level
    for (const KitchenStation& k : stations_) {
        if (k.rule.kind != StationRule::Kind::Pan && k.rule.kind != StationRule::Kind::Oven) continue;
        ClockBase* clock = ClockOf(k.station);
        if (!clock || !clock->Burn) continue;
        TapObject(k.station->gameObject());
        return TapObject(k.station->gameObject());
    }
    return false;
}

bool AutoPlayer::DoubleTap(engine::GameObject* go) {
    if (!Cool(go) || !TapObject(go)) return false;
    TapObject(go);
    return true;
}

bool AutoPlayer::Useful(int id) const {
    for (int z : Reach(id))
        if (Missing(z) > 0 || (z == id && needed_[id] > 0)) return true;
    return false;
}

bool AutoPlayer::PlateBase(int id) const {
    for (const KitchenStation& k : stations_)
        if (k.rule.kind == StationRule::Kind::Plate && k.rule.idFood == id) {
            // An empty plate waits for its pan's food; a base that toppings build on is spare
            // once no order wants what it leads to.
            for (const KitchenStation& pan : stations_)
                if (pan.rule.kind == StationRule::Kind::Pan && pan.rule.plate == id) return true;
        }
    return false;
}

bool AutoPlayer::BinDeadOven() {
    if (GameSetting::Condition_Level == 1) return false;  // throwing food away would lose the level
    for (const KitchenStation& k : stations_) {
        if (k.rule.kind != StationRule::Kind::Oven || needed_[k.rule.idFood] > 0) continue;
        ClockBase* clock = ClockOf(k.station);
        // A baked dish nobody ordered holds its oven until it burns.
        if (clock && clock->isComplete && !clock->Burn && DoubleTap(k.station->gameObject())) return true;
    }
    return false;
}

bool AutoPlayer::ClearBlockedSlot() {
    if (GameSetting::Condition_Level == 1) return false;
    for (int i = 0; i < view.SlotCount(); ++i) {
        StorageBase* slot = UsableSlot(i);
        if (!slot || !slot->isFull || Useful(slot->IDFood) || PlateBase(slot->IDFood)) continue;
        // The dish blocks when an order waits for a dish the slot's stations make and no slot of
        // theirs is free, or when it is the first dish a topping would go onto while a later slot
        // waits for that topping.
        bool blocks = false;
        for (const KitchenStation& k : stations_) {
            const StationRule& r = k.rule;
            if (r.kind != StationRule::Kind::Pan && r.kind != StationRule::Kind::Plate && r.kind != StationRule::Kind::Topping)
                continue;
            if (i < r.first || i >= r.first + r.count) continue;
            bool free = false, wanted = false;
            for (int j = r.first; j < r.first + r.count; ++j)
                if (StorageBase* other = UsableSlot(j); other && !other->isFull) free = true;
            if (!r.changes.empty()) {
                int target = 0;
                StorageBase* first = FirstSource(r, target);
                if (first == slot) {
                    for (int j = i + 1; j < r.first + r.count && !blocks; ++j) {
                        StorageBase* other = UsableSlot(j);
                        if (!other || !other->isFull) continue;
                        for (const auto& [source, to] : r.changes)
                            if (r.kind == StationRule::Kind::Topping && source == other->IDFood && Surplus(source) > 0 &&
                                Worth(to, source))
                                blocks = true;
                    }
                }
                for (const auto& change : r.changes)
                    if (Missing(change.second) > 0) wanted = true;
            } else {
                for (int z : Reach(r.idFood))
                    if (Missing(z) > 0) wanted = true;
            }
            if (wanted && !free) blocks = true;
            if (blocks) break;
        }
        if (blocks && DoubleTap(slot->gameObject())) return true;
    }
    return false;
}

bool AutoPlayer::LayPlate() {
    for (const KitchenStation& k : stations_) {
        if (k.rule.kind != StationRule::Kind::Plate) continue;
        int laid = 0;
        bool free = false;
        for (int i = k.rule.first; i < k.rule.first + k.rule.count; ++i) {
            StorageBase* slot = UsableSlot(i);
            if (!slot) continue;
            if (!slot->isFull) free = true;
            else if (slot->IDFood == k.rule.idFood) ++laid;
        }
        // One plate for every pan whose food will need one; a plate no pan fills is the base that
        // toppings build dishes on, laid while the orders want more of them.
        int pans = 0;
        bool filled = false;
        for (const KitchenStation& pan : stations_) {
            if (pan.rule.kind != StationRule::Kind::Pan || pan.rule.plate != k.rule.idFood) continue;
            filled = true;
            if (Cooking(ClockOf(pan.station))) ++pans;
        }
        if (!filled) {
            int wanted = 0, have = 0;
            for (int id : Reach(k.rule.idFood)) {
                wanted += std::max(0, needed_[id]);
                have += OnPlates(id);
            }
            pans = laid + wanted - have;
        }
        if (free && laid < pans) return TapObject(k.station->gameObject());
    }
    return false;
}

bool AutoPlayer::AddTopping() {
    for (const KitchenStation& k : stations_) {
        if (k.rule.kind != StationRule::Kind::Topping || !k.rule.ready) continue;
        // The station tops the first slot of its range holding one of its sources; tap only when
        // that helps.
        for (int i = k.rule.first; i < k.rule.first + k.rule.count; ++i) {
            StorageBase* slot = view.Slot(i);
            if (!slot || !slot->isFull) continue;
            const auto rule = std::find_if(k.rule.changes.begin(), k.rule.changes.end(),
                                           [&](const auto& r) { return r.first == slot->IDFood; });
            if (rule == k.rule.changes.end()) continue;
            if (Surplus(slot->IDFood) > 0 && Worth(rule->second, slot->IDFood)) return TapObject(k.station->gameObject());
            if (UrgentTopping(i, slot->IDFood) == &k.rule) return TapObject(k.station->gameObject());
            break;
        }
    }
    return false;
}

bool AutoPlayer::StartIngredients() {
    for (const KitchenStation& k : stations_) {
        if (k.rule.kind != StationRule::Kind::Ingredient) continue;
        int inPans = 0, freePans = 0;
        StationRule pan;
        for (int i = k.rule.first; i < k.rule.first + k.rule.count; ++i) {
            ItemClickBase* s = view.Station(i);
            ClockBase* clock = Usable(s) ? ClockOf(s) : nullptr;
            if (!clock) continue;
            if (pan.kind == StationRule::Kind::None) pan = s->Rule();
            if (Cooking(clock)) ++inPans;
            else if (!clock->isNull) ++freePans;
        }
        if (pan.kind != StationRule::Kind::Pan || freePans == 0) continue;
        if (!pan.changes.empty()) {
            // A pan food that tops dishes: one panful for every dish that waits for it.
            int waiting = 0;
            for (int i = pan.first; i < pan.first + pan.count; ++i) {
                StorageBase* slot = UsableSlot(i);
                if (!slot || !slot->isFull) continue;
                for (const auto& [source, target] : pan.changes)
                    if (source == slot->IDFood && Worth(target, source)) ++waiting;
            }
            // A dish still cooking towards those plates waits for it too: both cook side by side,
            // and the topping is ready about when the dish reaches its plate. Not where a topping
            // left over could only be thrown away, which would lose the level.
            for (const KitchenStation& base : stations_) {
                if (GameSetting::Condition_Level == 1) break;
                if (base.rule.kind != StationRule::Kind::Pan || !base.rule.changes.empty() || !Cooking(ClockOf(base.station)))
                    continue;
                if (base.rule.first + base.rule.count <= pan.first || pan.first + pan.count <= base.rule.first) continue;
                for (const auto& [source, target] : pan.changes)
                    if (source == base.rule.idFood && Worth(target)) ++waiting;
            }
            if (waiting > inPans) return TapObject(k.station->gameObject());
            continue;
        }
        const std::set<int>& dishes = Reach(pan.idFood);
        int wanted = 0, onPlates = 0, slots = 0;
        for (int id : dishes) wanted += std::max(0, needed_[id]);
        for (int i = pan.first; i < pan.first + pan.count; ++i) {
            StorageBase* slot = UsableSlot(i);
            if (!slot) continue;
            ++slots;
            if (slot->isFull && dishes.count(slot->IDFood)) ++onPlates;
        }
        // Never cook more than the slots can take, or done food would burn in its pans; one dish
        // ahead of the orders, since the next customer most likely wants one and a spare plain
        // dish can still take any topping.
        const int room = slots - onPlates - inPans;
        const int spare = 1;
        if (room > 0 && wanted + spare - onPlates - inPans > 0) return TapObject(k.station->gameObject());
    }
    return false;
}

bool AutoPlayer::CloseGoalPopup() {
    for (GoalController* goal : engine::FindObjectsOfType<GoalController>(false))
        if (goal->gameObject()->activeInHierarchy() && !goal->finished()) return TapObject(goal->gameObject());
    return false;
}

bool AutoPlayer::FinishWin(double timeoutSeconds, const std::function<void()>& onShown) {
    auto shown = [] { return GameWin::Instance() && GameWin::Instance()->isShowEnded; };
    if (!driver_.RunUntil(shown, timeoutSeconds)) return false;
    if (onShown) onShown();
    GameWin* screen = GameWin::Instance();
    if (!screen->btnTaptpContinue || !TapObject(screen->btnTaptpContinue->gameObject())) return false;
    return driver_.RunUntil([] { return GameWin::Instance() == nullptr; }, timeoutSeconds);
}

void AutoPlayer::ReadStores(Result& r) {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    r.stars = data->GetLevelStage(r.world, r.level);
    r.keys = data->GetWorldMapKeys(r.world);
}

void AutoPlayer::Step() {
    CountLeavers();
    if (!idle && Required<TutorialTaps>::Get().Step(driver_)) return;
    // The goal popup stands before the level's play only.
    if (!idle && !GameSetting::isStartGame && CloseGoalPopup()) return;
    if (idle || !GameSetting::isStartGame || GameSetting::isOnPause || KitchenLevel::StationCount() == 0) {
        driver_.Frame();
        return;
    }
    ReadDemand();
    ReadKitchen();
    if (ServeFromPlates() || ServeFromOvens() || ServeFromMachines() || TrashBurntPan() || TakeDonePan() || Bake() ||
        BinDeadOven() || ClearBlockedSlot() || LayPlate() || AddTopping() || StartMachines() || StartIngredients())
        return;
    driver_.Frame();
}

AutoPlayer::Result AutoPlayer::Play(double timeoutSeconds) {
    startFrame_ = driver_.framesRun();
    startTime_ = engine::Time::timeAsDouble;
    failedShown_ = false;
    int lostFrames = 0;
    while (!LevelWon() && !failedShown_ && engine::Time::timeAsDouble - startTime_ < timeoutSeconds) {
        // A tutorial over a rescue offer holds the offer's buttons until the bot has gone through it.
        if (TutorialTaps& tutorial = Required<TutorialTaps>::Get(); tutorial.OverRescueOffer() && tutorial.Step(driver_)) continue;
        if (AnswerLossPopup()) continue;
        // A loss without its level-failed popup (a scene without the template) ends after a second.
        if (LevelLost() && LossOver() && ++lostFrames > 60) break;
        Step();
    }
    return Snapshot();
}

int AutoPlayer::PlayAndReport(engine::HeadlessDriver& driver, double timeoutSeconds, bool acceptRescue,
                              const std::function<void()>& onResultShown) {
    AutoPlayer bot(driver);
    bot.acceptRescue = acceptRescue;
    const double begin = engine::Time::timeAsDouble;
    while (!GameSetting::isStartGame && engine::Time::timeAsDouble - begin < 60) bot.Step();
    if (!GameSetting::isStartGame) {
        std::printf("level=%d:%d tier=%d result=unstarted\n", GameSetting::IDWorldMap, GameSetting::Num_Levels,
                    GameSetting::Tier_Level + 1);
        return 1;
    }
    Result r = bot.Play(timeoutSeconds);
    if (r.win && !bot.FinishWin(60, onResultShown))
        std::fprintf(stderr, "grillmoor: the win screen did not close by tapping\n");
    ReadStores(r);
    std::printf("%s\n", ResultLine(r).c_str());
    return r.finished ? 0 : 1;
}

AutoPlayer::Result AutoPlayer::Snapshot() const {
    Result r;
    r.world = GameSetting::IDWorldMap;
    r.level = GameSetting::Num_Levels;
    r.tier = GameSetting::Tier_Level + 1;  // kept from 0 in the game state
    r.win = LevelWon();
    r.finished = r.win || LevelLost();
    r.coins = GameSetting::Current_Coins;
    r.dishes = GameSetting::Current_Dishes;
    r.likes = GameSetting::Current_Likes;
    r.served = GameManage::totalCusServe;
    r.left = static_cast<int>(leavers_.size());
    r.gameSeconds = engine::Time::timeAsDouble - startTime_;
    r.frames = driver_.framesRun() - startFrame_;
    return r;
}

std::string AutoPlayer::ResultLine(const Result& r) {
    char line[256];
    std::snprintf(line, sizeof line,
                  "level=%d:%d tier=%d result=%s coins=%d dishes=%d likes=%d served=%d left=%d gameSeconds=%.1f frames=%ld "
                  "stars=%d keys=%d",
                  r.world, r.level, r.tier, r.win ? "win" : (r.finished ? "loss" : "unfinished"), r.coins, r.dishes,
                  r.likes, r.served, r.left, r.gameSeconds, r.frames, r.stars, r.keys);
    return line;
}

// ---- the loss side ----

namespace {

engine::GameObject* ActiveChild(engine::GameObject* popup, const char* path) {
    engine::Transform* t = popup->transform()->Find(path);
    return t && t->gameObject()->activeInHierarchy() ? t->gameObject() : nullptr;
}

template <class T>
engine::GameObject* OpenPopup() {
    for (T* popup : engine::FindObjectsOfType<T>())
        if (popup->gameObject()->activeInHierarchy() && !popup->gameObject()->IsDestroyed()) return popup->gameObject();
    return nullptr;
}

}  // namespace

bool AutoPlayer::LossOver() { return OpenPopup<LevelFailed>() == nullptr; }

bool AutoPlayer::AnswerRescue(engine::GameObject* popup, int price) {
    if (acceptRescue) {
        engine::GameObject* use = ActiveChild(popup, "Panel/BtnOK");
        if (!use) use = ActiveChild(popup, "Panel/BtnWatch");
        if (!use && GameConstan::GetGem() >= price) use = ActiveChild(popup, "Panel/BtnBuy1");
        if (use && TapObject(use)) {
            ++rescuesTaken_;
            // The answer of an advertisement or a purchase arrives a frame or two later.
            driver_.RunFor(0.1);
            return true;
        }
    }
    engine::GameObject* close = ActiveChild(popup, "Panel/BtnClose");
    if (!close || !TapObject(close)) return false;
    ++rescuesDeclined_;
    driver_.RunFor(0.1);
    return true;
}

bool AutoPlayer::AnswerLossPopup() {
    if (engine::GameObject* keep = OpenPopup<DontGiveUp>()) {
        if (engine::GameObject* give = ActiveChild(keep, "Panel/BtnGiveUp"); give && TapObject(give)) {
            driver_.RunFor(0.1);
            return true;
        }
    }
    const std::pair<engine::GameObject*, int> rescues[] = {{OpenPopup<NeedBuyCus>(), GameSetting::PriceBoost_7},
                                                           {OpenPopup<NeedBuyTimes>(), GameSetting::PriceBoost_8},
                                                           {OpenPopup<UIChanceHandle>(), GameSetting::PriceBoost_9}};
    for (const auto& [rescue, price] : rescues)
        if (rescue && AnswerRescue(rescue, price)) return true;
    // The booster offer after a loss is for the next try, which the bot does not play: close it.
    if (engine::GameObject* offer = OpenPopup<UIDynamicOfferBoostHandle>()) {
        engine::GameObject* close = ActiveChild(offer, "MainAds/BtnClose");
        if (!close) close = ActiveChild(offer, "MainIAP/BtnClose");
        if (close && TapObject(close)) {
            ++rescuesDeclined_;
            driver_.RunFor(0.1);
            return true;
        }
    }
    if (engine::GameObject* failed = OpenPopup<LevelFailed>()) {
        engine::GameObject* close = ActiveChild(failed, "Panel/BtnCloseRed");
        if (!close) close = ActiveChild(failed, "Panel/BtnClose");
        if (close && TapObject(close)) {
            failedShown_ = true;
            driver_.RunFor(0.1);
            return true;
        }
    }
    return false;
}
