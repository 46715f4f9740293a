/*
 * Turns the season pass point total into a tier and notes when a new tier or the last gift opens.
 * PlusPoint drives it: it saves the points, derives the level again and compares it with the level
 * stored under ShownLevelKey, so an unlock already noted is not raised again.
 */
#include "data/stores/PointSeasonPass.h"

#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "engine/platform/Log.h"

namespace {

constexpr const char* ShownLevelKey = "SSP_LEVEL_WHEN_STARTGAME";

bool HasTier(int k) { return ConnectDB::SeasonPassData.count(k) != 0; }
int TierPoint(int k) { return ConnectDB::SeasonPassData.at(k).Point; }
const LastGiftSSPData* LastGift() { return ConnectDB::LasGiftSSPData.empty() ? nullptr : &ConnectDB::LasGiftSSPData.front(); }

}  // namespace

int PointSeasonPass::Point() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->dataSeasonPass.SSP_POINT() : 0;
}

void PointSeasonPass::SetPoint(int value) {
    if (DataModel* model = DataManager::GetDataModel()) model->dataSeasonPass.SetSSP_POINT(value);
}

// Each tier's Point is a cost on top of the previous ones. With costs of 10 and 20 for tiers 1 and
// 2, 15 points give level 1 with 5 left, and 30 give level 2.
int PointSeasonPass::GetCurrentLevel() {
    int level = 0;
    int rest = Point();
    while (HasTier(level) && HasTier(level + 1)) {
        if (rest < TierPoint(level + 1)) return level;
        rest -= TierPoint(level + 1);
        if (!HasTier(level + 2)) return level + 1;
        ++level;
    }
    return level;
}

int PointSeasonPass::GetPoinLevel(int level) {
    // Levels past the table cost as much as the last gift.
    if (HasTier(level)) return TierPoint(level);
    const LastGiftSSPData* gift = LastGift();
    return gift ? gift->Point : 0;
}

int PointSeasonPass::GetCurrentPoint(int n) {
    long long rest = Point();
    for (int k = n - 1; k >= 0; --k) rest -= GetPoinLevel(k);
    return static_cast<int>(rest);
}

void PointSeasonPass::PlusPoint(int points) {
    SetPoint(Point() + points);
    const int level = GetCurrentLevel();
    const int shown = DataUtils::GetInt(ShownLevelKey, 0);
    const LastGiftSSPData* gift = LastGift();
    const bool giftReached = gift && GetCurrentPoint(level + 1) >= gift->Point;
    if (level > shown) {
        engine::Log::Info("Season pass: enough points for the next tier");
        isUnlockNextLevel = true;
        DataUtils::SetInt(ShownLevelKey, level);
    } else if (gift && level == shown && gift->ID == level + 1) {
        // At the last tier the gift comes next: with level 2 and gift ID 3, 3 is stored, or 4 if
        // the points already cover the gift.
        isUnlockNextLevel = true;
        DataUtils::SetInt(ShownLevelKey, giftReached ? level + 2 : level + 1);
    } else if (gift && shown == gift->ID && giftReached) {
        // The last tier's unlock was shown and the points now reach the last gift.
        isUnlockNextLevel = true;
        DataUtils::SetInt(ShownLevelKey, gift->ID + 1);
    }
}
