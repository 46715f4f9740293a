#pragma once
// Phone or tablet, from the screen's shape and its size in inches.
struct DeviceTypeChecker {
    // True for a phone: the long side at least twice the short one, or a diagonal of 6.5" or less.
    static bool GetDeviceType();
    static float DeviceDiagonalSizeInInches();
};
