#pragma once
// One interstitial pacing rule of the advertising tables, per advertising segment.
#include <string>

class RowReader;

struct ItemAdsInter {
    int ID = 0;
    std::string Type;
    int LevelUnlock = 0;
    int CountWin = 0;
    int CountLose = 0;
    int CountPause = 0;
    int NumAds = 0;
    int Delayshow = 0;
    int DelayshowWinLose = 0;
    int DelayshowPause = 0;
};
void ReadRow(RowReader& r, ItemAdsInter& row);
