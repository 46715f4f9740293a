#pragma once
// The system libraries the engine opens on first use rather than at start-up: a headless run
// never draws, plays, shapes text with fonts, classifies characters or unpacks archives until it
// must. Their functions are bound by forwarders (LazySdl.cpp, ...), so the callers use the
// libraries' own headers unchanged.
#include "engine/platform/LazyLibrary.h"

namespace engine::SystemLibraries {

LazyLibrary& Sdl();      // windows, drawing, sound files
LazyLibrary& SdlTtf();   // font metrics and glyphs
LazyLibrary& Icu();      // character categories
LazyLibrary& LibZip();   // zip archives

}  // namespace engine::SystemLibraries
