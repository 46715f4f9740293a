#pragma once
// Placeholder for the events tables of the game database; its loaders are being added.

struct ConnectDBEvents {};
