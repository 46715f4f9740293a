/*
 * Loads reward and daily-feature tables by name through ConnectDB, converts them to typed rows and
 * spreads the values over GameSetting, Common and the struct's own static fields. Several loaders
 * keep their rows and skip the read while the static container is filled; others read the table on
 * each call. OnSetdataAchie is the step that joins table rows with the player's stored progress,
 * and it works on what LoadDataAchievement has left behind, so that loader has to run first. Where
 * a table or row is absent, many loaders keep the values already in place, which makes those
 * values the fallback.
 */
#include "data/database/ConnectDBRewards.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/constants/GameConstan.h"
#include "core/state/GameSetting.h"
#include "core/state/GameSettingAds.h"
#include "data/database/Common.h"
#include "data/database/ConnectDB.h"
#include "data/database/RowReader.h"
#include "data/store/DataManager.h"
#include "engine/platform/Log.h"
#include "engine/platform/SystemInfo.h"

namespace {

// Accepts a text only if all of it is one int: "12" and "-1" pass, while "12a", " 12", an empty
// text and "3000000000" fail. `out` is written on success alone, so a failed read keeps the
// caller's value.
bool ReadWholeNumber(std::string_view text, int& out) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return false;
    out = value;
    return true;
}

// levelDone counts finished tiers, so it also selects the next one: 2 finished tiers give level3.
// The caller asks only while levelDone is below the number of tiers.
int NextTierGoal(const AchievementObj& a) {
    switch (a.levelDone) {
        case 0: return a.level1;
        case 1: return a.level2;
        case 2: return a.level3;
        case 3: return a.level4;
        default: return a.level5;
    }
}

}  // namespace

// Replaces the whole map on each call; a key can hold several rows, kept together as a list.
void ConnectDBRewards::RewardBox() {
    dicRewardBox = ReadKeyedRowLists<ItemRewardBox>(ConnectDB::LoadTable("Reward_Box"), "Reward_Box");
}

void ConnectDBRewards::LoadRewardWorld(int id) {
    const std::map<int, TableCompleteWorld> rows =
        ReadKeyedRows<TableCompleteWorld>(ConnectDB::LoadTable("CompleteWorld"), "CompleteWorld");
    // The row is copied because `rows` is gone after the call. An id without a row leaves the
    // world loaded earlier in place, and its rewards are written again below.
    if (auto it = rows.find(id); it != rows.end()) _currentWorld = it->second;
    // No row asked for yet: no world reward rather than a made-up one.
    if (!_currentWorld) {
        engine::Log::Warning("CompleteWorld has no row " + std::to_string(id) + ": no world reward");
        return;
    }
    GameSetting::World_RewardCoin = _currentWorld->Coin;
    GameSetting::World_RewardGem = _currentWorld->Gem;
    GameSetting::World_RewardHeart = _currentWorld->Heart;
    GameSetting::World_RewardBoost1 = _currentWorld->Boost1;
    GameSetting::World_RewardBoost2 = _currentWorld->Boost2;
    GameSetting::World_RewardBoost3 = _currentWorld->Boost3;
}

// Two columns land under other names: Heart_intiny fills HeartFullStar and DoubleCoin fills
// BoostFullStar. The row itself also stays available in _tableRewardFullStarRes.
void ConnectDBRewards::LoadRewardFullStarRes() {
    _tableRewardFullStarRes = ReadSingleRow<TableRewardFullStarRes>(ConnectDB::LoadTable("RewardAllStar"), "RewardAllStar");
    GameSetting::HeartFullStar = _tableRewardFullStarRes.Heart_intiny;
    GameSetting::GemFullStar = _tableRewardFullStarRes.Gem;
    GameSetting::CupCakeFullStar = _tableRewardFullStarRes.Cupcake;
    GameSetting::BoostFullStar = _tableRewardFullStarRes.DoubleCoin;
}

