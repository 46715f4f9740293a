#include "features/AddScorePiggy.h"

#include <algorithm>

#include "core/state/GameSetting.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "data/stores/DataCommon.h"
#include "engine/platform/Clock.h"

namespace {
constexpr const char* EndKey = "COUNT_DOWN_TIMER_PIGGYBANK";
constexpr const char* BoughtKey = "Buy_piggy_bank";

bool CountdownRuns() {
    engine::DateTime end;
    return GameSetting::TryParseExactFormat(DataUtils::GetString(EndKey, ""), end) && end > engine::Clock::UtcNow();
}
}  // namespace

bool AddScorePiggy::IsCycleStart(int world, int level) {
    if (world == 1) return level == 11 || level == 31 || level == 61;
    return level == 1 || level == 31 || level == 61 || level == 91;
}

void AddScorePiggy::AddPiggyBankPoint(int levelStage) {
    if (GameData::OnGetLevel(1) < GameSetting::LEVEL_UNLOCK_PIGGY_BANK) return;
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    DataCommon& common = model->common;
    if (levelStage == 1 && IsCycleStart(GameSetting::IDWorldMap, GameSetting::Num_Levels)) {
        // A new bank: the map starts its countdown again when it next shows the button.
        common.SetPigyBankGem(0);
        DataUtils::DeleteKey(BoughtKey);
        DataUtils::DeleteKey(EndKey);
    }
    if (!DataUtils::HasKey("unlock_piggy")) DataUtils::SetString("unlock_piggy", "unlock");
    if (DataUtils::HasKey(BoughtKey) || !CountdownRuns()) return;
    const int gems = common.PigyBankGem();
    if (gems >= GameSetting::GemPiggyMax) return;
    const int add = gems < GameSetting::GemPiggyMin ? GameSetting::GemColPiggy1 : GameSetting::GemColPiggy2;
    common.SetPigyBankGem(std::min(GameSetting::GemPiggyMax, gems + add));
    // The map flies the new gems into the bank's button when the player is back.
    GameSetting::GemCollectPiggy = add;
    GameSetting::CollectPiggy = add > 0;
}
