#pragma once
// One possible content of a landmark mystery gift.

class RowReader;

struct GiftboxLandmarkData {
    int ID = 0;
    int Type = 0;
    int Quantity = 0;
};
void ReadRow(RowReader& r, GiftboxLandmarkData& row);
