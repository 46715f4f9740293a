/*
 * Runs stations whose behaviour comes from template values as well as TypePos. A main food
 * switches on the clock of a pan, a machine station switches on the clock of the linked
 * `_itemClick`, and the trays serve what those clocks hold. Serving hands KitchenLevel::ServeAuto
 * a callback that empties the place or cup, so the state changes there and not in the tap itself.
 * Linked stations are bound before their clocks are read, since one that never woke has no
 * references yet.
 */
#include "level/kitchen/ItemClickRes.h"

#include <algorithm>

#include "core/state/GameSetting.h"
#include "core/state/GameSettingStations.h"
#include "core/ui/AudioManage.h"
#include "data/database/ConnectDB.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "level/kitchen/ClockJuice.h"
#include "level/kitchen/ItemSpine.h"
#include "level/kitchen/KitchenArt.h"
#include "level/kitchen/KitchenLevel.h"

REGISTER_COMPONENT(ItemClickRes);

namespace {
int ItemLevel(int item) { return StationUpgradeLevel(0, item).get(); }

void PlayDrinkSound() {
    if (AudioManage::instance) AudioManage::instance->PlayGetDrink();
}

engine::SkeletonGraphic* SkeletonOf(const engine::Handle<engine::GameObject>& go) {
    return go ? go->GetComponent<engine::SkeletonGraphic>() : nullptr;
}

// The pans a main food may use at rank `level`: the Slot of that rank in the upgrade table.
int PanSlots(int item, int level) {
    // A missing table, an unknown item or an item without rows gives 0, which leaves the food no
    // pan to use.
    auto table = ConnectDB::GetUpgradeRes(GameSetting::IDRestaurant);
    if (!table) return 0;
    auto it = table->find(item);
    if (it == table->end() || it->second.empty()) return 0;
    // Ranks start at 1 and rows at 0, and the clamp keeps odd ranks inside the table: with two
    // rows, rank 3 reads row 1 and rank 0 reads row 0.
    const int row = std::clamp(level - 1, 0, static_cast<int>(it->second.size()) - 1);
    return it->second[row].Slot;
}
}  // namespace

void ItemClickRes::RestaurantAction() {
    const int count = ItemLevel(idItemCheckUpgrade);
    ItemClickBase::RestaurantAction();
    switch (TypePos) {
        case TypeMovePos::MACHINE1:
        case TypeMovePos::MACHINE2:
        case TypeMovePos::MACHINE3: StartMachine(); return;
        case TypeMovePos::MAINFOOD1:
        case TypeMovePos::MAINFOOD2:
        case TypeMovePos::MAINFOOD3:
            if (AudioManage::instance) AudioManage::instance->PlayFoodClick();
            AnimationMainFood();
            CheckPan();
            return;
        case TypeMovePos::TRAYFOOD: ServePortion(false, count); return;
        case TypeMovePos::TRAYDRINK:
            // typeJuice picks where the drink's state is kept: 0 uses the portions of the linked
            // machine's clock, 1 and 2 use this tray's own Lstclock. Other values serve nothing.
            if (typeJuice == 0) ServePortion(true, count);
            else if (typeJuice == 1 || typeJuice == 2) ServeOwnCup(count);
            return;
        default: return;
    }
}

void ItemClickRes::AnimationMainFood() {
    if (!itemSpines.empty() && itemSpines[0]) itemSpines[0]->RunAnimationMainFood();
}

void ItemClickRes::CheckPan() {
    // The table may allow more pans than the template lists, so the smaller number holds: 4 slots
    // with 3 listed pans search 3.
    const int slots = std::min<int>(PanSlots(idItemCheckUpgrade, ItemLevel(idItemCheckUpgrade)),
                                    static_cast<int>(lstItemPanMainFood.size()));
    for (int i = 0; i < slots; ++i) {
        ItemClickBase* pan = lstItemPanMainFood[i].get();
        // A pan the kitchen does not show yet cannot take the food.
        if (!pan || !pan->gameObject()->activeInHierarchy()) continue;
        pan->Bind();
        // isNull marks a pan already taken. Switching on the clock's object is what starts the
        // cooking, so a tap with no free pan changes nothing here.
        if (!pan->_clock || pan->_clock->isNull) continue;
        pan->_clock->gameObject()->SetActive(true);
        return;
    }
}

