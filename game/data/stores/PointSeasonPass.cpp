#include "data/stores/PointSeasonPass.h"

#include "data/database/ConnectDB.h"
#include "data/store/DataManager.h"

int PointSeasonPass::GetCurrentLevel() {
    DataManager* data = DataManager::GetInstance();
    if (!data) return 0;
    int points = data->GetDataModel()->dataSeasonPass.SSP_POINT();
    int level = 0;
    for (auto it = ConnectDB::SeasonPassData.find(1); it != ConnectDB::SeasonPassData.end();
         it = ConnectDB::SeasonPassData.find(level + 1)) {
        if (points < it->second.Point) break;
        points -= it->second.Point;
        level = it->first;
    }
    return level;
}

void PointSeasonPass::PlusPoint(int a) {
    DataManager* data = DataManager::GetInstance();
    if (!data) return;
    DataSeasonPass& pass = data->GetDataModel()->dataSeasonPass;
    pass.SetSSP_POINT(pass.SSP_POINT() + a);
}
