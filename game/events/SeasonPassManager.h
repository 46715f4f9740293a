#pragma once
// The season pass's schedule and identity: which season is in force, when it starts and ends, its art
// variant and bundle, the configuration request at login, and the one test of whether the season runs
// and may be shown now.
#include <string>

#include "core/events/SharedEnums.h"

struct SeasonPassConfig;

struct SeasonPassManager {
    // The season data of this run may be used: set by the configuration reply, the bundle download
    // (done or failed) or a failed configuration request; never cleared during a run.
    static inline bool ShowSeasonPass = false;
    // The bundle file of the season, "seasonpass" + its bundle id.
    static inline std::string nameBundle;

    // Kept in the season store; the setters are recorded for sync.
    static int ID();
    static void SetID(int value);
    static int IDBundle();
    static void SetIDBundle(int value);
    // 1 is the art built into the game; any other the art of the downloaded bundle.
    static int IDSeasonPass();
    static void SetIDSeasonPass(int value);
    // "yyyy/MM/dd HH:mm:ss" in the server-stable time.
    static std::string Time();
    static void SetTime(const std::string& value);
    static std::string TimeStart();
    static void SetTimeStart(const std::string& value);

    // Sends the season configuration request.
    static void GetDataSSP();
    // Applies one configuration reply; a reply that does not apply is ignored whole.
    static void ApplyConfig(const SeasonPassConfig& config);

    // The season runs for this player now: started, not ended, world 1 at the unlock level.
    static bool CanShowButton();
    // Whole seconds until the season ends; -1 while no readable end is stored.
    static int GetTimeCountDown();
    // The season's bundle is on the device ("SeasonPassDownload" + bundle id).
    static bool DownDoneSSP();
    // The address of the named asset of that kind in the season's bundle; false with no address when
    // the bundle or the asset is not there.
    static bool LoadObject(const std::string& name, TypeFileAsset kind, std::string& asset);
    // Forgets the loaded bundle, so the next lookup opens the file again.
    static void ForgetBundle();
};