void ItemClickRes::StartMachine() {
    if (AudioManage::instance) AudioManage::instance->PlayGetPlate();
    // A burnt clock on this station blocks the start, though the sound has already played.
    if (_clock && _clock->Burn) return;
    if (!_itemClick) return;
    _itemClick->Bind();
    ClockBase* machine = _itemClick->_clock.get();
    // An active object means the machine is already running, and the tap leaves it as it is.
    if (machine && !machine->gameObject()->activeSelf()) machine->gameObject()->SetActive(true);
}

void ItemClickRes::ServePortion(bool drink, int count) {
    if (!_itemClick) return;
    _itemClick->Bind();
    ClockBase* clock = _itemClick->_clock.get();
    if (!clock) return;
    // The upgrade level limits the places searched: level 2 with three entries in LstCoffee looks
    // at places 0 and 1 only.
    const int places = std::min<int>(count, static_cast<int>(clock->LstCoffee.size()));
    for (int i = 0; i < places; ++i) {
        // 0 marks an empty place; any other value is a portion ready to serve.
        if (clock->LstCoffee[i] == 0) continue;
        // FriedFood can be shorter than LstCoffee. A place without its own object gets an empty
        // handle, and the dish then flies from the clock itself.
        engine::Handle<engine::GameObject> portion =
            i < static_cast<int>(clock->FriedFood.size()) ? clock->FriedFood[i] : engine::Handle<engine::GameObject>();
        engine::Transform* from = portion ? portion->transform() : clock->transform();
        engine::Handle<ClockBase> machine(clock);
        // Captures handles and plain values but not `this`, so the callback does not depend on
        // this station still existing.
        KitchenLevel::ServeAuto(idFoodServe, from, [machine, portion, i, drink] {
            ClockBase* c = machine.get();
            if (!c) return;
            if (drink) {
                if (auto* juice = dynamic_cast<ClockJuice*>(c))
                    juice->PlayEffect(SkeletonOf(portion), juice->LevelUpJuice, juice->TimeCook, juice->timeAnimActive,
                                      StatusJuice::Empty);
            } else if (portion) {
                portion->SetActive(false);
            }
            // The place is freed only here, in the callback, so a portion that is not served keeps
            // its mark. Clearing isComplete as well tells the machine it is no longer full.
            c->LstCoffee[i] = 0;
            c->isComplete = false;
            if (drink) c->PlayAnimRot();
            PlayDrinkSound();
        }, nullptr);
        return;
    }
}

