/*
 * Draws an extra level for a restaurant, marks its map button and, on request, taps that button.
 * Start launches a routine that waits for the level buttons and then runs the draw the saved mode
 * asks for. A record's GetLevelExtra reads its used levels from the preferences, picks an unused
 * one and writes the list back. The picks sit in the static _idlevelExtraRes, so a map opened
 * again in the same run marks the same levels instead of drawing anew.
 */
#include "map/ManageLevelExtras.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/state/GameSetting.h"
#include "engine/core/JsonParse.h"
#include "engine/core/JsonValues.h"
#include "engine/core/Registry.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "map/DragSelectLevel.h"
#include "map/LevelRestaurant.h"
#include "map/ManageLevel.h"

REGISTER_COMPONENT(ManageLevelExtras);

namespace {

bool Used(const std::vector<int>& used, int level) { return std::find(used.begin(), used.end(), level) != used.end(); }

// The draw lasts one run: a fresh engine draws again from what the preference store keeps.
const bool forgetOnReset = (engine::Engine::AddResetListener([] {
                                ManageLevelExtras::_idlevelExtraRes.clear();
                                ResExtraLevel::_currentGroup = 0;
                            }),
                            true);

}  // namespace

// ---- one restaurant ----

std::pair<int, int> ResExtraLevel::Group(int group) const {
    switch (group) {
        case 1: return {_minGroup1, _maxGroup1};
        case 2: return {_minGroup2, _maxGroup2};
        case 3: return {_minGroup3, _maxGroup3};
        case 4: return {_minGroup4, _maxGroup4};
        // First is above last, so a loop from first to last runs zero times.
        default: return {1, 0};
    }
}

// A group is full when every level between its bounds, both included, is in _levelUse: bounds 11
// and 20 need all of 11 to 20. A group number outside 1 to 4 counts as not full.
bool ResExtraLevel::CheckFullGroup(int group) const {
    if (group < 1 || group > 4) return false;
    const auto [first, last] = Group(group);
    for (int level = first; level <= last; ++level)
        if (!Used(_levelUse, level)) return false;
    return true;
}

bool ResExtraLevel::AllGroupsFull() const {
    for (int group = 1; group <= std::max(1, _numGroupLevels); ++group)
        if (!CheckFullGroup(group)) return false;
    return true;
}

// Picks a group that still has an unused level, avoiding the group drawn last while another is
// left. _currentGroup is static, so the last draw may have been another restaurant's.
int ResExtraLevel::RandomGroupLevel() {
    if (_numGroupLevels < 2) {
        _currentGroup = 1;
        return CheckFullGroup(1) ? 0 : 1;
    }
    std::vector<int> candidates;
    for (int group = 1; group <= std::min(_numGroupLevels, 4); ++group) candidates.push_back(group);
    // Full groups leave the draw, so it ends even when every group is full.
    while (!candidates.empty()) {
        const int at = engine::Random::Range(0, static_cast<int>(candidates.size()));
        const int group = candidates[static_cast<size_t>(at)];
        if (CheckFullGroup(group)) {
            candidates.erase(candidates.begin() + at);
            continue;
        }
        // With groups 1 and 2 left and _currentGroup 1, a draw of 1 is repeated until 2 comes up.
        // If 2 turns out full it is erased, and 1 is then accepted as the only candidate.
        if (group != _currentGroup || candidates.size() == 1) {
            _currentGroup = group;
            return group;
        }
    }
    return 0;
}

int ResExtraLevel::RandomLevelExtra() {
    const int group = RandomGroupLevel();
    if (group == 0) return 0;
    const auto [first, last] = Group(group);
    std::vector<int> open;
    for (int level = first; level <= last; ++level)
        if (!Used(_levelUse, level)) open.push_back(level);
    if (open.empty()) return 0;
    const int level = open[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(open.size())))];
    // This changes the list in memory only; GetLevelExtra saves it.
    _levelUse.push_back(level);
    return level;
}

void ResExtraLevel::ReadUsed() {
    // With no saved list the one in memory stands. Otherwise the saved list replaces it, so
    // repeated reads don't pile up duplicates.
    if (!engine::Prefs::HasKey(PrefsKey())) return;
    _levelUse.clear();
    const engine::Json list = engine::ParseJson(engine::Prefs::GetString(PrefsKey()));
    if (!list.is_array()) {
        engine::Log::Warning("Extra levels: \"" + PrefsKey() + "\" is not a list of levels; the cycle starts again");
        return;
    }
    for (const engine::Json& level : list)
        if (level.is_number_integer()) _levelUse.push_back(level.get<int>());
}

int ResExtraLevel::GetLevelExtra() {
    ReadUsed();
    // Every level used once (or a kept list that no longer fits the groups): a new cycle.
    if (static_cast<int>(_levelUse.size()) >= _numGroupLevels * 10 || AllGroupsFull()) {
        // Two groups reach this at 2 * 10 = 20 used levels. The key and the memory must both go:
        // ReadUsed keeps the list in memory when the key is absent, so a full list left there
        // would survive.
        engine::Prefs::DeleteKey(PrefsKey());
        _levelUse.clear();
    }
    _levelExtra = RandomLevelExtra();
    if (_levelExtra == 0) {
        engine::Log::Warning("Extra levels: restaurant " + std::to_string(IDRes) + " has no level in its groups");
        return 0;
    }
    // The saved list already holds the new level, so a draw after a restart skips it too.
    engine::Prefs::SetString(PrefsKey(), engine::Json(_levelUse).dump());
    ManageLevelExtras::MarkButton(_levelExtra);
    return _levelExtra;
}

// ---- the map's manager ----

