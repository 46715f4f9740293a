#pragma once
// Reading engine values out of template JSON: vectors, colours, rectangles.
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {

using Json = nlohmann::json;

bool ReadVec2(const Json& v, Vec2& out);       // [x, y]
bool ReadVec3(const Json& v, Vec3& out);       // [x, y] or [x, y, z]
bool ReadColor(const Json& v, Color& out);     // "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1
bool ParseColorText(const std::string& text, Color& out);
bool ReadFloat(const Json& v, float& out);
bool ReadBool(const Json& v, bool& out);
bool ReadString(const Json& v, std::string& out);
bool ReadInt(const Json& v, int& out);

// Template values: reads props[key] into `out` when the key is present. A value of the wrong kind
// leaves `out` alone, says why in `error` and returns false; an absent key returns true. An object
// path is a text, bound with Behaviour::Require or RequireChild.
bool ReadProp(const Json& props, const char* key, float& out, std::string& error);
bool ReadProp(const Json& props, const char* key, int& out, std::string& error);
bool ReadProp(const Json& props, const char* key, bool& out, std::string& error);
bool ReadProp(const Json& props, const char* key, std::string& out, std::string& error);
bool ReadProp(const Json& props, const char* key, Vec2& out, std::string& error);
bool ReadProp(const Json& props, const char* key, Vec3& out, std::string& error);
bool ReadProp(const Json& props, const char* key, Color& out, std::string& error);
bool ReadProp(const Json& props, const char* key, std::vector<int>& out, std::string& error);
bool ReadProp(const Json& props, const char* key, std::vector<std::string>& out, std::string& error);
// Exactly `count` [x, y] points.
bool ReadPoints(const Json& props, const char* key, Vec2* out, size_t count, std::string& error);
template <size_t N>
bool ReadProp(const Json& props, const char* key, std::array<Vec2, N>& out, std::string& error) {
    return ReadPoints(props, key, out.data(), N, error);
}

}  // namespace engine
