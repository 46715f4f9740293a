#pragma once
// Parses JSON text into a Json value with the result nlohmann's parser gives (a discarded value for
// any text it refuses), several times faster on the plain texts the game reads at start-up and on
// each scene load: templates, database tables, the art catalogue. A text it does not handle itself
// (deep nesting, escaped surrogates, numbers at the edge of their range, errors) goes to nlohmann's.
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

nlohmann::json ParseJson(std::string_view text);

}  // namespace engine
