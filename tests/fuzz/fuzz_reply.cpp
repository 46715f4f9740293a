// The envelope of a game-server reply.
#include <string>

#include "FuzzSupport.h"
#include "online/APIResultBase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::InitOnce(/*sourceAssets*/ false);
    APIResultBase::Parse(std::string(fuzzsupport::Text(data, size)), "");
    fuzzsupport::EndInput();
    return 0;
}
