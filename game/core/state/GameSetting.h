#pragma once
// The one process-wide holder of the game's shared state, read and written by every scene. Its
// members and operations are grouped by what they are about, one base per group, so GameSetting::IDWorldMap and the
// rest read the same wherever they are declared. Never instantiated for its state.
#include "core/state/GameSettingAds.h"
#include "core/state/GameSettingBundles.h"
#include "core/state/GameSettingCaches.h"
#include "core/state/GameSettingDay.h"
#include "core/state/GameSettingGlobals.h"
#include "core/state/GameSettingKitchen.h"
#include "core/state/GameSettingLevel.h"
#include "core/state/GameSettingPlace.h"
#include "core/state/GameSettingPresentation.h"
#include "core/state/GameSettingProfile.h"
#include "core/state/GameSettingShop.h"
#include "core/state/GameSettingSound.h"
#include "core/state/GameSettingStars.h"
#include "core/state/GameSettingStations.h"
#include "core/state/GameSettingTutorial.h"
#include "core/state/GameSettingUi.h"

struct GameSetting : GameSettingPlace, GameSettingGlobals, GameSettingShop, GameSettingCaches, GameSettingUi,
                     GameSettingStations, GameSettingDay, GameSettingTutorial, GameSettingAds,
                     GameSettingKitchen, GameSettingLevel, GameSettingStars, GameSettingSound,
                     GameSettingBundles, GameSettingProfile, GameSettingPresentation {};
