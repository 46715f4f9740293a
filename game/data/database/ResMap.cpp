// Loading and the lookups of the "Restaurant" table.
#include "data/database/ResMap.h"

#include <string>

#include "data/database/MapTables.h"
#include "data/database/RowReader.h"
#include "data/store/DataManager.h"
#include "data/store/DataSyncUtils.h"
#include "engine/loop/Engine.h"

namespace {

// Read from one engine's folders: a fresh engine reads the table again.
const bool forgetOnReset = (engine::Engine::AddResetListener([] { ResMap::dicRestaurant.clear(); }), true);

}  // namespace

void ReadRow(RowReader& r, Restaurant& row) {
    r.Field("id", row.id);
    r.Field("LevelStart", row.LevelStart);
    r.Field("keyDown", row.keyDown);
    r.Field("UrlDownload", row.UrlDownload);
    r.Field("maxLevelRes", row.maxLevelRes);
    r.Field("LevelScroll", row.LevelScroll);
    r.Field("Status", row.Status);
    r.Field("NameRes", row.NameRes);
    r.Field("VolumeMusic", row.VolumeMusic);
    r.Field("Tips", row.Tips);
}

void ResMap::LoadDataRestaurant() {
    if (!dicRestaurant.empty()) return;
    dicRestaurant = map_tables::ReadTable<Restaurant>("Restaurant");
    // Which restaurants' content this machine holds is the machine's, not the player's: a copy of
    // the progress taken from the server must not forget a download.
    for (const auto& [id, row] : dicRestaurant) DataSyncUtils::RegisterDeviceLocalKey(row.keyDown);
}

bool ResMap::IsUnlocked(int restaurant) {
    // The first restaurant is open from the start, before anything writes its unlock.
    if (restaurant == 1) return true;
    DataManager* data = DataManager::GetInstance();
    return data && !data->GetDataRes(restaurant).UnlockRes().empty();
}

bool ResMap::IsContentPresent(int restaurant) {
    auto r = dicRestaurant.find(restaurant);
    return r != dicRestaurant.end() &&
           map_tables::EntryEquals(r->second.keyDown, "versionDownRes" + std::to_string(restaurant));
}
