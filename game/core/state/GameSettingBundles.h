#pragma once
// Opening and releasing the content bundles of restaurants, world maps and decorations, whose assets
// go into GameSettingCaches' name-keyed dictionaries.
#include <string>

struct GameSettingBundles {
};
