#pragma once
// The player-type prediction that the remote configuration hands down.

enum class PredictionRemote : int { DEFAULT = 0, MORE_ADS = 1, MORE_IAP = 2 };
