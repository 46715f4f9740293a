#include "GameInfo.h"

// Keeps the game library non-empty while its subsystems are being written.
const char* GameTitleText() { return GameTitle; }
