// SDL2_ttf's functions the engine calls, bound when first called; it loads SDL2 with it.
#include <SDL_ttf.h>

#include "engine/platform/SystemLibraries.h"

namespace engine::SystemLibraries {
// Built on the first call and shared by the forwarders below; the library itself is opened when
// one of them first looks up its symbol.
LazyLibrary& SdlTtf() {
    static LazyLibrary lib("text with fonts", {"libSDL2_ttf-2.0.so.0"});
    return lib;
}
}  // namespace engine::SystemLibraries

namespace {
engine::LazyLibrary& L() { return engine::SystemLibraries::SdlTtf(); }
}  // namespace

#define LAZY(ret, name, params, args, fallback) GRILLMOOR_LAZY_FUNCTION(L(), ret, name, params, args, fallback)
// Without the library TTF_WasInit gives 0 and TTF_Init gives -1, so start-up code sees an ordinary
// failed start. TTF_FontLineSkip gives 0, which a caller must not divide by, and
// TTF_GlyphMetrics32 leaves its output parameters unwritten.
LAZY(int, TTF_WasInit, (void), (), 0)
LAZY(int, TTF_Init, (void), (), -1)
LAZY(TTF_Font*, TTF_OpenFont, (const char* file, int ptsize), (file, ptsize), nullptr)
LAZY(void, TTF_CloseFont, (TTF_Font* font), (font), void())
LAZY(void, TTF_SetFontStyle, (TTF_Font* font, int style), (font, style), void())
LAZY(int, TTF_FontLineSkip, (const TTF_Font* font), (font), 0)
LAZY(int, TTF_GlyphIsProvided32, (TTF_Font* font, Uint32 ch), (font, ch), 0)
LAZY(int, TTF_GlyphMetrics32, (TTF_Font* font, Uint32 ch, int* minx, int* maxx, int* miny, int* maxy, int* advance),
     (font, ch, minx, maxx, miny, maxy, advance), -1)
LAZY(SDL_Surface*, TTF_RenderGlyph32_Blended, (TTF_Font* font, Uint32 ch, SDL_Color fg), (font, ch, fg), nullptr)