// The row lives just for this call; the two settings are what remains of it.
void ConnectDBRewards::LoadRewardLoginFB() {
    const TableFBLogin row = ReadSingleRow<TableFBLogin>(ConnectDB::LoadTable("FBLogin"), "FBLogin");
    GameSetting::FB_RewardGem = row.RewardGem;
    GameSetting::FB_RewardHeart = row.RewardHeart;
}

void ConnectDBRewards::LoadDataCreateTeam() {
    const TableCreateTeam row = ReadSingleRow<TableCreateTeam>(ConnectDB::LoadTable("CreateTeam"), "CreateTeam");
    GameSetting::_gemCreateTeam = row.GemCreate;
    GameSetting::_maxMember = row.Member;
}

void ConnectDBRewards::LoadThanksUpdate() {
    const nlohmann::json table = ConnectDB::LoadTable("ThanksUpdate");
    // The panel reads the table again as it opens: a table that is gone keeps the gift already read
    // rather than offering nothing.
    if (!table.is_object()) {
        RowReaderLogShape(table, "ThanksUpdate", "one row object");
        return;
    }
    // Works on the table already fetched and checked above instead of fetching it a second time,
    // so the shape that was tested is the shape that is read.
    const TableThanksUpdate row = ReadSingleRow<TableThanksUpdate>(table, "ThanksUpdate");
    GameSetting::coinThanks = row.CoinReward;
    GameSetting::gemThanks = row.GemReward;
    GameSetting::heartThanks = row.IH;
    GameSetting::lstIDBoostThanks = row.LstIDBoost;
    GameSetting::lstQuantityRewardThanks = row.LstQuantityReward;
}

// The GemX column becomes ratioGemUpdate; the other columns go to the settings with matching
// names.
void ConnectDBRewards::LoadInfoVersion() {
    const TableVersion row = ReadSingleRow<TableVersion>(ConnectDB::LoadTable("Version"), "Version");
    GameSetting::strVersion = row.Version;
    GameSetting::strTitle = row.Title;
    GameSetting::strContent = row.Content;
    GameSetting::strForce = row.ForceUpdate;
    GameSetting::strState = row.State;
    GameSetting::ratioGemUpdate = row.GemX;
}

// Day n of the table goes to index n - 1 of five parallel arrays. The bound comes from CoinDaily
// alone, so the other four arrays must be at least as long.
void ConnectDBRewards::LoadDailyBonus() {
    _tableDailyBonus = ReadKeyedRows<TableDailyBonus>(ConnectDB::LoadTable("DailyBonus"), "DailyBonus");
    // The bonus has seven days; further rows have nowhere to go.
    const size_t days = std::min(_tableDailyBonus.size(), GameSetting::CoinDaily.size());
    for (size_t i = 0; i < days; ++i) {
        // Days must be numbered from 1 without gaps. With rows 1, 2, 4 and 5 the loop would run
        // four times but stops at the missing day 3: days 1 and 2 are updated and the rest keep
        // their values.
        auto it = _tableDailyBonus.find(static_cast<int>(i) + 1);
        if (it == _tableDailyBonus.end()) {
            engine::Log::Error("DailyBonus has no day " + std::to_string(i + 1) + ": the later days keep their values");
            break;
        }
        GameSetting::CoinDaily[i] = it->second.Coins;
        GameSetting::GemDaily[i] = it->second.Gems;
        GameSetting::intHeartDaily[i] = it->second.intHeart;
        GameSetting::BoostDaily[i] = it->second.Boost;
        GameSetting::numBoostDaily[i] = it->second.numBoost;
    }
    // The map is just a working copy; once the arrays are filled nothing is kept, and the next
    // call reads the table again.
    _tableDailyBonus.clear();
}

void ConnectDBRewards::LoadDataAchievement() {
    // A filled map is never read again here. OnSetdataAchie does not load the table itself and
    // builds an empty list if this has not run.
    if (_tableAchievement.empty()) {
        _tableAchievement = ReadKeyedRows<TableAchievement>(ConnectDB::LoadTable("Achievement"), "Achievement");
    }
}

