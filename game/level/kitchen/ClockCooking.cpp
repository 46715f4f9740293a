/*
 * Runs a cooking clock whose behaviour comes from template data: upgrade levels choose the times
 * and animation names, and the food type chooses where finished food goes. SetData begins a cook,
 * Cooking completes it, CookingBurn spoils it and GetFood puts the empty art back. The steps share
 * ObjProduct for their animations and one sound component for the start, stop and burn sounds.
 * ConfigureKind has to store the sound and storage paths before Awake, which turns them into
 * components.
 */
#include "level/kitchen/ClockCooking.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "data/database/ConnectDB.h"
#include "effects/ClockEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/ui/Image.h"
#include "level/kitchen/ConfigFoodBase.h"
#include "level/kitchen/KitchenArt.h"
#include "level/kitchen/ManageSoundBase.h"
#include "level/kitchen/StorageBase.h"

REGISTER_COMPONENT(ClockCooking);

// The cap keeps every name built from a level at 3 or below: level 5 gives 3, while 0 to 2 pass
// through unchanged.
int ClockCooking::GetIndexUpgrade(int item) const { return std::min(3, KitchenArt::Level(item)); }

void ClockCooking::Awake() {
    ClockBase::Awake();
    if (!soundPath_.empty()) _mSoundPan = Require<ManageSoundPan>(soundPath_);
    // Slots keep the order of the template's paths. Cooking fills from the front, so that order
    // decides which slots a low storage level uses.
    for (const std::string& p : storagePaths_) _storage.push_back(Require<StorageBase>(p));
}

void ClockCooking::SetData() {
    const int check = GetIndexUpgrade(idCheckUpgrade);
    const std::array<float, 2> times = ConnectDB::GetCookingTime(idCheckUpgrade, check);
    TimeCook = times[0];
    TimeBurnt = times[1];
    // Undoes the StateBurn(true) of an earlier burn before the new cook shows.
    StateBurn(false);
    if (_clockEffect) _clockEffect->OnPlayEffect1();
    if (ObjProduct) {
        ObjProduct->gameObject()->SetActive(true);
        // The speed follows the table's cook time, before any booster shortens it.
        const std::string anim = _typeFood == TypeFoodCook::FoodMachine
                                     ? "Lv" + std::to_string(check) + "_" + std::to_string(GetIndexUpgrade(idItem))
                                     : "Lv" + std::to_string(GetIndexUpgrade(idItem)) + "_song";
        // A machine at level 2 with item level 3 loops "Lv2_3"; the other food types at item level
        // 3 loop "Lv3_song".
        KitchenArt::Play(ObjProduct, anim, true, KitchenArt::Speed(timeAnim, TimeCook));
    }
    if (_mSoundPan) _mSoundPan->CheckPlaySound();
}

void ClockCooking::ShowProductPicture() {
    if (ImgProduct) KitchenArt::SetResSprite(ImgProduct.get(), _name + std::to_string(GetIndexUpgrade(idCheckUpgrade)), false);
}

void ClockCooking::Cooking() {
    if (_clockEffect) _clockEffect->OnPlayEffect2();
    const int check = GetIndexUpgrade(idCheckUpgrade);
    const int food = GetIndexUpgrade(idItem);
    if (_typeFood == TypeFoodCook::FoodMachine) {
        // A machine keeps the animation name it cooked with, but TimeCook is read again, so a time
        // changed since SetData changes the speed.
        KitchenArt::Play(ObjProduct, "Lv" + std::to_string(check) + "_" + std::to_string(food), true,
                         KitchenArt::Speed(timeAnim, TimeCook));
    } else {
        KitchenArt::Play(ObjProduct, "Lv" + std::to_string(food) + "_chin", true);
    }
    ShowProductPicture();
    const int slots = GetIndexUpgrade(idStorage);
    if (_typeFood == TypeFoodCook::FoodInStorage) {
        // Both limits matter: storage level 2 with three slots fills slots 0 and 1, and level 3
        // with two slots stops after the second.
        for (int i = 0; i < slots && i < static_cast<int>(_storage.size()); ++i) {
            StorageBase* slot = _storage[static_cast<size_t>(i)].get();
            if (!slot) continue;
            // A full slot that already shows its dish keeps it; a full one without a picture is drawn again.
            if (slot->isFull && slot->_configFood) continue;
            slot->InitFoodStorage(idFoodConfig);
            slot->isFull = true;
            slot->IDFood = idFoodConfig;
        }
    } else if (_typeFood == TypeFoodCook::FoodSideDish) {
        for (int i = 0; i < slots; ++i) {
            // A portion needs its entry set to 1 and its picture shown; each list is checked
            // separately because they may differ in length.
            if (i < static_cast<int>(LstCoffee.size())) LstCoffee[static_cast<size_t>(i)] = 1;
            if (i < static_cast<int>(FriedFood.size()) && FriedFood[static_cast<size_t>(i)]) FriedFood[static_cast<size_t>(i)]->SetActive(true);
        }
    }
    // From here isCookingNow() is false.
    isComplete = true;
    if (_mSoundPan) _mSoundPan->CheckStopSound();
    // Food that cannot burn needs no done window, so its clock object goes off as the last step.
    if (_typeCook == TypeCook::NoBurn) gameObject()->SetActive(false);
}

