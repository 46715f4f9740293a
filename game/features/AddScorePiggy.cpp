/*
 * Adds piggy-bank gems for a won level. AddPiggyBankPoint checks the unlock level, lets
 * ResetKeyPiggy empty a finished bank on a cycle-start level, and then hands over to CollectPiggy.
 * The reset has to come first, since a BoughtKey left from the last cycle would block collecting.
 */
#include "features/AddScorePiggy.h"

#include <algorithm>

#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "data/stores/DataCommon.h"
#include "engine/platform/Clock.h"

bool AddScorePiggy::IsCycleStart(int world, int level) {
    if (world == 1) return level == 11 || level == 31 || level == 61;
    return level == 1 || level == 31 || level == 61 || level == 91;
}

void AddScorePiggy::AddPiggyBankPoint(int levelStage) {
    if (GameData::OnGetLevel(1) < GameSetting::LEVEL_UNLOCK_PIGGY_BANK) return;
    if (levelStage == 1 && IsCycleStart(GameSetting::IDWorldMap, GameSetting::Num_Levels)) ResetKeyPiggy();
    DataManager* data = DataManager::GetInstance();
    // ResetKeyPiggy leaves UnlockKey in place, so once it is written later wins collect whichever
    // world they are in.
    if ((data && data->GetLevelStage(1, GameSetting::LEVEL_UNLOCK_PIGGY_BANK) > 1) ||
        GameData::OnGetLevel(GameSetting::IDWorldMap) >= GameSetting::LEVEL_UNLOCK_PIGGY_BANK)
        DataUtils::SetString(UnlockKey, "oK");
    if (DataUtils::HasKey(UnlockKey)) CollectPiggy();
}

void AddScorePiggy::CollectPiggy() {
    DataModel* model = DataManager::GetDataModel();
    engine::DateTime end;
    // Without a readable end time no cycle is running, and the win adds nothing.
    if (!model || DataUtils::HasKey(BoughtKey) || !GameSetting::TryParseExactFormat(DataUtils::GetString(EndKey, ""), end)) return;
    if (end <= engine::Clock::UtcNow()) {
        DataUtils::SetString(BoughtKey, "Ok");
        return;
    }
    DataCommon& common = model->common;
    const int gems = common.PigyBankGem();
    if (gems >= GameSetting::GemPiggyMax) return;
    // The step is chosen by the gems held before this win, and the total is cut at the maximum:
    // with a maximum of 100, 95 gems and a step of 10 end at 100.
    const int add = gems < GameSetting::GemPiggyMin ? GameSetting::GemColPiggy1 : GameSetting::GemColPiggy2;
    // The map flies the new gems into the bank's button when the player is back.
    GameSetting::CollectPiggy = true;
    GameSetting::GemCollectPiggy = add;
    common.SetPigyBankGem(std::min(gems + add, GameSetting::GemPiggyMax));
}

void AddScorePiggy::ResetKeyPiggy() {
    engine::DateTime end;
    // An unreadable end time does not count as expired.
    const bool expired = GameSetting::TryParseExactFormat(DataUtils::GetString(EndKey, ""), end) && end < engine::Clock::UtcNow();
    if (!DataUtils::HasKey(BoughtKey) && !expired) return;
    for (const char* key : {BoughtKey, EndKey, "Open_Piggy_min", "Open_Piggy_max"}) DataUtils::DeleteKey(key);
    if (DataModel* model = DataManager::GetDataModel()) model->common.SetPigyBankGem(0);
}
