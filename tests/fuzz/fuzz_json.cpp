// The engine's JSON reader against nlohmann's on any text: both refuse it, or both read the same value.
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "engine/core/JsonParse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzzsupport::Text(data, size);
    const nlohmann::json expected = nlohmann::json::parse(text, nullptr, false);
    const nlohmann::json got = engine::ParseJson(text);
    if (got.is_discarded() != expected.is_discarded()) std::abort();
    if (!expected.is_discarded() && (got.type() != expected.type() || got.dump() != expected.dump())) std::abort();
    return 0;
}
