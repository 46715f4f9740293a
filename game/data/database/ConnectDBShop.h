#pragma once
// Placeholder for the shop tables of the game database; its loaders are being added.

struct ConnectDBShop {};
