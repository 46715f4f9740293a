#pragma once
// One decoration advertisement mission: views needed, up to three rewards and the wait between views.

class RowReader;

struct AdsDecoMission {
    int ID = 0;
    int NumAds = 0;
    int Type1 = 0;
    int NumType1 = 0;
    int Type2 = 0;
    int NumType2 = 0;
    int Type3 = 0;
    int NumType3 = 0;
    int TimeDelay = 0;
};
void ReadRow(RowReader& r, AdsDecoMission& row);
