#pragma once
// Parses JSON text into a Json value with the result nlohmann's parser gives (a discarded value for
// any text it refuses), several times faster on the plain texts the game reads at start-up and on
// each scene load: templates, database tables, the art catalogue. A text it does not handle itself
// (escaped surrogates, numbers at the edge of their range, errors) goes to nlohmann's. A text nested
// deeper than `JsonMaxDepth` is refused (discarded): every reader of a file or reply from outside
// parses here, and the value's copies, dumps and walks recurse once per level.
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

inline constexpr int JsonMaxDepth = 200;

nlohmann::json ParseJson(std::string_view text);

// The deepest nesting of objects and arrays in a JSON text, strings skipped.
int JsonNestingDepth(std::string_view text);

}  // namespace engine
