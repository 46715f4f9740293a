#pragma once
// Presentation helpers shared by many screens: the pulse of a food item, the backdrop fade-out, the
// colours, size and target of reward flights, granting rewards with a top-bar refresh, and the
// world's coin and season-pass icons.
#include <string>

struct GameSettingPresentation {
};
