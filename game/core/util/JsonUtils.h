#pragma once
// JSON text of any type that has nlohmann to_json/from_json, and back. Include only where used:
// it brings in the full JSON header.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonParse.h"
#include "engine/platform/Log.h"

struct JsonUtils {
    template <class T>
    static std::string SerializeObject(const T& obj) {
        return nlohmann::json(obj).dump();
    }
    // None (logged) for text that is not JSON or not of type T.
    template <class T>
    static std::optional<T> DeserializeObject(const std::string& json) {
        nlohmann::json parsed = engine::ParseJson(json);
        if (parsed.is_discarded()) {
            engine::Log::Error("JsonUtils: not JSON: " + json.substr(0, 80));
            return std::nullopt;
        }
        try {
            return parsed.get<T>();
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Error(std::string("JsonUtils: unexpected JSON shape: ") + e.what());
            return std::nullopt;
        }
    }
};
