#pragma once
// The live events fed by the server: asked for their data on login and handed the race schedule
// and the bot names as they arrive. The events install it at start-up.
#include <vector>

#include "core/rows/BotInfo.h"

struct EventRacingInfo;

struct EventFeeds {
    virtual ~EventFeeds() = default;
    // The season pass and the race ask the server for their data.
    virtual void RequestOnLogin() = 0;
    virtual void ApplyRacingSchedule(const EventRacingInfo& info) = 0;
    virtual void SetRacingBots(std::vector<BotInfo> names) = 0;
};
