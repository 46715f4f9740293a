/*
 * Spends a cooked batch of topping one portion per tap, changing the dish on one plate each time.
 * The clock says when a batch is done and indexCheck holds the portions left from it; the last
 * portion clears the clock and activates it for the next batch. Two parallel id lists decide which
 * dishes accept the topping and what they become, and Rule reports the same table and plates as a
 * StationRule.
 */
#include "level/kitchen/ItemClickTopingCooking.h"

#include <algorithm>

#include "core/state/GameSetting.h"
#include "core/ui/AudioManage.h"
#include "data/store/DataManager.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "level/kitchen/ClockBase.h"
#include "level/kitchen/KitchenArt.h"
#include "level/kitchen/KitchenLevel.h"
#include "level/kitchen/StorageBase.h"

REGISTER_COMPONENT(ItemClickTopingCooking);

// Falls back to level 1 when there is no DataManager.
int ItemClickTopingCooking::ItemLevel(int item) {
    DataManager* data = DataManager::GetInstance();
    return data ? data->GetItemUpgradeData(GameSetting::IDRestaurant, item) : 1;
}

int ItemClickTopingCooking::PlatesInUse() const {
    return std::min<int>(ItemLevel(idItemCheckUpgrade), static_cast<int>(_storageBase.size()));
}

// Plates are the outer loop, so plate order wins over table order. With pairs 5 to 6 and 7 to 8
// and plates holding 7 and 5, the first plate is chosen and `becomes` is 8. `becomes` is written
// only on a match.
StorageBase* ItemClickTopingCooking::Target(int& becomes) const {
    const size_t pairs = std::min(lstIDFoodCheck.size(), lstIDFoodConfig.size());
    for (int i = 0; i < PlatesInUse(); ++i) {
        StorageBase* plate = _storageBase[static_cast<size_t>(i)].get();
        if (!plate) continue;
        plate->Bind();
        if (!plate->_configFood) continue;
        for (size_t k = 0; k < pairs; ++k) {
            if (plate->IDFood != lstIDFoodCheck[k]) continue;
            becomes = lstIDFoodConfig[k];
            return plate;
        }
    }
    return nullptr;
}

void ItemClickTopingCooking::RestaurantAction() {
    Bind();
    const int n = PlatesInUse();
    ItemClickBase::RestaurantAction();
    if (AudioManage::instance) AudioManage::instance->PlayGetPlate();
    if (!_clock) return;
    // The first tap after a batch is done counts its portions.
    if (_clock->isComplete && indexCheck <= 0) indexCheck = std::clamp(ItemLevel(idItem), 1, 3);
    // Goes on while portions remain, even if the clock is no longer complete. When no plate takes
    // the topping, the count stays as it is and no portion is lost.
    if ((!_clock->isComplete && indexCheck <= 0) || n < 1) return;
    int becomes = 0;
    StorageBase* plate = Target(becomes);
    if (!plate) return;
    plate->InitFoodStorage(becomes);
    plate->isFull = true;
    plate->IDFood = becomes;
    // At level 2 the first tap sets the count to 2 and leaves 1, and the second leaves 0 and
    // restarts the clock. isComplete has to be cleared here, or the next tap would count the same
    // batch again.
    if (--indexCheck <= 0) {
        indexCheck = 0;
        _clock->isComplete = false;
        _clock->gameObject()->SetActive(true);
    }
    ShowPortions();
}

void ItemClickTopingCooking::ShowPortions() {
    if (!changeImageFood || !imageFood) return;
    // The sprite name is `_name` followed by the portions left, so a prefix "x" needs art from
    // "x0" up to "x3".
    KitchenArt::SetResSprite(imageFood.get(), _name + std::to_string(indexCheck), false);
}

StationRule ItemClickTopingCooking::Rule() const {
    std::vector<std::pair<int, int>> changes;
    for (size_t k = 0; k < std::min(lstIDFoodCheck.size(), lstIDFoodConfig.size()); ++k)
        changes.emplace_back(lstIDFoodCheck[k], lstIDFoodConfig[k]);
    // The plates are passed on as a first storage index and a count, which describes them
    // correctly only if they sit next to each other in the level's storage. An unknown first plate
    // gives a count of 0.
    const int first = _storageBase.empty() ? -1 : KitchenLevel::StorageIndex(_storageBase.front().get());
    StationRule r = StationRule::Topping(first, first < 0 ? 0 : PlatesInUse(), std::move(changes));
    // A finished batch counts as ready even before the first tap has turned it into portions.
    r.ready = indexCheck > 0 || (_clock && _clock->isComplete);
    return r;
}

bool ItemClickTopingCooking::ConfigureOwn(const engine::Json& props, std::string& error) {
    // Reading stops at the first failure. CheckTables comes last because it needs both id lists
    // filled.
    return engine::ReadProp(props, "_storageBase", storagePaths_, error) &&
           engine::ReadProp(props, "idItemCheckUpgrade", idItemCheckUpgrade, error) &&
           engine::ReadProp(props, "lstIDFoodCheck", lstIDFoodCheck, error) &&
           engine::ReadProp(props, "lstIDFoodConfig", lstIDFoodConfig, error) &&
           engine::ReadProp(props, "indexDefault", indexDefault, error) && engine::ReadProp(props, "_name", _name, error) &&
           engine::ReadProp(props, "imageFood", imagePath_, error) && engine::ReadProp(props, "animFood", animPath_, error) &&
           engine::ReadProp(props, "changeImageFood", changeImageFood, error) &&
           engine::ReadProp(props, "idItem", idItem, error) && CheckTables(error);
}

bool ItemClickTopingCooking::CheckTables(std::string& error) const {
    if (lstIDFoodCheck.size() == lstIDFoodConfig.size()) return true;
    error = "lstIDFoodCheck and lstIDFoodConfig differ in length";
    return false;
}

void ItemClickTopingCooking::BindOwn() {
    // An omitted path leaves its handle empty.
    if (!storagePaths_.empty()) _storageBase = RequireAll<StorageBase>(storagePaths_);
    if (!imagePath_.empty()) imageFood = Require<engine::Image>(imagePath_);
    if (!animPath_.empty()) animFood = Require<engine::SkeletonGraphic>(animPath_);
}
