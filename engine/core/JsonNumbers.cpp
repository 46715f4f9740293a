/*
 * Reads JSON numbers into C++ types, refusing values that do not fit. On failure the readers
 * return false and leave out untouched, so a caller's default survives.
 */
#include "engine/core/JsonNumbers.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

bool ReadNumberAsDouble(const nlohmann::json& v, double& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d)) return false;
    out = d;
    return true;
}

bool ReadNumberAsInt(const nlohmann::json& v, int& out) {
    // Tested first because the library's is_number_integer also accepts unsigned values, and a
    // huge one would turn negative as int64.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(u);
        return true;
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(i);
        return true;
    }
    double d = 0;
    if (!ReadNumberAsDouble(v, d)) return false;
    // Drops the fraction before the range check: 3.9 gives 3, -2.7 gives -2.
    d = std::trunc(d);
    if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(d);
    return true;
}

bool ReadNumberAsFloat(const nlohmann::json& v, float& out) {
    double d = 0;
    // Checked before narrowing, so 1e39 is refused.
    if (!ReadNumberAsDouble(v, d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

}  // namespace engine
