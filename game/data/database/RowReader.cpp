/*
 * Moves parsed JSON values into typed members and leaves a member untouched when the data does not
 * fit. The Field overloads look the name up through Member, return quietly when it is absent and
 * report through WrongType when the type is wrong, so one bad field does not cost the whole row.
 * Integer fields and integer arrays share the range check of RowReaderInt, while RowReaderKey
 * handles integers written as text, which ParseIntList relies on.
 */
#include "data/database/RowReader.h"

#include <charconv>
#include <limits>

#include "engine/platform/Log.h"

RowReader::RowReader(const nlohmann::json& row, std::string_view table) : row_(row), table_(table) {
    // Logged once here; Member then answers null for every name, so the fields of such a row add
    // no further lines.
    if (!row_.is_object()) engine::Log::Warning("Database table " + table_ + ": a row is not an object; its fields keep their defaults");
}

// Points into the row's own JSON, so the result is good only while that value lives unchanged. A
// field that holds JSON null is still present: Has says true and Field warns about its type.
const nlohmann::json* RowReader::Member(std::string_view name) const {
    if (!row_.is_object()) return nullptr;
    auto it = row_.find(name);
    return it == row_.end() ? nullptr : &*it;
}

bool RowReader::Has(std::string_view name) const { return Member(name) != nullptr; }

void RowReader::WrongType(std::string_view name, std::string_view expected) const {
    engine::Log::Warning("Database table " + table_ + ": field " + std::string(name) + " is not " + std::string(expected) +
                         "; keeping its default");
}

bool RowReaderInt(const nlohmann::json& value, int& out) {
    // Tested first because the JSON library also calls an unsigned value an integer, and one
    // beyond the signed 64-bit range would be misread below. 3000000000 exceeds the int maximum of
    // 2147483647 and is refused here.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(v);
        return true;
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
        out = static_cast<int>(v);
        return true;
    }
    // Floating-point values end here, even whole ones such as 5.0.
    return false;
}

bool RowReaderKey(std::string_view key, int& out) {
    int value = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
    // The whole text must be the number: "12" and "-3" pass, while "12a", " 12" and "+12" fail, as
    // from_chars skips no space and takes no plus sign. `out` is written only on success. "7" and
    // "007" both give 7.
    if (ec != std::errc{} || end != key.data() + key.size() || key.empty()) return false;
    out = value;
    return true;
}

void RowReaderLogShape(const nlohmann::json& table, std::string_view name, std::string_view expected) {
    // A null table passes without a line; only a value of the wrong shape is an error.
    if (table.is_null()) return;
    engine::Log::Error("Database table " + std::string(name) + " is not " + std::string(expected) + "; reading it as empty");
}

void RowReaderLogKey(std::string_view table, std::string_view key) {
    engine::Log::Warning("Database table " + std::string(table) + ": key \"" + std::string(key) + "\" is not an integer; row skipped");
}

void RowReader::Field(std::string_view name, int& out) {
    const nlohmann::json* v = Member(name);
    if (!v) return;
    int value = 0;
    if (RowReaderInt(*v, value))
        out = value;
    else
        WrongType(name, "a 32-bit integer");
}

void RowReader::Field(std::string_view name, float& out) {
    const nlohmann::json* v = Member(name);
    if (!v) return;
    // Accepts integers as well as fractions; large values may lose precision in the float.
    if (v->is_number())
        out = v->get<float>();
    else
        WrongType(name, "a number");
}

void RowReader::Field(std::string_view name, bool& out) {
    const nlohmann::json* v = Member(name);
    if (!v) return;
    // Numbers are not converted, so 0 and 1 count as a wrong type.
    if (v->is_boolean())
        out = v->get<bool>();
    else
        WrongType(name, "a boolean");
}

void RowReader::Field(std::string_view name, std::string& out) {
    const nlohmann::json* v = Member(name);
    if (!v) return;
    if (v->is_string())
        out = v->get<std::string>();
    else
        WrongType(name, "a text");
}

void RowReader::Field(std::string_view name, std::vector<int>& out) {
    const nlohmann::json* v = Member(name);
    if (!v) return;
    // Collected aside and moved over only when every entry fits. [1, 2, "x"] leaves `out` as it
    // was, while an empty array is valid and replaces it with an empty list.
    std::vector<int> values;
    bool ok = v->is_array();
    if (ok) {
        values.reserve(v->size());
        for (const auto& e : *v) {
            int value = 0;
            if (!RowReaderInt(e, value)) {
                ok = false;
                break;
            }
            values.push_back(value);
        }
    }
    if (ok)
        out = std::move(values);
    else
        WrongType(name, "an array of 32-bit integers");
}

void RowReader::Field(std::string_view name, std::vector<float>& out) {
    const nlohmann::json* v = Member(name);
    if (!v) return;
    std::vector<float> values;
    // All or nothing, as for integers, though whole and fractional numbers may be mixed.
    bool ok = v->is_array();
    if (ok) {
        for (const auto& e : *v) {
            if (!e.is_number()) {
                ok = false;
                break;
            }
            values.push_back(e.get<float>());
        }
    }
    if (ok)
        out = std::move(values);
    else
        WrongType(name, "an array of numbers");
}

void RowReader::Field(std::string_view name, std::vector<std::string>& out) {
    const nlohmann::json* v = Member(name);
    if (!v) return;
    std::vector<std::string> values;
    // The same rule for texts: a single number among them rejects the whole array.
    bool ok = v->is_array();
    if (ok) {
        for (const auto& e : *v) {
            if (!e.is_string()) {
                ok = false;
                break;
            }
            values.push_back(e.get<std::string>());
        }
    }
    if (ok)
        out = std::move(values);
    else
        WrongType(name, "an array of texts");
}

// Forgiving where the array fields are strict: bad parts are logged and left out. "4,x,6" gives 4
// and 6, so later entries move up. "4, 5" gives only 4, because the space before 5 makes that part
// unreadable.
std::vector<int> RowReader::ParseIntList(std::string_view text, std::string_view table, std::string_view field) {
    std::vector<int> values;
    size_t start = 0;
    // With <=, the empty part after a trailing comma is still examined and logged; substr accepts
    // a start equal to the size. An empty text is likewise one empty part, giving a warning and an
    // empty list.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string_view part = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        int value = 0;
        if (RowReaderKey(part, value))
            values.push_back(value);
        else
            engine::Log::Warning("Database table " + std::string(table) + ": field " + std::string(field) + " holds \"" +
                                 std::string(part) + "\", not an integer; skipped");
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return values;
}
