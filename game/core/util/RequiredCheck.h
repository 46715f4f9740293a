#pragma once
// The start-up check of every Required slot: each slot registers its name once; the start-up routine
// asks whether all of them were installed and refuses to start otherwise.
#include <string>

namespace required_detail {
// Registers a slot under `name`; `installed` answers whether it is filled now. Returns true.
bool RegisterSlot(const char* name, bool (*installed)());
// The readable name of a type, without its namespace noise ("Foo::Bar" for Foo::Bar).
std::string TypeName(const char* mangled);
}  // namespace required_detail

// Logs one error line naming `name` when `installed` is false.
void RequireInstalled(const char* name, bool installed);

// False, with one log line per missing slot, when a registered slot has nothing installed.
bool CheckRequiredAtStart();
