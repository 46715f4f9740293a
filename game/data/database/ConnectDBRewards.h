#pragma once
// Placeholder for the rewards tables of the game database; its loaders are being added.

struct ConnectDBRewards {};
