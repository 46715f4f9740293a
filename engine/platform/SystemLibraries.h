#pragma once
// The system libraries the engine opens on first use rather than at start-up: a headless run
// never draws, plays, shapes text with fonts, classifies characters, unpacks archives, seals or
// fetches anything until it must. Their functions are bound by forwarders (LazySdl.cpp, ...), so
// callers use the libraries' own headers unchanged. A function called without a forwarder links
// the library at start-up again: give it one beside the others.
#include "engine/platform/LazyLibrary.h"

namespace engine::SystemLibraries {

LazyLibrary& Sdl();      // windows, drawing, sound files
LazyLibrary& SdlTtf();   // font metrics and glyphs
LazyLibrary& SdlImage(); // picture decoding and PNG writing
LazyLibrary& Icu();      // character categories
LazyLibrary& LibZip();   // zip archives
LazyLibrary& Crypto();   // digests, sealing, random bytes
LazyLibrary& Curl();     // web requests

}  // namespace engine::SystemLibraries
