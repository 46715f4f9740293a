#pragma once
// Reading engine values out of template JSON: vectors, colours, rectangles.
#include <string>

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

}  // namespace engine