void ItemClickRes::ServeOwnCup(int count) {
    const int cups = std::min<int>(count, static_cast<int>(Lstclock.size()));
    for (int i = 0; i < cups; ++i) {
        ClockBase* cup = Lstclock[i].get();
        if (!cup || !cup->isComplete) continue;
        engine::Handle<ClockBase> own(cup);
        ClockBase* machineCup = nullptr;
        ClockBase* machine = nullptr;
        if (_itemClick) {
            _itemClick->Bind();
            machine = _itemClick->_clock.get();
            // Cups are matched by index: cup i of this tray belongs to cup i of the linked
            // station, which may list fewer.
            if (i < static_cast<int>(_itemClick->Lstclock.size())) machineCup = _itemClick->Lstclock[i].get();
        }
        // Type 1 animates the matching cup of the machine station, type 2 the machine's one shared
        // clock. The handle may be empty, and the dynamic_cast in the callback then gives null and
        // skips the effect.
        engine::Handle<ClockBase> other(typeJuice == 1 ? machineCup : machine);
        engine::Transform* from = cup->transform();
        if (typeJuice == 1 && machineCup && machineCup->ObjProduct) from = machineCup->ObjProduct->transform();
        // Type 2 prefers the cup's own picture, then the machine's object for that cup. If neither
        // exists, `from` stays on the cup.
        if (typeJuice == 2 && cup->ImgProduct) from = cup->ImgProduct->transform();
        else if (typeJuice == 2 && machine && i < static_cast<int>(machine->FriedFood.size()) && machine->FriedFood[i])
            from = machine->FriedFood[i]->transform();
        const bool picture = typeJuice == 2 && cup->ImgProduct;
        // Built at the tap from the drink item's level: a prefix of "cup_" at level 2 gives
        // "cup_2". The callback uses this copy.
        const std::string emptySprite = PreNameJuiceEmty + std::to_string(ItemLevel(idItemDrink));
        const int kind = typeJuice;
        KitchenLevel::ServeAuto(1, from, [own, other, i, kind, picture, emptySprite] {
            ClockBase* c = own.get();
            if (!c) return;
            if (picture) PlayDrinkSound();
            // From here the search above passes over this cup until its clock sets isComplete
            // again.
            c->isComplete = false;
            if (picture) {
                KitchenArt::SetResSprite(c->ImgProduct.get(), emptySprite, false);
            } else if (auto* juice = dynamic_cast<ClockJuice*>(other.get())) {
                engine::SkeletonGraphic* skeleton = nullptr;
                if (kind == 1) skeleton = juice->ObjProduct.get();
                else if (i < static_cast<int>(juice->FriedFood.size())) skeleton = SkeletonOf(juice->FriedFood[i]);
                juice->PlayEffect(skeleton, juice->LevelUpJuice, juice->TimeCook, juice->timeAnimActive, StatusJuice::Empty);
            }
            c->gameObject()->SetActive(true);
            if (!picture) PlayDrinkSound();
        }, nullptr);
        return;
    }
}

bool ItemClickRes::ConfigureOwn(const engine::Json& props, std::string& error) {
    // The reads stop at the first failure, which leaves `error` set by that key and the later
    // fields at their defaults.
    return engine::ReadProp(props, "lstItemPanMainFood", panPaths_, error) &&
           engine::ReadProp(props, "idItemCheckUpgrade", idItemCheckUpgrade, error) &&
           engine::ReadProp(props, "idFoodServe", idFoodServe, error) &&
           engine::ReadProp(props, "typeJuice", typeJuice, error) &&
           engine::ReadProp(props, "idItemDrink", idItemDrink, error) &&
           engine::ReadProp(props, "PreNameJuiceEmty", PreNameJuiceEmty, error);
}

void ItemClickRes::BindOwn() {
    if (!panPaths_.empty()) lstItemPanMainFood = RequireAll<ItemClickBase>(panPaths_);
}

StationRule ItemClickRes::Rule() const {
    const int count = ItemLevel(idItemCheckUpgrade);
    const int machine = KitchenLevel::StationIndex(_itemClick.get());
    switch (TypePos) {
        case TypeMovePos::MACHINE1:
        case TypeMovePos::MACHINE2:
        case TypeMovePos::MACHINE3: return StationRule::Machine(StationRule::Kind::MachineStart, machine, 0, idFoodServe);
        case TypeMovePos::MAINFOOD1:
        case TypeMovePos::MAINFOOD2:
        case TypeMovePos::MAINFOOD3: {
            if (lstItemPanMainFood.empty()) return {};
            // The same limit as in CheckPan, so the bot counts the pans a tap would search. The
            // rule carries only a first index and a count, so the listed pans must stand next to
            // each other, in this order, in the level's station list.
            const int pans = std::min<int>(PanSlots(idItemCheckUpgrade, count), static_cast<int>(lstItemPanMainFood.size()));
            return StationRule::Ingredient(KitchenLevel::StationIndex(lstItemPanMainFood.front().get()), pans);
        }
        case TypeMovePos::TRAYFOOD: return StationRule::Machine(StationRule::Kind::MachineServe, machine, count, idFoodServe);
        case TypeMovePos::TRAYDRINK:
            if (typeJuice == 0) return StationRule::Machine(StationRule::Kind::MachineServe, machine, count, 1);
            return StationRule::Drink(count, 1);
        default: return {};
    }
}
