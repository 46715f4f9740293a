// Restaurant 1's values of Common: live lookups in the upgrade table at the player's ranks, read
// again at every use so an upgrade shows at once.
#include "core/state/GameSettingStations.h"
#include "data/database/Common.h"
#include "data/database/ConnectDB.h"
#include "engine/platform/Prefs.h"

namespace {
// The rank is read through level.get() on each call and nothing is cached here, so the price
// follows the upgrade's current level.
int Price(int item, const StationUpgradeLevel& level) { return ConnectDB::GetPriceFood(item, level.get()); }
}  // namespace

// Cook and burn times come from the same lookup, item 2 at the pan's rank: element 0 is the
// cooking time and element 1 the burning time. Keep the two getters on the same item and rank, or
// the pair stops matching.
float Common::TimeCookDonut() { return ConnectDB::GetCookingTime(2, GameSettingStations::Pan_Donut_Up.get())[0]; }
// This writes only the preference. The getter reads the database, so a stored value does not
// change what TimeCookDonut returns.
void Common::SetTimeCookDonut(float value) { engine::Prefs::SetFloat("TimeCookDonut", value); }

float Common::TimeBurntDonut() { return ConnectDB::GetCookingTime(2, GameSettingStations::Pan_Donut_Up.get())[1]; }
void Common::SetTimeBurntDonut(float value) { engine::Prefs::SetFloat("TimeBurntDonut", value); }

// The drink machine is item 1 with its own rank, and only element 0 is used.
float Common::TimeCookDonut_Juice() { return ConnectDB::GetCookingTime(1, GameSettingStations::DonutMachine_Juice_Up.get())[0]; }
void Common::SetTimeCookDonut_Juice(float value) { engine::Prefs::SetFloat("TimeCookDonut_Juice", value); }

int Common::DonutJuice_Price() { return Price(3, GameSettingStations::DonutJuice_Up); }
// The whole-number price is stored as a float, so it has to be read back with the float getter.
void Common::SetDonutJuice_Price(int value) { engine::Prefs::SetFloat("DonutJuice_Price", static_cast<float>(value)); }

int Common::Donut_Price() { return Price(4, GameSettingStations::Donut_Up); }
void Common::SetDonut_Price(int value) { engine::Prefs::SetFloat("Donut_Price", static_cast<float>(value)); }

int Common::Socola_Price() { return Price(5, GameSettingStations::Socola_Up); }
void Common::SetSocola_Price(int value) { engine::Prefs::SetFloat("Socola_Price", static_cast<float>(value)); }

int Common::Hat1_Price() { return Price(6, GameSettingStations::Hat1_Up); }
void Common::SetHat1_Price(int value) { engine::Prefs::SetFloat("Hat1_Price", static_cast<float>(value)); }

int Common::Kemdau_Price() { return Price(7, GameSettingStations::Kemdau_Up); }
void Common::SetKemdau_Price(int value) { engine::Prefs::SetFloat("Kemdau_Price", static_cast<float>(value)); }

int Common::Hat2_Price() { return Price(8, GameSettingStations::Hat2_Up); }
void Common::SetHat2_Price(int value) { engine::Prefs::SetFloat("Hat2_Price", static_cast<float>(value)); }
