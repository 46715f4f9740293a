// Restaurant 1's donut values of Common: live lookups in the upgrade table at the player's ranks.
#include "core/state/GameSettingStations.h"
#include "data/database/ConnectDB.h"
#include "engine/platform/Prefs.h"
#include "level/kitchen/Common.h"

// The getters look up the table at the current upgrade level on every call, so a new level shows
// at the next read. Element 0 of the returned times is the cooking time and element 1 the burning
// time, so the result needs at least two entries.
float Common::TimeCookDonut() { return ConnectDB::GetCookingTime(2, GameSettingStations::Pan_Donut_Up)[0]; }
// Writes a preference under this key; the getter above takes its value from the table instead.
void Common::SetTimeCookDonut(float value) { engine::Prefs::SetFloat("TimeCookDonut", value); }

float Common::TimeBurntDonut() { return ConnectDB::GetCookingTime(2, GameSettingStations::Pan_Donut_Up)[1]; }
void Common::SetTimeBurntDonut(float value) { engine::Prefs::SetFloat("TimeBurntDonut", value); }

float Common::TimeCookDonut_Juice() { return ConnectDB::GetCookingTime(1, GameSettingStations::DonutMachine_Juice_Up)[0]; }
void Common::SetTimeCookDonut_Juice(float value) { engine::Prefs::SetFloat("TimeCookDonut_Juice", value); }

int Common::DonutJuice_Price() { return ConnectDB::GetPriceFood(3, GameSettingStations::DonutJuice_Up); }
// Prices are whole numbers but are stored as floats, so code reading this key back must use the
// float type.
void Common::SetDonutJuice_Price(int value) { engine::Prefs::SetFloat("DonutJuice_Price", static_cast<float>(value)); }

int Common::Donut_Price() { return ConnectDB::GetPriceFood(4, GameSettingStations::Donut_Up); }
void Common::SetDonut_Price(int value) { engine::Prefs::SetFloat("Donut_Price", static_cast<float>(value)); }

int Common::Kemdau_Price() { return ConnectDB::GetPriceFood(7, GameSettingStations::Kemdau_Up); }
void Common::SetKemdau_Price(int value) { engine::Prefs::SetFloat("Kemdau_Price", static_cast<float>(value)); }
