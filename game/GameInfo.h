#pragma once
// The game's own name, as the window title and the logs show it.
inline constexpr const char* GameTitle = "Grillmoor";