void ConnectDBRewards::LoadDataDailyTask() {
    // The kept table also guards the lists built below: once it holds rows, later calls leave
    // lstTaskAllGroup as it is.
    if (!_tableDailyTask.empty()) return;
    _tableDailyTask = ReadKeyedRowLists<TableDailyTask>(ConnectDB::LoadTable("DailyTask"), "DailyTask");
    // Groups 1 to 8 are turned into task lists. A row under another number stays in
    // _tableDailyTask but does not reach GameSetting.
    for (int group = 1; group <= 8; ++group) {
        auto it = _tableDailyTask.find(group);
        if (it == _tableDailyTask.end()) {
            engine::Log::Error("DailyTask has no group " + std::to_string(group) + ": that group has no tasks");
            // A gap skips one group and not the rest, unlike the daily bonus, where a missing day
            // ends the loop.
            continue;
        }
        std::vector<DailyTaskObj> tasks;
        for (const TableDailyTask& row : it->second) tasks.push_back(row.ToTask());
        // insert_or_assign replaces a list already stored for the group; a plain insert would keep
        // the old one.
        GameSetting::lstTaskAllGroup.insert_or_assign(group, std::move(tasks));
    }
}

void ConnectDBRewards::LoadGiftDailyTask() {
    // Read until the table yields rows, then kept; callers use the map directly, as nothing is
    // copied to GameSetting.
    if (_tableGiftDailyTask.empty()) {
        _tableGiftDailyTask = ReadKeyedRowLists<GiftBoxDaily>(ConnectDB::LoadTable("DailyTaskGif"), "DailyTaskGif");
    }
}

void ConnectDBRewards::LoadDataFreshDailyTask() {
    // The leading :: is needed: inside the struct the bare name DailyTaskRefresh means the static
    // field, not the row type.
    const std::map<int, ::DailyTaskRefresh> rows =
        ReadKeyedRows<::DailyTaskRefresh>(ConnectDB::LoadTable("DailyTaskRefresh"), "DailyTaskRefresh");
    // Row 2 applies when CountryAds is set, row 1 otherwise. If that row is missing the field
    // keeps its earlier value, or stays empty if it never had one.
    if (auto it = rows.find(GameSetting::CountryAds ? 2 : 1); it != rows.end()) DailyTaskRefresh = it->second;
}

// Combines each achievement's tiers with the player's score and orders the result for display by
// progress. The list is rebuilt from scratch, so it has to be called again after scores or
// finished tiers change.
void ConnectDBRewards::OnSetdataAchie() {
    ListAchivementObj.clear();
    DataManager* data = DataManager::GetInstance();
    std::vector<AchievementObj> built;
    // Types are expected as 1, 2, 3 and so on up to the row count. With five rows and type 3
    // absent, the list ends after type 2.
    for (int type = 1; type <= static_cast<int>(_tableAchievement.size()); ++type) {
        auto it = _tableAchievement.find(type);
        if (it == _tableAchievement.end()) {
            engine::Log::Error("Achievement has no type " + std::to_string(type) + ": the list stops there");
            break;
        }
        const TableAchievement& row = it->second;
        AchievementObj a;
        a.archivnetType = type;
        a.name = row.Title;
        a.level1 = row.Level1, a.level2 = row.Level2, a.level3 = row.Level3, a.level4 = row.Level4, a.level5 = row.Level5;
        a.reward1 = row.Reward1, a.reward2 = row.Reward2, a.reward3 = row.Reward3, a.reward4 = row.Reward4,
        a.reward5 = row.Reward5;
        a.numberAchie = row.NumAchivement;
        // Without player data the entry keeps the score and finished tiers that AchievementObj
        // starts with.
        if (data) {
            a.scoreCurrent = data->GetDataAchievement().GetScoreAchiment(type);
            a.levelDone = data->GetDataAchievement().GetLevelDoneAchiment(type);
        }
        // A stored count at or past the type's tiers (a shorter table, a bad sync) is a completed type.
        if (a.levelDone >= a.numberAchie) {
            a.percentDone = -1.f;
        } else {
            // With 30 points, one finished tier and a level2 goal of 40, percentDone is 0.75. The
            // value is a ratio and not capped, so 60 points would give 1.5.
            const int goal = NextTierGoal(a);
            // A zero goal would divide by zero; such a tier counts as reached.
            a.percentDone = goal != 0 ? static_cast<float>(a.scoreCurrent) / static_cast<float>(goal) : 1.f;
        }
        built.push_back(std::move(a));
    }
    // Highest ratio first: reached goals (1 or more) lead, unfinished ones follow, and completed
    // types sink to the end through their -1. The stable sort keeps equal ratios in type order, so
    // ties do not change places between calls.
    std::stable_sort(built.begin(), built.end(),
                     [](const AchievementObj& x, const AchievementObj& y) { return x.percentDone > y.percentDone; });
    ListAchivementObj = std::move(built);
}

