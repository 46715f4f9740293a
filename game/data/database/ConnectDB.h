#pragma once
// The game database: every table loader and lookup, reached as ConnectDB::Name whichever family of
// tables it belongs to. Static state only; never instantiated.
#include <vector>

#include "data/database/ConnectDBAds.h"
#include "data/database/ConnectDBCore.h"
#include "data/database/ConnectDBEvents.h"
#include "data/database/ConnectDBKitchen.h"
#include "data/database/ConnectDBLevels.h"
#include "data/database/ConnectDBRewards.h"
#include "data/database/ConnectDBShop.h"

struct ConnectDB : ConnectDBCore, ConnectDBLevels, ConnectDBKitchen, ConnectDBShop, ConnectDBRewards, ConnectDBAds, ConnectDBEvents {
    // The start-up batch: the 42 loaders that play needs before the first scene, in their fixed
    // order. Each loader that meets a bad table logs it and leaves its defaults; the batch always
    // runs to the end.
    static void LoadDataGame();
};

// The start-up batch as data: each step's loader name and call, in the batch's order.
struct ConnectDBStartupStep {
    const char* name;
    void (*run)();
};
const std::vector<ConnectDBStartupStep>& ConnectDBStartupSteps();
