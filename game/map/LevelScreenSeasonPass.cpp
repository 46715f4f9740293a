// The season-pass tag of the level start screen: the points this play brings, and the first-win
// award it stores for the level.
#include <string>

#include "core/state/GameSetting.h"
#include "core/play/LevelGate.h"
#include "core/util/Required.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/GameData.h"
#include "data/stores/DataSeasonPass.h"
#include "data/stores/DataSeasonPassKey.h"
#include "data/stores/PointSeasonPass.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "map/LevelScreen.h"
#include "map/MapHooks.h"

namespace {

// 0 normal, 1 hard, 2 super-hard.
int Difficulty() {
    // Super-hard is tested first, so a level with both flags counts as 2. The result indexes the
    // three-entry bonus tables below and must stay within 0 to 2.
    if (GameSetting::isSuperHard) return 2;
    return GameSetting::isHardLevel ? 1 : 0;
}

bool IsOk(const std::string& text) { return text == "OK"; }

}  // namespace

// The difficulty bonus is added after tripling: a base of 10 on a super-hard level gives 33, not
// 39.
int LevelScreen::PointX3FirstWin() {
    static constexpr int bonus[] = {0, 2, 3};
    return 3 * PointSeasonPass::PointGoc + bonus[Difficulty()];
}

int LevelScreen::PointNonX3FirstWin() {
    static constexpr int bonus[] = {0, 2, 3};
    return PointSeasonPass::PointGoc + bonus[Difficulty()];
}

// One point less than an untripled first win at each difficulty: a base of 10 gives 9, 11 or 12.
int LevelScreen::PointSecondWin() {
    static constexpr int bonus[] = {-1, 1, 2};
    return PointSeasonPass::PointGoc + bonus[Difficulty()];
}

void LevelScreen::ShowInfoSSP() {
    engine::Transform* group = transform()->Find("Main/SSPGroup");
    DataModel* model = DataManager::GetDataModel();
    DataManager* data = DataManager::GetInstance();
    if (!group || !model || !data) return;
    if (GameSetting::ShowTagSelectLevel != 2 || !Required<MapEventHooks>::Get().SeasonPassButtonShown()) {
        group->gameObject()->SetActive(false);
        return;
    }
    if (engine::Transform* icon = group->Find("IconSSP"))
        if (auto* image = icon->gameObject()->GetComponent<engine::Image>()) GameSetting::changeUISSP(image);
    const int world = GameSetting::IDWorldMap, level = GameSetting::Num_Levels;
    const std::string stage = GameSetting::isPlayLevelExtra ? "4" : std::to_string(data->GetLevelStage(world, level));
    // Has to be set before the flags below are read. World 1, level 12 with 2 stars gives "1_122";
    // an extra level ends in 4 instead of its stars.
    DataKey::DataSeasonPassKey::change_key = std::to_string(world) + "_" + std::to_string(level) + stage;
    DataSeasonPass& pass = model->dataSeasonPass;
    const bool firstPlayed = IsOk(pass.SSP_FIRST_PLAY_LEVEL()), secondPlayed = IsOk(pass.SSP_SECOND_PLAYER_LEVEL());
    const bool lostFirst = IsOk(pass.SSP_LOSE_FIRST());
    // Hides the tag once both plays are used or while the player is below the unlock level; the
    // points are still worked out.
    group->gameObject()->SetActive((!firstPlayed || !secondPlayed) && GameData::OnGetLevel(1) >= GameSetting::LEVEL_UNLOCK_SSP);
    int points = 0;
    // A first play not yet made or lost earns the first-win award. After it, the smaller award
    // applies, unless a loss was recorded and the second play is used too. A recorded loss without
    // a first play leaves 0.
    if (!firstPlayed && !lostFirst) {
        const int threshold = ConnectDB::LasGiftSSPData.empty() ? 0 : ConnectDB::LasGiftSSPData.front().levelx3Point;
        // A level won at its first play just before, with the pass high enough, triples the award.
        const bool tripled = Required<LevelGate>::Get().WinLoseKind() == "ResultWinFirst" && !ConnectDB::LasGiftSSPData.empty() &&
                             PointSeasonPass::GetCurrentLevel() >= threshold;
        points = tripled ? PointX3FirstWin() : PointNonX3FirstWin();
    } else if (firstPlayed && (lostFirst ? !secondPlayed : true)) {
        points = PointSecondWin();
    }
    if (engine::Transform* label = group->Find("TxtSSpoint"))
        if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->SetText("+" + std::to_string(points));
    // Zero is not stored, so the earlier value stays.
    if (points != 0) GameSetting::PointPlusTag = points;
}
