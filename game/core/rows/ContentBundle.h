#pragma once
// A content bundle of restaurants, world maps or decorations, as the engine opens it; its assets are
// addressed by name once a kind is loaded.
#include "engine/scene/AssetBundle.h"

using ContentBundle = engine::AssetBundle;
