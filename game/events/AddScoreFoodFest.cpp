/*
 * Adds one festival point at a time to the common store and then asks the UI to show the notice,
 * once level, switch, remaining time, score ceiling and the third claim have let it through.
 */
#include "events/AddScoreFoodFest.h"

#include "core/state/GameSetting.h"
#include "core/ui/UIController.h"
#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"
#include "data/store/DataUtils.h"
#include "data/store/GameData.h"
#include "data/stores/DataCommon.h"
#include "engine/platform/Clock.h"

void AddScoreFoodFest::AddScore() {
    if (GameData::OnGetLevel(1) <= 24 || GameSetting::OpenFoodFest == 0) return;
    engine::DateTime end;
    // With an unreadable end date the test below runs on the previous value, and the starting 0
    // returns early.
    if (GameSetting::TryParseExactFormat(DataUtils::GetString("TIME_END_FOODFEST", ""), end))
        timeSpanFF = (end - engine::Clock::UtcNow()).TotalSeconds();
    if (timeSpanFF <= 0) return;
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    DataCommon& common = model->common;
    const int score = common.ScoreFoodFest();
    // With Point3 at 30, a score of 29 still becomes 30.
    if (score >= ConnectDB::FoodFestData.Point3 || common.KeyClaimFoodFest3() != 0) return;
    common.SetScoreFoodFest(score + 1);
    if (UIController* ui = UIController::Instance()) ui->InitFoodFestNotice();
}