void ClockCooking::CookingBurn() {
    // Returning before the base call keeps the burn bookkeeping from running for food that cannot
    // burn.
    if (_typeCook == TypeCook::NoBurn) return;
    ClockBase::CookingBurn();
    if (_mSoundPan) _mSoundPan->PlayBurnedSound();
    const std::string check = std::to_string(GetIndexUpgrade(idCheckUpgrade));
    const std::string food = std::to_string(GetIndexUpgrade(idItem));
    // The machine's name has no underscore before "chay": levels 2 and 3 give "Lv2_3chay", while
    // other food at item level 3 gives "Lv3_chay".
    if (_typeFood == TypeFoodCook::FoodMachine)
        KitchenArt::Play(ObjProduct, "Lv" + check + "_" + food + "chay", true, KitchenArt::Speed(timeAnim, TimeCook));
    else
        KitchenArt::Play(ObjProduct, "Lv" + food + "_chay", true);
    Burn = true;
    StateBurn(true);
}

void ClockCooking::GetFood() {
    ClockBase::GetFood();
    // A machine's empty art follows its own level and other stations' follows the item's, so
    // machine level 2 with item level 3 gives "Lv2_empty".
    const int x = _typeFood == TypeFoodCook::FoodMachine ? idCheckUpgrade : idItem;
    KitchenArt::Play(ObjProduct, "Lv" + std::to_string(GetIndexUpgrade(x)) + "_empty", true);
}

bool ClockCooking::ConfigureKind(const engine::Json& props, std::vector<std::string>& handled, std::string& error) {
    handled.insert(handled.end(), {"idCheckUpgrade", "idItem", "timeAnim", "mSoundPan", "name", "typeCook", "typeFood",
                                   "idStorage", "storage", "idFoodConfig"});
    // The enums are read through plain ints so that a number outside their range can be rejected
    // before it is stored.
    int typeCook = static_cast<int>(_typeCook), typeFood = static_cast<int>(_typeFood);
    if (!(engine::ReadProp(props, "idCheckUpgrade", idCheckUpgrade, error) && engine::ReadProp(props, "idItem", idItem, error) &&
          engine::ReadProp(props, "timeAnim", timeAnim, error) && engine::ReadProp(props, "mSoundPan", soundPath_, error) &&
          engine::ReadProp(props, "name", _name, error) && engine::ReadProp(props, "typeCook", typeCook, error) &&
          engine::ReadProp(props, "typeFood", typeFood, error) && engine::ReadProp(props, "idStorage", idStorage, error) &&
          engine::ReadProp(props, "storage", storagePaths_, error) &&
          engine::ReadProp(props, "idFoodConfig", idFoodConfig, error)))
        return false;
    // On failure the two enums keep their old values, but the fields read above may already have
    // changed.
    if (typeCook < 0 || typeCook > 1 || typeFood < 0 || typeFood > 3) {
        error = "typeCook must be 0 or 1 and typeFood 0 to 3";
        return false;
    }
    _typeCook = static_cast<TypeCook>(typeCook);
    _typeFood = static_cast<TypeFoodCook>(typeFood);
    return true;
}
