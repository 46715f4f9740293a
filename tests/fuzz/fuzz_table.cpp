// The database tables as a download could bring them: the first byte picks which shipped table the
// rest stands for, then the range check of a download, the whole start-up batch, the map tables,
// the tutorial readers and the upgrade lookups read it.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "data/database/MapData.h"
#include "data/database/ResMap.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingTutorial.h"
#include "data/database/ConnectDB.h"
#include "data/database/RowReader.h"
#include "data/database/TableRanges.h"
#include "map/LevelRestaurant.h"
#include "tutorial/MoreTutorialBase.h"

namespace {

// Turns one input into a shipped table and runs the table readers over it. The first byte, modulo
// the number of table names, picks the table, and the remaining bytes are both written out as that
// table's asset and handed straight to the readers that take text. The names come from the source
// db folder and are gathered once. The asset is deleted after the readers have run, so the next
// input does not find it.
const std::vector<std::string>& TableNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(fuzzsupport::SourceAssets() + "/db"))
            if (e.path().extension() == ".json") out.push_back(e.path().stem().string());
        // A directory is iterated in no fixed order; sorting makes the same first byte pick the
        // same table on each run over the same files.
        std::sort(out.begin(), out.end());
        return out;
    }();
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::InitOnce(/*sourceAssets*/ false);
    // Without this, data[0] would read past an empty input and the modulo would divide by zero.
    if (size == 0 || TableNames().empty()) return 0;
    const std::string& table = TableNames()[data[0] % TableNames().size()];
    const std::string_view text = fuzzsupport::Text(data + 1, size - 1);
    const std::string file = "db/" + table + ".json";
    fuzzsupport::WriteAsset(file, text);

    RowReader::ParseIntList(text, table, "list");
    // With exceptions off, malformed text gives a discarded value, so the range check meets that
    // case too.
    TableRanges::Check(table, nlohmann::json::parse(text, nullptr, false));
    for (const ConnectDBStartupStep& step : ConnectDBStartupSteps()) step.run();
    // Both maps are static and outlive an input.
    MapData::map.clear();
    ResMap::dicRestaurant.clear();
    ResMap::LoadDataRestaurant();
    MapData::LoadDataMap();
    for (int world = 0; world <= 4; ++world) {
        LevelRestaurant::OfWorld(world);
        MapData::RestaurantsOfWorld(world);
    }
    GameSettingTutorial::LoadJsonTutorials(text);
    MoreTutorial::Parse(text);
    const auto upgrade = ConnectDB::LoadUpgradeResNewType(table);
    // A food with three ranks is asked for ranks 0 to 4, so the lookups also meet a rank past the
    // end of the list.
    for (const auto& [id, ranks] : upgrade)
        for (int rank = 0; rank <= static_cast<int>(ranks.size()) + 1; ++rank) {
            ConnectDB::LoadPriceFood(id, rank, &upgrade);
            ConnectDB::LoadCookingTime(id, rank, &upgrade);
            ConnectDB::LoadSlotMachine(id, rank, &upgrade);
        }
    ConnectDB::LoadUpgradeRes(table);

    std::error_code ec;
    std::filesystem::remove(fuzzsupport::AssetsDir() + "/" + file, ec);
    fuzzsupport::EndInput();
    return 0;
}
