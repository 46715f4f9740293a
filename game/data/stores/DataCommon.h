#pragma once
// The common store: piggy bank, food festival, level skips, and the loose keys other features keep
// through the base operations ("boost_earn_" counters, "invited_by", "country_code").
#include "data/store/DataManagerBase.h"

class DataCommon : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "common"; }

    int PigyBankGem() { return GetInt("GEMPIGGYBANK_COLLECT", 0); }
    void SetPigyBankGem(int value) { SetInt("GEMPIGGYBANK_COLLECT", value); }
    int ScoreFoodFest() { return GetInt("SCORE_FOODFEST", 0); }
    void SetScoreFoodFest(int value) { SetInt("SCORE_FOODFEST", value); }
    int KeyClaimFoodFest1() { return GetInt("CLAIM_BOX_FOODFEST1", 0); }
    void SetKeyClaimFoodFest1(int value) { SetInt("CLAIM_BOX_FOODFEST1", value); }
    int KeyClaimFoodFest2() { return GetInt("CLAIM_BOX_FOODFEST2", 0); }
    void SetKeyClaimFoodFest2(int value) { SetInt("CLAIM_BOX_FOODFEST2", value); }
    int KeyClaimFoodFest3() { return GetInt("CLAIM_BOX_FOODFEST3", 0); }
    void SetKeyClaimFoodFest3(int value) { SetInt("CLAIM_BOX_FOODFEST3", value); }
    // Level skips used; -1 before the first.
    int CountUseSkipLevelByIAP() { return GetInt("COUNT_USE_SKIP_LEVEL", -1); }
    void SetCountUseSkipLevelByIAP(int value) { SetInt("COUNT_USE_SKIP_LEVEL", value); }
    int CurrentMaxSkipLevelIAP() { return GetInt("CUR_MAX_SKIP_LEVEL", 0); }
    void SetCurrentMaxSkipLevelIAP(int value) { SetInt("CUR_MAX_SKIP_LEVEL", value); }
};