// Picks the row for the segment given by GameSettingAds::LoadTypeAds and fills the wheel's values
// in Common. Both early returns come before the first write, so a missing table or segment leaves
// the wheel as it was.
void ConnectDBRewards::LoadSpinWheelReward() {
    const nlohmann::json table = ConnectDB::LoadTable("SpinWheel");
    if (!table.is_object()) {
        RowReaderLogShape(table, "SpinWheel", "an object of keyed rows");
        return;
    }
    const std::string key = std::to_string(GameSettingAds::LoadTypeAds());
    if (!table.contains(key)) {
        engine::Log::Warning("SpinWheel has no row for segment " + key + ": the wheel keeps its values");
        return;
    }
    // A reference into `table`, also held by the two lambdas and handed to the RowReader below, so
    // `table` has to live to the end of the method.
    const nlohmann::json& row = table[key];
    // A prize absent from the row becomes a value-initialised ItemSpinWheel, which then overwrites
    // the earlier prize instead of keeping it.
    auto prize = [&](const char* name) {
        return row.contains(name) ? ReadRowObject<ItemSpinWheel>(row[name], "SpinWheel") : ItemSpinWheel{};
    };
    auto boost = [&](const char* name) {
        return row.contains(name) ? ReadRowObject<BoostSpinWheel>(row[name], "SpinWheel") : BoostSpinWheel{};
    };
    const ItemSpinWheel gem1 = prize("Gem1"), gem2 = prize("Gem2"), coins = prize("Coins"), hearts = prize("Hearts");
    const std::array<BoostSpinWheel, 4> boosts{boost("Boost1"), boost("Boost2"), boost("Boost3"), boost("Boost4")};
    Common::SpinRewardPack1 = gem1.reward;
    Common::SpinRewardPack2 = gem2.reward;
    Common::SpinRewardPack3 = coins.reward;
    Common::SpinRewardPack8 = hearts.reward;
    // The boosts take places 4 to 7 of the wheel, but their rewards and ids sit in arrays counted
    // from 0: Boost1 is SpinRewardPack[0] and SpinIDPack[0], with its percentage in SpinPack4.
    for (size_t i = 0; i < boosts.size(); ++i) {
        Common::SpinRewardPack[i] = boosts[i].reward;
        Common::SpinIDPack[i] = boosts[i].idBoost;
    }
    Common::SpinPack1 = gem1.percent;
    Common::SpinPack2 = gem2.percent;
    Common::SpinPack3 = coins.percent;
    Common::SpinPack4 = boosts[0].percent;
    Common::SpinPack5 = boosts[1].percent;
    Common::SpinPack6 = boosts[2].percent;
    Common::SpinPack7 = boosts[3].percent;
    // Hearts come last, at place 8, for reward and percentage alike; keep both numbers in step
    // when prizes move.
    Common::SpinPack8 = hearts.percent;
    // The remaining columns are plain values of the same row and are read straight into Common,
    // without a struct in between.
    RowReader r(row, "SpinWheel");
    r.Field("CoinsToSpine", Common::SpinWheelCoins);
    r.Field("GemToSpin", Common::SpinWheelGems);
    r.Field("Time", Common::SpinWheelTime);
    r.Field("FreeSpin", Common::maxFreeSpin);
    r.Field("AdsSpin", Common::adsSpin);
    r.Field("QuantitySpinAfterWatchAds", Common::QuantitySpinAfterWatchAds);
}

