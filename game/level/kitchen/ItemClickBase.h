#pragma once
// A kitchen station the player taps: a pan, an ingredient or topping bin, a drink machine, a tray
// or the recycle bin. Each restaurant's subclass decides what a tap does by the station's TypePos;
// the base gives the press feedback and the double tap that throws burnt food away.
#include <functional>
#include <string>
#include <vector>

#include "core/events/SharedEnums.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class ClockBase;
class ItemSpine;
class ItemClickEffect;
class StorageBase;

// What a tap on a station does, read both by the station's own tap and by the bot, so the two
// never disagree. Ranges are already cut to the parts the upgrade levels let take part.
struct StationRule {
    enum class Kind { None, Ingredient, Pan, Topping, Plate, MachineStart, MachineServe, DrinkServe, Oven };
    static constexpr int NoPlate = -1000;
    // MachineStart of a machine whose product tops dishes (`changes` on the rule's slots) rather
    // than being served.
    static constexpr int NoDish = -1000;
    Kind kind = Kind::None;
    // Ingredient: the first pan (an index of LstItemClick); Pan, Topping, Plate: the first slot of lstStorage.
    int first = 0;
    int count = 0;
    // Pan: the dish it puts into storage; Plate: the empty plate's id; the serves and MachineStart:
    // the dish they serve or make.
    int idFood = 0;
    // Pan: the plate its dish goes onto (NoPlate: straight into an empty slot).
    int plate = NoPlate;
    // Topping, and a Pan or MachineStart whose food tops a dish: source dish -> dish with this
    // topping, the first slot of the range holding a source wins.
    std::vector<std::pair<int, int>> changes;
    // Topping: whether a tap can top now (a batch cooked, a machine's product waiting); MachineServe:
    // whether a tap can serve the rule's dish now.
    bool ready = true;
    // Oven: the dish inside, which it serves once baked; `first` and `count` are the slots whose
    // tap puts their dish into a free oven.
    // MachineStart, MachineServe: the LstItemClick index of the machine whose clock runs.
    int machine = -1;

    static StationRule Pan(int firstSlot, int count, int idFood, int plate = NoPlate);
    static StationRule Ingredient(int firstPan, int count);
    static StationRule Topping(int firstSlot, int count, std::vector<std::pair<int, int>> changes);
    static StationRule Plate(int firstSlot, int count, int plateId);
    static StationRule Drink(int cups, int idFood);
    static StationRule Machine(Kind kind, int machine, int count, int idFood);
    static StationRule Oven(int firstSlot, int count, int idFood);
};

class ItemClickBase : public engine::Behaviour {
public:
    TypeMovePos TypePos = TypeMovePos::PAN1;
    engine::Handle<ClockBase> _clock;
    std::vector<engine::Handle<ItemSpine>> itemSpines;
    std::vector<engine::Handle<engine::GameObject>> LstSpine;
    std::vector<engine::Handle<ClockBase>> Lstclock;
    engine::Handle<ItemClickBase> _itemClick;
    float delay = 0.5f;
    float timeClick = 0.f;
    bool onClick = false;
    std::vector<engine::Handle<engine::GameObject>> lstItemJuice;
    engine::Handle<ItemClickEffect> _clickEffect;

    ItemClickBase() { receivesFrameCalls_ = false; }
    void Awake() override;

    // One tap of a double tap that trashes: `callBack` does the trashing.
    virtual void CheckRemoveFood(std::function<void()> callBack);
    // One tap on the station; subclasses call this first for the press feedback.
    virtual void RestaurantAction();

    // What a tap here does now; None for a station that only decorates or the bot need not use.
    virtual StationRule Rule() const { return {}; }
    // Portions a machine-serve rule's machine holds ready now.
    static int ReadyPortions(const StationRule& rule);
    // Whether a tap here now serves a dish that is done: a full cup, or a machine's ready portion.
    // `rule` is this station's Rule().
    bool ServesReadyDish(const StationRule& rule);

    void OnClickSpineBBQ();
    void PlayClickSpineAnimation();
    void OnPlayEffect();

    bool Configure(const engine::Json& props, std::string& error) override;

    // Template references are bound on first use too, since stations of locked foods stay
    // switched off (and so never wake) while the level reaches them by index.
    void Bind();

protected:
    // Subclasses configure their own values on top of the base's.
    virtual bool ConfigureOwn(const engine::Json& props, std::string& error);
    virtual std::vector<std::string_view> OwnKeys() const { return {}; }
    virtual void BindOwn() {}

    // Shared tap rules.
    // Burnt pan: double tap trashes (the recycle bin animates through `animateBin`).
    void PanTapTrash(const std::function<void()>& animateBin);
    // The first empty slot of lstStorage[first .. first+count-1] takes the pan's food.
    bool TakeToStorage(int firstSlot, int count, int idFood);
    // The first free pan of LstItemClick[first .. first+count-1] starts cooking.
    ClockBase* StartFirstFreePan(int firstPan, int count);
    // A topping: the first full slot of the range holding a source takes its target.
    static bool ApplyTopping(const StationRule& rule);
    // Lays an empty plate into the first free slot of the range.
    static bool LayPlate(const StationRule& rule);
    // The done pan's food goes onto the first slot of the range holding the empty plate. Without
    // one, `missingPlate` runs unless every slot of the range is full.
    bool TakeToPlate(const StationRule& rule, const std::function<void()>& missingPlate);
    // Range sizes by an item's upgrade level: a pan, cup or topping range takes part only at 1 to 3;
    // a take to storage counts any level beyond 2 as 3.
    static int RangeLevel(int item);
    static int TakeLevel(int item);
    // Ingredient tap: the food-click sound and the first free pan of the rule's range starts.
    ClockBase* IngredientTap(const StationRule& rule);
    // Machine start: the rule's machine becomes `_itemClick`; its clock starts unless it runs.
    void StartMachine(const StationRule& rule);
    // Machine serve of a cup: the first ready cup of Lstclock[0 .. count-1] goes to a customer who
    // wants it; `from` gives the place it flies from, `onServed` readies the cup again.
    void ServeCup(const StationRule& rule, const std::function<engine::Transform*(ClockBase*)>& from,
                  const std::function<void(ClockBase*)>& onServed);
    // Machine serve of a portion of the machine's clock; `positions` is the clock whose portion
    // objects give the places the dish flies from.
    void ServePortion(const StationRule& rule, ClockBase* positions);
    // The pan tap: a burnt pan is trashed by a double tap (`animateBin` plays the bin), a done one
    // goes to storage through `take`.
    void PanTap(const std::function<void()>& take, const std::function<void()>& animateBin);

    bool bound_ = false;

private:
    std::string clockPath_;
    std::vector<std::string> itemSpinePaths_, lstSpinePaths_, lstclockPaths_, lstItemJuicePaths_;
    std::string itemClickPath_, clickEffectPath_;
};
