#pragma once
// Numbers out of JSON that a table may have written in any form: 3, 3.0 or 1e300. The conversions
// answer false for a value the target cannot hold, instead of converting with undefined behaviour.
#include <nlohmann/json_fwd.hpp>

namespace engine {

// Any number as an int, a fraction cut toward zero; false outside the int range or not finite.
bool ReadNumberAsInt(const nlohmann::json& v, int& out);
// Any number within the float range.
bool ReadNumberAsFloat(const nlohmann::json& v, float& out);
// Any finite number.
bool ReadNumberAsDouble(const nlohmann::json& v, double& out);

}  // namespace engine
