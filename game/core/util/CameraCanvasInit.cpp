/*
 * Registers the two marker components so scenes can carry them.
 */
#include "core/util/CameraCanvasInit.h"

#include "engine/core/Registry.h"

REGISTER_COMPONENT(CameraCanvasInit);
REGISTER_COMPONENT(BGipad);
