/*
 * Converts between the record stores' JSON text and a map from id to integer list. Reading is all
 * or nothing: the first bad id, record or field empties the result and sets the error text. Both
 * writers walk the id-ordered map, so equal records give equal text.
 */
#include "data/stores/RecordEntry.h"

#include <charconv>
#include <limits>

#include <nlohmann/json.hpp>
#include "engine/core/JsonParse.h"

namespace {

using Json = nlohmann::ordered_json;

// Takes only whole numbers that fit an int. The unsigned case is compared as unsigned first, since
// reading a huge value as signed could wrap into range; 2147483648 is refused.
bool ReadInt(const Json& value, int& out) {
    if (!value.is_number_integer()) return false;
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
    } else {
        const int64_t v = value.get<int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    }
    out = value.get<int>();
    return true;
}

// The whole key must be one decimal number: "3a" stops before the end and "" yields an error, so
// both are refused, while "-1" passes.
bool ReadId(const std::string& key, int& out) {
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), out);
    return ec == std::errc() && end == key.data() + key.size();
}

}  // namespace

bool RecordEntry::Read(std::string_view text, Fields fields, Records& out, std::string& error) {
    out.clear();
    Json parsed = engine::ParseJson(text);
    if (!parsed.is_object()) {
        error = parsed.is_discarded() ? "not JSON" : "not a JSON object";
        return false;
    }
    for (auto& [key, value] : parsed.items()) {
        int id = 0;
        if (!ReadId(key, id) || !value.is_object()) {
            error = "member \"" + key + "\" is not a record";
            out.clear();
            return false;
        }
        std::vector<int> record;
        for (const char* field : fields) {
            int number = 0;
            auto it = value.find(field);
            if (it != value.end() && !ReadInt(*it, number)) {
                error = "member \"" + key + "\" has a bad \"" + field + "\"";
                out.clear();
                return false;
            }
            record.push_back(number);
        }
        // Keys such as "3" and "03" give the same id; the later one replaces the earlier.
        out[id] = std::move(record);
    }
    return true;
}

std::string RecordEntry::Write(const Records& records, Fields fields) {
    Json object = Json::object();
    for (const auto& [id, values] : records) {
        Json record = Json::object();
        size_t i = 0;
        // A short list is padded and a long one cut: {3,2} over four fields writes 3, 2, 0, 0.
        for (const char* field : fields) record[field] = i < values.size() ? values[i++] : 0;
        object[std::to_string(id)] = std::move(record);
    }
    return object.dump();
}

std::string RecordEntry::WriteArrays(const Records& records) {
    Json object = Json::object();
    for (const auto& [id, values] : records) object[std::to_string(id)] = values;
    return object.dump();
}
