#pragma once
// A player bot for every restaurant's kitchen: it reads what a player sees (seated customers'
// orders, what the plates hold, which pans, ovens, cups and machines are done) and what each
// station's tap does (its StationRule, the same table the station itself follows), and acts only
// by tapping stations and plates through the headless driver, the same input path a player's
// finger takes. Used by the whole-level tests, the --autoplay command line and the level benchmark.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "level/kitchen/ItemClickBase.h"

namespace engine {
class GameObject;
class HeadlessDriver;
}  // namespace engine

// Dish id -> value for the few dishes a kitchen has: a flat list kept from one decision to the
// next, so reading the kitchen again allocates nothing. The bot asks these tables for the same
// dishes many times in each decision; the small ids every kitchen uses are found through a direct
// index into the list instead of a walk along it.
template <class T>
class DishTable {
public:
    T& operator[](int id) {
        if (T* v = find(id)) return *v;
        return add(id, T{});
    }
    T* find(int id) {
        if (Direct(id)) {
            const std::uint32_t at = at_[static_cast<size_t>(id)];
            return at ? &items_[at - 1].second : nullptr;
        }
        for (auto& [key, value] : items_)
            if (key == id) return &value;
        return nullptr;
    }
    const T* find(int id) const { return const_cast<DishTable*>(this)->find(id); }
    // For an id the table does not hold yet.
    T& add(int id, T value) {
        items_.emplace_back(id, std::move(value));
        if (Direct(id)) at_[static_cast<size_t>(id)] = static_cast<std::uint32_t>(items_.size());
        return items_.back().second;
    }
    T get(int id, T fallback = T{}) const {
        const T* v = find(id);
        return v ? *v : fallback;
    }
    void clear() {
        for (const auto& item : items_)
            if (Direct(item.first)) at_[static_cast<size_t>(item.first)] = 0;
        items_.clear();
    }

private:
    static constexpr int DirectIds = 256;
    static bool Direct(int id) { return id >= 0 && id < DirectIds; }
    std::vector<std::pair<int, T>> items_;
    std::array<std::uint32_t, DirectIds> at_{};  // position in items_ + 1; 0: not held
};

class AutoPlayer {
public:
    struct Result {
        int world = 0, level = 0, tier = 0;
        bool finished = false;  // the level reached its end before the time-out
        bool win = false;
        int coins = 0, dishes = 0, likes = 0;
        int served = 0, left = 0;  // customers who got their whole order, and who walked out hungry
        double gameSeconds = 0;
        long frames = 0;
        int stars = 0, keys = 0;  // the level's stage and the world's keys as stored, after the result screen
    };

    explicit AutoPlayer(engine::HeadlessDriver& driver) : driver_(driver) {}

    // An idle bot never taps the kitchen; the level runs on its own (and is lost).
    bool idle = false;
    // On a loss the bot takes the rescues it can (an owned booster, a free advertisement, a
    // booster it can pay for) instead of declining them.
    bool acceptRescue = false;

    // One decision: at most one tap (the frames the tap takes), else one plain frame.
    void Step();
    // Steps until the level is won or lost, or `timeoutSeconds` of game time have passed.
    Result Play(double timeoutSeconds);
    // The level's end as the bot sees it.
    static bool LevelWon();
    static bool LevelLost();

    // The command line's autoplay: closes the goal popup, plays the level to its end, goes through
    // the result screen by tapping (on a loss through the rescue offers, taking them when
    // `acceptRescue`) and prints the result line; 0 when the level ended, 1 when it did not (or never
    // began). `onResultShown` runs once the win screen is fully shown.
    static int PlayAndReport(engine::HeadlessDriver& driver, double timeoutSeconds, bool acceptRescue = false,
                             const std::function<void()>& onResultShown = {});

    // Taps the goal popup away while it shows; true when it tapped.
    bool CloseGoalPopup();
    // Waits for the win screen to finish its show, runs `onShown`, taps continue and waits for the
    // screen to close; false when that did not happen within `timeoutSeconds` of game time.
    bool FinishWin(double timeoutSeconds, const std::function<void()>& onShown = {});
    // Reads the stored stars and keys of the level into `r`.
    static void ReadStores(Result& r);

    Result Snapshot() const;
    static std::string ResultLine(const Result& r);

