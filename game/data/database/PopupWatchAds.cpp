#include "data/database/PopupWatchAds.h"

#include "data/store/DataUtils.h"

void PopupWatchAds::ResetData() {
    DataUtils::SetString("Data", "");
    DataUtils::SetString("DayLogin", "");
    DataUtils::SetString("TimeWatchAds", "");
    DataUtils::SetInt("CountWatchAdsReward", 0);
}
