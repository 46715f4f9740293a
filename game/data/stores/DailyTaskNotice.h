#pragma once
// The daily tasks' scores live in the player stores; the map's badge above them is told of a
// change through this hook, which the map installs at start-up.
struct DailyTaskNotice {
    static inline void (*OnScoreChanged)() = nullptr;
};