int ManageLevelExtras::idModeExtra() { return engine::Prefs::GetInt("ModeExtra", 0); }
void ManageLevelExtras::SetIdModeExtra(int mode) { engine::Prefs::SetInt("ModeExtra", mode); }

bool ManageLevelExtras::Configure(const engine::Json& props, std::string& error) {
    if (!engine::CheckKnownKeys(props, {"restaurants"}, error)) return false;
    if (!props.contains("restaurants")) return true;
    if (!props["restaurants"].is_array()) {
        error = "restaurants must be a list of { IDRes, groups: [first, last, ...] }";
        return false;
    }
    for (const engine::Json& entry : props["restaurants"]) {
        ResExtraLevel record;
        std::vector<int> groups;
        if (!entry.is_object() || !engine::CheckKnownKeys(entry, {"IDRes", "groups"}, error) ||
            !engine::ReadProp(entry, "IDRes", record.IDRes, error) || !engine::ReadProp(entry, "groups", groups, error))
            return false;
        // Bounds come in pairs and a record has room for four groups, hence at most 8 numbers. The
        // list 1, 10, 11, 20 gives two groups, 1 to 10 and 11 to 20.
        if (groups.size() % 2 != 0 || groups.empty() || groups.size() > 8) {
            error = "groups of restaurant " + std::to_string(record.IDRes) + " must be 1 to 4 pairs of first and last level";
            return false;
        }
        record._numGroupLevels = static_cast<int>(groups.size() / 2);
        // The pointers follow the order of the list, so groups[2] lands in _minGroup2. Bounds
        // beyond the given pairs stay 0 and are kept out of the draw by _numGroupLevels.
        int* bounds[] = {&record._minGroup1, &record._maxGroup1, &record._minGroup2, &record._maxGroup2,
                         &record._minGroup3, &record._maxGroup3, &record._minGroup4, &record._maxGroup4};
        for (size_t i = 0; i < groups.size(); ++i) *bounds[i] = groups[i];
        _managerResExtra.push_back(std::move(record));
    }
    return true;
}

// Does nothing while no level manager exists or when the map has no button for the level.
void ManageLevelExtras::MarkButton(int level) {
    if (ManageLevel* levels = ManageLevel::Instance())
        if (DragSelectLevel* button = levels->Button(level)) button->ChangeUILevelExtra();
}

void ManageLevelExtras::TapButton(int level) {
    if (ManageLevel* levels = ManageLevel::Instance())
        if (DragSelectLevel* button = levels->Button(level)) button->ClickButton();
}

void ManageLevelExtras::Start() { StartRoutine(ChooseWhenButtonsExist()); }

// The level buttons are listed by the level manager as the scene starts.
engine::Routine ManageLevelExtras::ChooseWhenButtonsExist() {
    co_await engine::WaitUntil([] { return ManageLevel::Instance() && !ManageLevel::Instance()->Drag_Level.empty(); });
    co_await engine::NextFrame();
    switch (idModeExtra()) {
        case 1: ModeAllStars(); break;
        case 2: ShowExtraLevel(); break;
        default: break;
    }
    // Set in every mode, even when nothing was drawn, so it tells that the choice ran and not that
    // a level was found.
    choiceDone_ = true;
}

void ManageLevelExtras::ModeAllStars() {
    if (!GameSetting::CheckFullStarGame()) return;
    for (ResExtraLevel& record : _managerResExtra) {
        // A pick from earlier in this run is only marked again; GetLevelExtra would use up another
        // level. New picks are marked inside GetLevelExtra.
        if (auto chosen = _idlevelExtraRes.find(record.IDRes); chosen != _idlevelExtraRes.end()) {
            MarkButton(chosen->second);
            continue;
        }
        if (const int level = record.GetLevelExtra(); level > 0) _idlevelExtraRes[record.IDRes] = level;
    }
}

// Unlike ModeAllStars, the stars are checked per restaurant, and only for one without a pick yet.
void ManageLevelExtras::ShowExtraLevel() {
    for (ResExtraLevel& record : _managerResExtra) {
        auto chosen = _idlevelExtraRes.find(record.IDRes);
        if (chosen != _idlevelExtraRes.end()) {
            MarkButton(chosen->second);
            continue;
        }
        if (!GameSetting::CheckFullStarRes(record.IDRes)) continue;
        if (const int level = record.GetLevelExtra(); level > 0) _idlevelExtraRes[record.IDRes] = level;
    }
}

// Goes through the records backwards, so the last configured restaurant with a pick gets the tap.
// AutoShowLevelKey calls this once the world's levels all have three stars.
void ManageLevelExtras::ShowExtraLevelButtonPlay() {
    for (auto record = _managerResExtra.rbegin(); record != _managerResExtra.rend(); ++record) {
        auto chosen = _idlevelExtraRes.find(record->IDRes);
        if (chosen == _idlevelExtraRes.end() || chosen->second <= 0) continue;
        engine::Log::Info("_managerResExtra[i].IDRes" + std::to_string(record->IDRes));
        engine::Log::Info("_managerResExtra[i].IDRes???" + std::to_string(chosen->second - 1));
        TapButton(chosen->second);
        break;
    }
    // With the extra level's screen open this tap finds a screen up and does nothing.
    const int last = LevelRestaurant::MapEnd(GameSetting::IDWorldMap);
    // Level 90 stands in when the world has no map end above 0.
    TapButton(last > 0 ? last : 90);
}

// Considers the current restaurant alone and taps nothing when it has no pick.
void ManageLevelExtras::ShowExtraLevelRes() {
    auto chosen = _idlevelExtraRes.find(GameSetting::IDRestaurant);
    if (chosen != _idlevelExtraRes.end() && chosen->second > 0) TapButton(chosen->second);
}
