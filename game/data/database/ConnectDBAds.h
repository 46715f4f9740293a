#pragma once
// Placeholder for the ads tables of the game database; its loaders are being added.

struct ConnectDBAds {};
