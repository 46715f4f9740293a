#pragma once
// One possible content of a landmark mystery gift.

struct GiftboxLandmarkData {
    int ID = 0;
    int Type = 0;
    int Quantity = 0;
};
