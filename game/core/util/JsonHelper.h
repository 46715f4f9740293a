#pragma once
// Arrays as JSON objects of the form {"Items":[...]}, the shape the stored files use.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/JsonParse.h"
#include "engine/platform/Log.h"

struct JsonHelper {
    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        nlohmann::json wrapper = {{"Items", array}};
        return prettyPrint ? wrapper.dump(4) : wrapper.dump();
    }
    // The wrapper's items; empty (logged) for text that is not such a wrapper.
    template <class T>
    static std::vector<T> FromJson(const std::string& json) {
        nlohmann::json parsed = engine::ParseJson(json);
        if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("Items") || !parsed["Items"].is_array()) {
            engine::Log::Error("JsonHelper: no Items array in: " + json.substr(0, 80));
            return {};
        }
        try {
            return parsed["Items"].get<std::vector<T>>();
        } catch (const nlohmann::json::exception& e) {
            engine::Log::Error(std::string("JsonHelper: unexpected item shape: ") + e.what());
            return {};
        }
    }
};
