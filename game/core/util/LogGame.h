#pragma once
// A switchable error log for debugging output that should stay in release builds.
#include <string_view>

struct LogGame {
    static inline bool isLog = true;
    static void LogErrorDebug(std::string_view content);
};
