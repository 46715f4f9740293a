// SDL2_image's functions the engine calls, bound when first called; it loads SDL2 with it.
#include <SDL_image.h>

#include "engine/platform/SystemLibraries.h"

namespace engine::SystemLibraries {
LazyLibrary& SdlImage() {
    static LazyLibrary lib("pictures (screenshots, downloaded pictures)", {"libSDL2_image-2.0.so.0"});
    return lib;
}
}  // namespace engine::SystemLibraries

namespace {
engine::LazyLibrary& L() { return engine::SystemLibraries::SdlImage(); }
}  // namespace

#define LAZY(ret, name, params, args, fallback) GRILLMOOR_LAZY_FUNCTION(L(), ret, name, params, args, fallback)
LAZY(SDL_Surface*, IMG_LoadTyped_RW, (SDL_RWops* src, int freesrc, const char* type), (src, freesrc, type), nullptr)
LAZY(int, IMG_SavePNG, (SDL_Surface* surface, const char* file), (surface, file), -1)
