// SDL2's functions the engine calls, bound when first called.
#include <SDL.h>

#include "engine/platform/SystemLibraries.h"

namespace engine::SystemLibraries {
// The one LazyLibrary object for SDL2, built on the first call; C++ lets one thread build it while
// others wait. Building it just stores the strings: dlopen runs later, when a forwarder below
// first asks for its symbol.
LazyLibrary& Sdl() {
    // With one soname there is no second choice. If it fails to load, the log line begins with the
    // soname, gives the loader's message in brackets and ends in "windows, drawing and sound off".
    static LazyLibrary lib("windows, drawing and sound", {"libSDL2-2.0.so.0"});
    return lib;
}
}  // namespace engine::SystemLibraries

namespace {
// The unnamed namespace keeps this L apart from the ones the other wrapper files define under the
// same name.
engine::LazyLibrary& L() { return engine::SystemLibraries::Sdl(); }
// A string literal lives for the whole run, so the pointer stays valid after the return and nobody
// has to free it.
const char* Missing() { return "SDL2 is not available"; }
}  // namespace

// Each use defines a C function with SDL's own name, so engine calls land here instead of needing
// SDL2 at link time. The first call looks the symbol up and keeps the pointer in a static, null
// included, so a function that was missing stays on its fallback for the run. dlsym searches the
// library's handle and what that library depends on, so it finds SDL's function and not the
// forwarder itself.
#define LAZY(ret, name, params, args, fallback) GRILLMOOR_LAZY_FUNCTION(L(), ret, name, params, args, fallback)
// The fallbacks follow SDL's own failure values: null for pointers, -1 for status codes, 0 for
// SDL_WasInit and SDL_PollEvent. Without SDL2, SDL_InitSubSystem gives -1 and SDL_GetError then
// gives the text from Missing, so an error path still has a reason to print. Fallbacks write to no
// output parameter: SDL_GetWindowSize leaves w and h as the caller set them.
LAZY(const char*, SDL_GetError, (void), (), Missing())
LAZY(Uint32, SDL_WasInit, (Uint32 flags), (flags), 0)
LAZY(int, SDL_InitSubSystem, (Uint32 flags), (flags), -1)
LAZY(void, SDL_QuitSubSystem, (Uint32 flags), (flags), void())
LAZY(void*, SDL_LoadObject, (const char* sofile), (sofile), nullptr)
LAZY(void*, SDL_LoadFunction, (void* handle, const char* name), (handle, name), nullptr)
LAZY(SDL_RWops*, SDL_RWFromFile, (const char* file, const char* mode), (file, mode), nullptr)
LAZY(SDL_RWops*, SDL_RWFromConstMem, (const void* mem, int size), (mem, size), nullptr)
LAZY(SDL_Surface*, SDL_ConvertSurfaceFormat, (SDL_Surface* src, Uint32 pixel_format, Uint32 flags), (src, pixel_format, flags),
     nullptr)
LAZY(SDL_AudioSpec*, SDL_LoadWAV_RW, (SDL_RWops* src, int freesrc, SDL_AudioSpec* spec, Uint8** audio_buf, Uint32* audio_len),
     (src, freesrc, spec, audio_buf, audio_len), nullptr)
LAZY(void, SDL_FreeWAV, (Uint8* audio_buf), (audio_buf), void())
LAZY(int, SDL_BuildAudioCVT,
     (SDL_AudioCVT* cvt, SDL_AudioFormat src_format, Uint8 src_channels, int src_rate, SDL_AudioFormat dst_format,
      Uint8 dst_channels, int dst_rate),
     (cvt, src_format, src_channels, src_rate, dst_format, dst_channels, dst_rate), -1)
LAZY(int, SDL_ConvertAudio, (SDL_AudioCVT* cvt), (cvt), -1)
LAZY(SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags),
     nullptr)
LAZY(void, SDL_DestroyWindow, (SDL_Window* window), (window), void())
LAZY(void, SDL_GetWindowSize, (SDL_Window* window, int* w, int* h), (window, w, h), void())
LAZY(void, SDL_SetWindowMinimumSize, (SDL_Window* window, int min_w, int min_h), (window, min_w, min_h), void())
LAZY(int, SDL_SetWindowFullscreen, (SDL_Window* window, Uint32 flags), (window, flags), -1)
LAZY(int, SDL_PollEvent, (SDL_Event* event), (event), 0)
LAZY(void, SDL_StartTextInput, (void), (), void())
LAZY(void, SDL_StopTextInput, (void), (), void())
LAZY(SDL_Surface*, SDL_CreateRGBSurfaceWithFormat, (Uint32 flags, int width, int height, int depth, Uint32 format),
     (flags, width, height, depth, format), nullptr)
LAZY(SDL_Surface*, SDL_CreateRGBSurfaceWithFormatFrom, (void* pixels, int width, int height, int depth, int pitch, Uint32 format),
     (pixels, width, height, depth, pitch, format), nullptr)
LAZY(void, SDL_FreeSurface, (SDL_Surface* surface), (surface), void())
LAZY(SDL_Renderer*, SDL_CreateRenderer, (SDL_Window* window, int index, Uint32 flags), (window, index, flags), nullptr)
LAZY(SDL_Renderer*, SDL_CreateSoftwareRenderer, (SDL_Surface* surface), (surface), nullptr)
LAZY(void, SDL_DestroyRenderer, (SDL_Renderer* renderer), (renderer), void())
LAZY(int, SDL_GetRendererInfo, (SDL_Renderer* renderer, SDL_RendererInfo* info), (renderer, info), -1)
LAZY(int, SDL_GetRendererOutputSize, (SDL_Renderer* renderer, int* w, int* h), (renderer, w, h), -1)
LAZY(SDL_Texture*, SDL_CreateTextureFromSurface, (SDL_Renderer* renderer, SDL_Surface* surface), (renderer, surface), nullptr)
LAZY(void, SDL_DestroyTexture, (SDL_Texture* texture), (texture), void())
LAZY(int, SDL_SetTextureAlphaMod, (SDL_Texture* texture, Uint8 alpha), (texture, alpha), -1)
LAZY(int, SDL_SetTextureBlendMode, (SDL_Texture* texture, SDL_BlendMode blendMode), (texture, blendMode), -1)
LAZY(int, SDL_SetTextureColorMod, (SDL_Texture* texture, Uint8 r, Uint8 g, Uint8 b), (texture, r, g, b), -1)
LAZY(int, SDL_SetRenderDrawBlendMode, (SDL_Renderer* renderer, SDL_BlendMode blendMode), (renderer, blendMode), -1)
LAZY(int, SDL_SetRenderDrawColor, (SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a), (renderer, r, g, b, a), -1)
LAZY(int, SDL_RenderClear, (SDL_Renderer* renderer), (renderer), -1)
LAZY(int, SDL_RenderCopyF, (SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* srcrect, const SDL_FRect* dstrect),
     (renderer, texture, srcrect, dstrect), -1)
LAZY(int, SDL_RenderGeometry,
     (SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int num_vertices, const int* indices, int num_indices),
     (renderer, texture, vertices, num_vertices, indices, num_indices), -1)
LAZY(void, SDL_RenderPresent, (SDL_Renderer* renderer), (renderer), void())
LAZY(int, SDL_RenderReadPixels, (SDL_Renderer* renderer, const SDL_Rect* rect, Uint32 format, void* pixels, int pitch),
     (renderer, rect, format, pixels, pitch), -1)
LAZY(int, SDL_RenderSetClipRect, (SDL_Renderer* renderer, const SDL_Rect* rect), (renderer, rect), -1)
