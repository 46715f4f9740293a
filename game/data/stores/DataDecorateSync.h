/*
 * Passes each value straight to the base store under its own key. No text is parsed or checked
 * here, so its format is up to the code that builds it.
 */
#pragma once
// The decoration store: the placed decorations and mission progress of both decoration sets, kept
// whole as the JSON texts the decoration feature builds, and the mission advertisements watched.
#include <string>
#include <string_view>

#include "data/store/DataManagerBase.h"

// Setters replace the whole text, so changing one decoration means reading the text, editing it
// and writing all of it back.
class DataDecorateSync : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "decorate"; }

    std::string DecorateData() { return GetString("DecorateData", ""); }
    void SetDecorateData(std::string_view value) { SetString("DecorateData", value); }
    // The second set has separate keys, so saving one set leaves the other untouched.
    std::string Decorate2Data() { return GetString("Decorate2Data", ""); }
    void SetDecorate2Data(std::string_view value) { SetString("Decorate2Data", value); }
    std::string MissionDecorateProcess() { return GetString("MissionDecorateProcess", ""); }
    void SetMissionDecorateProcess(std::string_view value) { SetString("MissionDecorateProcess", value); }
    std::string MissionDecorate2Process() { return GetString("MissionDecorate2Process", ""); }
    void SetMissionDecorate2Process(std::string_view value) { SetString("MissionDecorate2Process", value); }
    std::string Processmsb() { return GetString("Processmsb", ""); }
    void SetProcessmsb(std::string_view value) { SetString("Processmsb", value); }
    std::string Processmsb2() { return GetString("Processmsb2", ""); }
    void SetProcessmsb2(std::string_view value) { SetString("Processmsb2", value); }
    // The setter overwrites the count, so a caller adding one must read it first.
    int NumAdsDecoMissionWatched() { return GetInt("NumAdsDecoMissionWatched", 0); }
    void SetNumAdsDecoMissionWatched(int value) { SetInt("NumAdsDecoMissionWatched", value); }
};
