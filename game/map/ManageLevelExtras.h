#pragma once
// Extra levels: once a restaurant's levels all have three stars, the map offers one of them again
// as an extra stage (its button turns purple). The level is drawn group by group so that a
// restaurant's extra levels go through all its levels before any repeats; the draw stays for the
// run of the app and the levels used are kept in the preference store.
#include <map>
#include <string>
#include <vector>

#include "core/events/SceneSingleton.h"
#include "engine/loop/Routine.h"

// One restaurant's level groups (first and last level of each, ten levels a group) and the
// levels already used as its extra level.
struct ResExtraLevel {
    int IDRes = 0;
    int _numGroupLevels = 0;
    int _minGroup1 = 0, _maxGroup1 = 0, _minGroup2 = 0, _maxGroup2 = 0;
    int _minGroup3 = 0, _maxGroup3 = 0, _minGroup4 = 0, _maxGroup4 = 0;
    std::vector<int> _levelUse;
    static inline int _currentGroup = 0;
    int _levelExtra = 0;

    // Chooses, records and shows the restaurant's extra level; 0 when it has no level to offer.
    int GetLevelExtra();
    int RandomLevelExtra();
    // 0 once every group is full.
    int RandomGroupLevel();
    bool CheckFullGroup(int group) const;

    std::string PrefsKey() const { return "LstLevelExtraRes" + std::to_string(IDRes); }

private:
    // First and last level of group 1 to 4; an empty range for any other group.
    std::pair<int, int> Group(int group) const;
    bool AllGroupsFull() const;
    void ReadUsed();
};

class ManageLevelExtras : public SceneSingleton<ManageLevelExtras> {
public:
    static ManageLevelExtras* Instance() { return Current(); }

    // 0 none, 1 every restaurant once worlds 1 and 2 are all three-star, 2 each three-star restaurant.
    static int idModeExtra();
    static void SetIdModeExtra(int mode);

    std::vector<ResExtraLevel> _managerResExtra;
    static inline std::map<int, int> _idlevelExtraRes;

    void ShowExtraLevel();
    void ShowExtraLevelButtonPlay();
    void ShowExtraLevelRes();

    bool Configure(const engine::Json& props, std::string& error) override;
    void Start() override;

    // Turns level `level`'s button on the map into an extra level.
    static void MarkButton(int level);
    static void TapButton(int level);

    // The scene-start choice has run.
    bool choiceDone() const { return choiceDone_; }

private:
    void ModeAllStars();
    engine::Routine ChooseWhenButtonsExist();
    bool choiceDone_ = false;
};
