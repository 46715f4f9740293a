// The picture reader on any bytes: a picture it gives is within the limits and whole, and the size
// read from the header alone matches what decodes.
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/render/Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::InitOnce(false);
    const std::string_view bytes = fuzzsupport::Text(data, size);
    const engine::PictureLimits limits{64, 64};
    std::string error;
    const engine::PicturePtr picture = engine::Pictures::Decode(bytes, limits, error);
    if (picture) {
        int w = 0, h = 0;
        std::string format;
        if (!engine::Pictures::PeekSize(bytes, w, h, format) || w != picture->width || h != picture->height) std::abort();
        if (w > limits.maxWidth || h > limits.maxHeight) std::abort();
        if (picture->rgba.size() != static_cast<size_t>(w) * h * 4) std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    fuzzsupport::EndInput();
    return 0;
}