    int taps() const { return taps_; }
    // Rescue offers taken and declined on the way to the level-failed popup.
    int rescuesTaken() const { return rescuesTaken_; }
    int rescuesDeclined() const { return rescuesDeclined_; }

private:
    bool TapObject(engine::GameObject* go);
    bool TrashBurntPan();
    bool ServeFromPlates();
    // The ready topping station that takes dish `id` on slot `index` on towards a dish that a
    // customer with less patience than those who want `id` as it is still misses; null when none.
    const StationRule* UrgentTopping(int index, int id) const;
    bool ServeFromMachines();
    bool ServeFromOvens();
    // A dish on a slot that feeds the ovens goes into a free one while the orders want it.
    bool Bake();
    bool AddTopping();
    bool TakeDonePan();
    bool LayPlate();
    // What blocks the kitchen goes into the bin, by a double tap as a player throws a dish away:
    // a baked dish nobody ordered in an oven, and a dish on a slot that leads to no order while
    // orders wait for that slot (not where throwing food away loses the level).
    bool BinDeadOven();
    bool ClearBlockedSlot();
    bool DoubleTap(engine::GameObject* go);
    // Whether dish `id` or a dish toppings make of it is still wanted.
    bool Useful(int id) const;
    // Whether `id` is an empty plate that a pan's food goes onto.
    bool PlateBase(int id) const;
    bool StartMachines();
    bool StartIngredients();
    void ReadDemand();
    // The stations a tap can use now with their rules, the toppings' changes and the dishes that
    // pans and machines make from nothing.
    void ReadKitchen();
    // `id` and every dish toppings can make of it.
    const std::set<int>& Reach(int id) const;
    // Dishes `id` on the plates and in the ovens.
    int OnPlates(int id) const;
    int InOvens(int id) const;
    // Whether slot `index` feeds the ovens.
    bool BakeSlot(int index) const;
    // Whether a plate or station was tapped long enough ago that a tap is not a double tap.
    bool Cool(engine::GameObject* go) const;
    // Whether a topping rule's next change is one the orders need.
    bool TopsUsefully(const StationRule& rule) const;
    // The least patience left of the seated customers whose orders want what the station makes.
    float Urgency(const StationRule& rule) const;
    int Missing(int id) const;
    int Surplus(int id) const;
    // Whether making `target` helps an order; `source` is the dish that would become it.
    bool Worth(int target, int source = StationRule::NoDish) const;
    static bool RoomFor(const StationRule& pan);
    void CountLeavers();
    // The loss side: one tap on the open rescue, keep-playing or level-failed popup; false when
    // none is open.
    bool AnswerLossPopup();
    bool AnswerRescue(engine::GameObject* popup, int price);
    static bool LossOver();

    engine::HeadlessDriver& driver_;
    struct KitchenStation {
        ItemClickBase* station;
        StationRule rule;
    };
    std::vector<KitchenStation> stations_, sorting_;  // sorting_: ReadKitchen's buffer, kept for its room
    std::vector<std::pair<float, size_t>> order_;
    std::vector<std::pair<int, int>> toppings_, readToppings_;  // sorted, without repeats
    std::vector<std::pair<int, int>> rawToppings_;  // the last decision's changes as read, before sorting
    std::vector<int> roots_, lastRoots_;
    std::vector<int> intermediates_;  // dishes toppings change that no pan, machine or plate makes
    mutable std::map<int, std::set<int>> reach_;  // Reach's answers for the toppings in toppings_
    mutable DishTable<std::vector<int>> reachList_;  // the same answers in a flat list, for Urgency's walk
    mutable DishTable<float> urgency_;            // dish id -> least patience of the orders it leads to
    DishTable<int> held_, inOvens_;               // dish id -> dishes on the plates and in the ovens, ovens
    mutable DishTable<int> needed_;               // dish id -> dishes seated customers still want
    DishTable<float> patience_;                   // dish id -> least patience left of the customers who want it
    std::map<int, float> lastTap_;          // object id -> game time of the bot's last tap on it
    std::set<std::pair<int, int>> leavers_;  // (customer object, order number) seen walking out hungry
    int taps_ = 0;
    int rescuesTaken_ = 0, rescuesDeclined_ = 0;
    bool failedShown_ = false;
    long startFrame_ = 0;
    double startTime_ = 0;
};