// Not cached: each call replaces the map with the rows of a new read, and the gifts are used from
// the map itself. GetDailyGiftShop works the same way.
void ConnectDBRewards::GetWeekGiftShop() {
    tableWeeklyGift = ReadKeyedRows<TableWeeklyGift>(ConnectDB::LoadTable("GiftWeekly"), "GiftWeekly");
}

void ConnectDBRewards::GetDailyGiftShop() {
    tableDailyGift = ReadKeyedRows<TableDailyGift>(ConnectDB::LoadTable("GiftDaily"), "GiftDaily");
}

void ConnectDBRewards::LoadDataGiftLanmark() {
    if (_tableGiftboxLandmark.empty()) {
        _tableGiftboxLandmark = ReadRowList<GiftboxLandmarkData>(ConnectDB::LoadTable("GiftboxLandmark"), "GiftboxLandmark");
    }
    // The copy is made on each call, even when the rows were loaded earlier, so it overwrites
    // changes made to the GameSetting list. An empty table leaves that list alone.
    if (!_tableGiftboxLandmark.empty()) GameSetting::_GiftboxLandmarkData = _tableGiftboxLandmark;
}

// Rows are matched to scenes by position, not by a key, so the order of the table has to follow
// the order of `targets`: the first row is the map, the fifth the upgrade scene.
void ConnectDBRewards::LoadVolumeMusic() {
    if (_tableVolumeMusic.empty()) {
        _tableVolumeMusic = ReadRowList<TableVolumeMusic>(ConnectDB::LoadTable("VolumeMusic"), "VolumeMusic");
    }
    if (_tableVolumeMusic.empty()) return;
    // The upgrade scene's volume sits between restaurant 3's and restaurant 4's.
    const std::array<float*, 10> targets{&GameSetting::VolumeMap,  &GameSetting::VolumeRes1, &GameSetting::VolumeRes2,
                                         &GameSetting::VolumeRes3, &GameSetting::VolumeUpgrade, &GameSetting::VolumeRes4,
                                         &GameSetting::VolumeRes5, &GameSetting::VolumeRes6, &GameSetting::VolumeRes7,
                                         &GameSetting::VolumeRes8};
    if (_tableVolumeMusic.size() < targets.size()) {
        engine::Log::Error("VolumeMusic has " + std::to_string(_tableVolumeMusic.size()) +
                           " rows, fewer than ten: the missing scenes keep their volume");
    }
    const size_t count = std::min(_tableVolumeMusic.size(), targets.size());
    // The table counts volume in tenths: 7 becomes 0.7. Rows past the tenth are ignored, and a
    // shorter table sets just the scenes it covers.
    for (size_t i = 0; i < count; ++i) *targets[i] = _tableVolumeMusic[i].Volume / 10.f;
}

// One column per language, copied to the setting of the same name. A new language needs its column
// in the row type as well as a line here.
void ConnectDBRewards::LoadCoutryLanguage() {
    const TableLanguage row = ReadSingleRow<TableLanguage>(ConnectDB::LoadTable("Language"), "Language");
    GameSetting::Language_English = row.English;
    GameSetting::Language_Vietnamese = row.Vietnamese;
    GameSetting::Language_French = row.French;
    GameSetting::Language_Japanese = row.Japanese;
    GameSetting::Language_German = row.German;
    GameSetting::Language_Spanish = row.Spanish;
    GameSetting::Language_Italian = row.Italian;
    GameSetting::Language_Korean = row.Korean;
    GameSetting::Language_Russian = row.Russian;
    GameSetting::Language_Thai = row.Thai;
    GameSetting::Language_Chinese = row.Chinese;
    GameSetting::Language_Indonesian = row.Indonesian;
}

