// The envelope of a game-server reply: status, message and the login reply's data.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "online/APIBase.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::InitOnce(/*sourceAssets*/ false);
    const nlohmann::json reply = nlohmann::json::parse(fuzzsupport::Text(data, size), nullptr, false);
    APIResultBase base;
    base.Read(reply);
    APILoginResult login;
    login.Read(reply);
    fuzzsupport::EndInput();
    return 0;
}
