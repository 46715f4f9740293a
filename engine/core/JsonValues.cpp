/*
 * Turns Json values into engine types, refusing a value of the wrong kind instead of converting
 * it. The single-value readers write to out only after the whole value has passed, and the rest
 * relies on that. ReadPropWith adds the key lookup and the error text, and most ReadProp overloads
 * merely pair a type with its reader and wording. Lists and points go through ReadList, which
 * applies a single-value reader to each element.
 */
#include "engine/core/JsonValues.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include <nlohmann/json.hpp>

namespace engine {

// A number past the float range has no float (converting it is undefined), so it is refused.
bool ReadFloat(const Json& v, float& out) {
    if (!v.is_number()) return false;
    // Whole numbers are accepted too, and large ones lose precision: 16777217 comes out as
    // 16777216.
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
}

bool ReadInt(const Json& v, int& out) {
    // Fractions are refused by type, not by value, so 3.0 fails here although it is whole.
    if (!v.is_number_integer()) return false;
    // The unsigned case is compared as unsigned: read as a signed 64-bit number,
    // 18446744073709551615 would turn into -1 and pass the range test.
    if (v.is_number_unsigned() ? v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                               : (v.get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                  v.get<std::int64_t>() > std::numeric_limits<int>::max()))
        return false;
    out = v.get<int>();
    return true;
}

bool ReadBool(const Json& v, bool& out) {
    if (!v.is_boolean()) return false;
    out = v.get<bool>();
    return true;
}

bool ReadString(const Json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

bool ReadVec2(const Json& v, Vec2& out) {
    Vec2 read;
    // The size is tested before the elements are read, because indexing a const Json array does no
    // bounds check of its own.
    if (!v.is_array() || v.size() != 2 || !ReadFloat(v[0], read.x) || !ReadFloat(v[1], read.y)) return false;
    out = read;
    return true;
}

bool ReadVec3(const Json& v, Vec3& out) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
    // With only two numbers given, z stays 0.
    float c[3] = {0, 0, 0};
    for (size_t i = 0; i < v.size(); ++i)
        if (!ReadFloat(v[i], c[i])) return false;
    out = {c[0], c[1], c[2]};
    return true;
}

bool ParseColorText(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Every digit is checked first because strtoul is lenient: it would take a sign or a space and
    // stop quietly at a bad character.
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    // Reads two hex digits at a time: "#ff8000" gives 255, 128 and 0, and with no fourth pair
    // alpha is 255.
    auto byte = [&](size_t at) { return static_cast<uint8_t>(std::strtoul(text.substr(at, 2).c_str(), nullptr, 16)); };
    out = Color::FromBytes(byte(1), byte(3), byte(5), text.size() == 9 ? byte(7) : 255);
    return true;
}

bool ReadColor(const Json& v, Color& out) {
    if (v.is_string()) return ParseColorText(v.get<std::string>(), out);
    if (!v.is_array() || v.size() < 3 || v.size() > 4) return false;
    // Alpha is 1 unless a fourth number is given. The numbers are taken as they are, without
    // clamping to 0..1.
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < v.size(); ++i)
        if (!ReadFloat(v[i], c[i])) return false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

namespace {

template <class T, class Reader>
bool ReadPropWith(const Json& props, const char* key, T& out, std::string& error, Reader read, const char* kind) {
    auto it = props.find(key);
    // An absent key keeps the default the caller put in out. A key holding null is present, so it
    // goes to the reader and is refused.
    if (it == props.end()) return true;
    if (read(*it, out)) return true;
    error = std::string("\"") + key + "\" must be " + kind;
    return false;
}

}  // namespace

bool ReadProp(const Json& props, const char* key, float& out, std::string& error) {
    return ReadPropWith(props, key, out, error, ReadFloat, "a number");
}
bool ReadProp(const Json& props, const char* key, int& out, std::string& error) {
    return ReadPropWith(props, key, out, error, ReadInt, "a whole number");
}
bool ReadProp(const Json& props, const char* key, bool& out, std::string& error) {
    return ReadPropWith(props, key, out, error, ReadBool, "true or false");
}
bool ReadProp(const Json& props, const char* key, std::string& out, std::string& error) {
    return ReadPropWith(props, key, out, error, ReadString, "a text");
}
bool ReadProp(const Json& props, const char* key, Vec2& out, std::string& error) {
    return ReadPropWith(props, key, out, error, ReadVec2, "[x, y]");
}
bool ReadProp(const Json& props, const char* key, Vec3& out, std::string& error) {
    return ReadPropWith(props, key, out, error, ReadVec3, "[x, y] or [x, y, z]");
}
bool ReadProp(const Json& props, const char* key, Color& out, std::string& error) {
    return ReadPropWith(props, key, out, error, ReadColor, "\"#rrggbb\", \"#rrggbbaa\" or [r, g, b(, a)]");
}

namespace {

// Fills a separate list and moves it over at the end, so one bad element leaves out as it was. An
// empty array is valid and empties out. T cannot be bool, as the elements of vector<bool> do not
// bind to a bool reference.
template <class T, class Reader>
bool ReadList(const Json& v, std::vector<T>& out, Reader read) {
    if (!v.is_array()) return false;
    std::vector<T> items(v.size());
    for (size_t i = 0; i < v.size(); ++i)
        if (!read(v[i], items[i])) return false;
    out = std::move(items);
    return true;
}

}  // namespace

bool ReadProp(const Json& props, const char* key, std::vector<int>& out, std::string& error) {
    return ReadPropWith(props, key, out, error, [](const Json& v, std::vector<int>& o) { return ReadList(v, o, ReadInt); },
                        "a list of whole numbers");
}
bool ReadProp(const Json& props, const char* key, std::vector<std::string>& out, std::string& error) {
    return ReadPropWith(props, key, out, error,
                        [](const Json& v, std::vector<std::string>& o) { return ReadList(v, o, ReadString); },
                        "a list of texts");
}

bool ReadPoints(const Json& props, const char* key, Vec2* out, size_t count, std::string& error) {
    auto it = props.find(key);
    if (it == props.end()) return true;
    std::vector<Vec2> points;
    // A wrong number of points fails like a wrong kind. The copy below writes exactly count
    // points, so out must have room for that many.
    if (!ReadList(*it, points, ReadVec2) || points.size() != count) {
        error = std::string("\"") + key + "\" must hold " + std::to_string(count) + " [x, y] points";
        return false;
    }
    std::copy(points.begin(), points.end(), out);
    return true;
}

}  // namespace engine