void ConnectDBRewards::LoadVersionBundle() {
    const nlohmann::json table = ConnectDB::LoadTable("VersionBundle");
    if (!table.is_object()) {
        RowReaderLogShape(table, "VersionBundle", "an object of texts");
        return;
    }
    // Pairs each table key with the setting it fills. The order has no effect, but the names do
    // not all correspond: bundleresort2 goes to versionBundleDeco2.
    const std::array<std::pair<const char*, std::string*>, 8> keys{{
        {"bundleres7", &GameSetting::versionBundleRes7}, {"bundleres6", &GameSetting::versionBundleRes6},
        {"bundleres2", &GameSetting::versionBundleRes2}, {"bundleres3", &GameSetting::versionBundleRes3},
        {"bundleres4", &GameSetting::versionBundleRes4}, {"bundleres5", &GameSetting::versionBundleRes5},
        {"bundlemap2", &GameSetting::versionBundleMap2}, {"bundleresort2", &GameSetting::versionBundleDeco2},
    }};
    for (const auto& [key, target] : keys) {
        auto it = table.find(key);
        // Tested before the read because get<std::string>() throws on a json value that is not
        // text. Each key is handled by itself, so one bad entry does not stop the others.
        if (it == table.end() || !it->is_string()) {
            engine::Log::Error(std::string("VersionBundle has no text ") + key + ": that content keeps its expected version");
            continue;
        }
        *target = it->get<std::string>();
    }
}

// The table maps a name to a State text, even for numbers. The four numeric entries are parsed
// into their fields, and LinkGame is taken over as text.
void ConnectDBRewards::LoadMoreGame() {
    const std::map<std::string, MoreGame> rows = ReadTextKeyedRows<MoreGame>(ConnectDB::LoadTable("MoreGame"), "MoreGame");
    const std::array<std::pair<const char*, int*>, 4> numbers{{{"ShowPopup", &showPopupAdsCross},
                                                                {"NumShowInDay", &numShowInDayCross},
                                                                {"ShowPopupAfterClick", &showPopupAfterClick},
                                                                {"NumOpenGameAndShow", &numOpenGameAndShow}}};
    for (const auto& [key, target] : numbers) {
        auto it = rows.find(key);
        // An absent entry keeps the field's value without a log line, while an entry that is
        // present but not a number is logged below and keeps it too.
        if (it == rows.end()) continue;
        if (!ReadWholeNumber(it->second.State, *target)) {
            engine::Log::Warning(std::string("MoreGame ") + key + " is not a number: '" + it->second.State + "'");
        }
    }
    if (auto it = rows.find("LinkGame"); it != rows.end()) linkGameConfig = it->second.State;
}

// Rows are keyed by device identifier, so the settings change just on a device listed in the
// table. isUserTest is set here but not cleared: a device without a row leaves all three settings
// untouched.
void ConnectDBRewards::LoadInfoTestButton() {
    std::map<std::string, TableTestButton> rows =
        ReadTextKeyedRows<TableTestButton>(ConnectDB::LoadTable("TestButton"), "TestButton");
    auto it = rows.find(engine::SystemInfo::deviceUniqueIdentifier());
    if (it != rows.end()) {
        GameSetting::StateTestButton = it->second.State;
        GameSetting::levelUlockTestbutton = it->second.LevelUnlock;
        GameSetting::isUserTest = true;
    }
}

void ConnectDBRewards::LoadTestCharacters() {
    // Offline, the table is not asked for and showTestChar is forced to 0; the level, win count
    // and gem settings keep their earlier values.
    if (!GameConstan::HasInternet()) {
        GameSetting::showTestChar = 0;
        return;
    }
    const TableTestChar row = ReadSingleRow<TableTestChar>(ConnectDB::LoadTable("TestCharacters"), "TestCharacters");
    GameSetting::showTestChar = row.ShowTestChar;
    GameSetting::levelShowTestChar = row.LevelShow;
    GameSetting::winCharacter = row.CountWin;
    GameSetting::rewardGemTestChar = row.Gem;
}
