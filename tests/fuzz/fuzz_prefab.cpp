// Object templates: registered from memory as a bundle would, then built into the scene.
#include <string>

#include "FuzzSupport.h"
#include "engine/scene/Prefabs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::InitOnce(/*sourceAssets*/ true);
    if (engine::Prefabs::Register("Fuzz/Node", fuzzsupport::Text(data, size), "fuzz")) {
        engine::Prefabs::Instantiate("Fuzz/Node");
        engine::Prefabs::Unregister("Fuzz/Node");
    }
    fuzzsupport::EndInput();
    return 0;
}
