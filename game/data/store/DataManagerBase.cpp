/*
 * Keeps a store's values in three maps, for whole numbers, decimals and texts, each saved as one
 * JSON object in its own preference entry. A map is parsed on first use and then served from
 * memory. A setter checks its input, changes the map, rewrites the whole entry and then passes the
 * single change on for sync. Because a save writes the full map, a value that JSON cannot hold is
 * turned away before it gets in.
 */
#include "data/store/DataManagerBase.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "data/store/DataUtils.h"
#include "engine/core/JsonParse.h"

namespace {

using Json = nlohmann::json;

// Parses one entry text; false (with `error` set) when it is not an object whose values are all of
// the map's kind, so a half-understood entry is never taken for progress.
template <class Map, class Accept>
bool ParseEntry(std::string_view text, Map& out, std::string& error, Accept accept) {
    Json parsed = engine::ParseJson(text);
    if (parsed.is_discarded()) {
        error = "unreadable store entry: not JSON";
        return false;
    }
    // A JSON null counts as an entry without values, not as an error.
    if (parsed.is_null()) return true;
    if (!parsed.is_object()) {
        error = "unreadable store entry: not a JSON object";
        return false;
    }
    for (auto& [key, value] : parsed.items()) {
        // out[key] creates the member before its value is checked, so a refused value leaves a
        // blank one behind.
        if (!accept(value, out[key])) {
            error = "unreadable store entry: member \"" + key + "\" is of the wrong kind";
            // One bad member discards the good ones too: {"a":1,"b":"x"} read as whole numbers
            // gives an error and an empty map, without "a".
            out.clear();
            return false;
        }
    }
    return true;
}

bool AcceptInt(const Json& value, int& out) {
    // A number written with a fraction or exponent is not an integer to the parser, so 2.0 is
    // refused.
    if (!value.is_number_integer()) return false;
    // The parser stores non-negative integers as unsigned. They are compared as such, since one
    // past the int64 range would turn negative if read as int64 and could pass the check.
    // 2147483647 is accepted and 2147483648 is not.
    if (value.is_number_unsigned()) {
        if (value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
    } else {
        int64_t v = value.get<int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    }
    out = value.get<int>();
    return true;
}

// A number past the float range would turn into infinity, which no later write could store. The
// largest floats are written in their shortest form, which reads back a hair past the range; what
// rounds to a float is taken as that float, so every decimal a setter stored reads back.
bool AcceptFloat(const Json& value, float& out) {
    // Whole numbers are accepted as well, so a member written as 3 loads as 3.0.
    if (!value.is_number()) return false;
    const double number = value.get<double>();
    const double largest = std::numeric_limits<float>::max();
    // The largest float is 2^128 - 2^104 and the step there is 2^104, which makes half a step
    // 2^103. The text 3.4028235e38 lies just above the largest float but below this limit and is
    // accepted; 3.5e38 is refused.
    const double roundsToLargest = largest + std::ldexp(1.0, 103);  // half a float step past the largest
    if (!std::isfinite(number) || std::fabs(number) >= roundsToLargest) return false;
    // Values between the largest float and the limit are set to the largest, with their sign kept,
    // so the cast is not handed a number outside the float range.
    out = std::fabs(number) > largest ? static_cast<float>(std::copysign(largest, number)) : static_cast<float>(number);
    return true;
}

bool AcceptString(const Json& value, std::string& out) {
    if (!value.is_string()) return false;
    out = value.get<std::string>();
    return true;
}

// Runs the same parser and the same value test as loading and throws the map away, so a text that
// passes here also loads.
template <class Map, class Accept>
bool CheckEntry(std::string_view text, std::string& error, Accept accept) {
    Map map;
    return ParseEntry(text, map, error, accept);
}

bool Dump(const Json& value, std::string& out, std::string& error) {
    try {
        out = value.dump();
        return true;
    } catch (const Json::exception& e) {  // invalid UTF-8 in a text value
        error = e.what();
        return false;
    }
}

// Starting from an empty object rather than a default Json makes an empty map come out as {} and
// not as null.
bool IntsToText(const DataManagerBase::IntMap& map, std::string& out, std::string& error) {
    Json object = Json::object();
    for (const auto& [key, value] : map) object[key] = value;
    return Dump(object, out, error);
}

bool FloatsToText(const DataManagerBase::FloatMap& map, std::string& out, std::string& error) {
    Json object = Json::object();
    for (const auto& [key, value] : map) {
        double number = 0;
        // A single decimal that cannot be converted abandons the text for the whole map, and the
        // error names its key.
        if (!DataUtils::FloatToJsonNumber(value, number)) {
            error = "decimal \"" + key + "\" has no JSON form";
            return false;
        }
        object[key] = number;
    }
    return Dump(object, out, error);
}

bool StringsToText(const DataManagerBase::StringMap& map, std::string& out, std::string& error) {
    Json object = Json::object();
    for (const auto& [key, value] : map) object[key] = value;
    return Dump(object, out, error);
}

}  // namespace

DataManagerBase::DataManagerBase(std::string_view prefix) { DataManagerBase::SetPrefix(prefix); }

// Only the prefix changes. Maps that are already loaded stay as they are, so it has to be right
// before the first value is read.
void DataManagerBase::SetPrefix(std::string_view prefix) { m_StorageKeyPrefix = std::string(prefix); }

DataManagerBase::IntMap& DataManagerBase::Ints() {
    // An empty map that has been loaded still counts as loaded, so a store without values does not
    // parse its entry again on each call. The Clear methods reset the map, which brings the next
    // call back here.
    if (!intValues) intValues = LoadIntValues();
    return *intValues;
}
DataManagerBase::FloatMap& DataManagerBase::Floats() {
    if (!floatValues) floatValues = LoadFloatValues();
    return *floatValues;
}
DataManagerBase::StringMap& DataManagerBase::Strings() {
    if (!stringValues) stringValues = LoadStringValues();
    return *stringValues;
}

DataManagerBase::IntMap DataManagerBase::LoadIntValues(std::string_view text) {
    IntMap map;
    // Declared outside the block because text becomes a view into it and is still read by the
    // parser further down.
    std::string stored;
    if (text.empty()) {
        stored = DataUtils::GetString(IntStorageKey(), "");
        text = stored;
    }
    if (text.empty()) return map;
    std::string error;
    bool ok = ParseEntry(text, map, error, AcceptInt);
    // ParseEntry has already emptied the map, so after a logged failure the store starts with no
    // values of this kind instead of a part of them.
    if (!ok) DataUtils::LogException(*this, IntStorageKey() + ": " + error);
    return map;
}

DataManagerBase::FloatMap DataManagerBase::LoadFloatValues(std::string_view text) {
    FloatMap map;
    std::string stored;
    if (text.empty()) {
        stored = DataUtils::GetString(FloatStorageKey(), "");
        text = stored;
    }
    if (text.empty()) return map;
    std::string error;
    bool ok = ParseEntry(text, map, error, AcceptFloat);
    if (!ok) DataUtils::LogException(*this, FloatStorageKey() + ": " + error);
    return map;
}

DataManagerBase::StringMap DataManagerBase::LoadStringValues(std::string_view text) {
    StringMap map;
    std::string stored;
    if (text.empty()) {
        stored = DataUtils::GetString(StringStorageKey(), "");
        text = stored;
    }
    if (text.empty()) return map;
    std::string error;
    bool ok = ParseEntry(text, map, error, AcceptString);
    if (!ok) DataUtils::LogException(*this, StringStorageKey() + ": " + error);
    return map;
}

void DataManagerBase::SaveIntValues() {
    std::string text, error;
    // If the text cannot be made, the method returns before writing, and the entry keeps what was
    // last saved.
    if (!IntsToText(Ints(), text, error)) return DataUtils::LogException(*this, IntStorageKey() + ": " + error);
    DataUtils::SetString(IntStorageKey(), text);
}
void DataManagerBase::SaveFloatValues() {
    std::string text, error;
    if (!FloatsToText(Floats(), text, error))
        return DataUtils::LogException(*this, FloatStorageKey() + ": " + error);
    DataUtils::SetString(FloatStorageKey(), text);
}
void DataManagerBase::SaveStringValues() {
    std::string text, error;
    if (!StringsToText(Strings(), text, error))
        return DataUtils::LogException(*this, StringStorageKey() + ": " + error);
    DataUtils::SetString(StringStorageKey(), text);
}

// A read that can write: a missing key is stored with the default, saved and synced. After
// GetInt("x", 5) on a missing "x", GetInt("x") also gives 5. The form without a default only looks
// and leaves the map alone.
int DataManagerBase::GetInt(std::string_view key, int defaultValue) {
    auto& map = Ints();
    if (auto it = map.find(key); it != map.end()) return it->second;
    SetInt(key, defaultValue);
    return defaultValue;
}
int DataManagerBase::GetInt(std::string_view key) {
    auto& map = Ints();
    auto it = map.find(key);
    return it != map.end() ? it->second : 0;
}
bool DataManagerBase::IsIntEntry(std::string_view text, std::string& error) {
    return CheckEntry<IntMap>(text, error, AcceptInt);
}
bool DataManagerBase::IsFloatEntry(std::string_view text, std::string& error) {
    return CheckEntry<FloatMap>(text, error, AcceptFloat);
}
bool DataManagerBase::IsStringEntry(std::string_view text, std::string& error) {
    return CheckEntry<StringMap>(text, error, AcceptString);
}

// One value without a JSON form would make every later write of its whole map fail, so it is refused
// here and the map keeps what it had.
bool DataManagerBase::RefusedKey(std::string_view storageKey, std::string_view key) {
    // True means refused, and the calling setter has to return without touching its map.
    if (DataUtils::IsValidUtf8(key)) return false;
    DataUtils::LogException(*this, std::string(storageKey) + ": a key that is not UTF-8 refused; the value is kept");
    return true;
}

void DataManagerBase::SetInt(std::string_view key, int value) {
    if (RefusedKey(IntStorageKey(), key)) return;
    // Ints() loads the saved values before the new one goes in. Were the map filled without that,
    // the save below would write the entry without its other members.
    Ints().insert_or_assign(std::string(key), value);
    SaveIntValues();
    DataUtils::SetIntSync(*this, key, value);
}

// A default the setter refuses, such as infinity, is still returned but not stored, so each such
// call is logged again.
float DataManagerBase::GetFloat(std::string_view key, float defaultValue) {
    auto& map = Floats();
    if (auto it = map.find(key); it != map.end()) return it->second;
    SetFloat(key, defaultValue);
    return defaultValue;
}
float DataManagerBase::GetFloat(std::string_view key) {
    auto& map = Floats();
    auto it = map.find(key);
    return it != map.end() ? it->second : 0.f;
}
void DataManagerBase::SetFloat(std::string_view key, float value) {
    if (RefusedKey(FloatStorageKey(), key)) return;
    if (!std::isfinite(value)) {
        DataUtils::LogException(*this, FloatStorageKey() + ": \"" + std::string(key) +
                                           "\" is not a finite number; refused, the old value is kept");
        return;
    }
    Floats().insert_or_assign(std::string(key), value);
    SaveFloatValues();
    DataUtils::SetFloatSync(*this, key, value);
}

// Returns a copy, so a later change to the map does not affect text a caller already holds.
std::string DataManagerBase::GetString(std::string_view key, std::string_view defaultValue) {
    auto& map = Strings();
    if (auto it = map.find(key); it != map.end()) return it->second;
    SetString(key, defaultValue);
    return std::string(defaultValue);
}
std::string DataManagerBase::GetString(std::string_view key) {
    auto& map = Strings();
    auto it = map.find(key);
    return it != map.end() ? it->second : std::string();
}
void DataManagerBase::SetString(std::string_view key, std::string_view value) {
    if (RefusedKey(StringStorageKey(), key)) return;
    if (!DataUtils::IsValidUtf8(value)) {
        DataUtils::LogException(*this, StringStorageKey() + ": \"" + std::string(key) +
                                           "\" is not UTF-8 text; refused, the old value is kept");
        return;
    }
    Strings().insert_or_assign(std::string(key), std::string(value));
    SaveStringValues();
    DataUtils::SetStringSync(*this, key, value);
}

// Unlike the getters with a default, this adds nothing for a missing key.
bool DataManagerBase::HasKey(std::string_view key) {
    // All three load first, as the kinds are looked up together.
    auto& ints = Ints();
    auto& floats = Floats();
    auto& strings = Strings();
    return ints.contains(key) || floats.contains(key) || strings.contains(key);
}

void DataManagerBase::Delete(std::string_view key) {
    // The same key may exist in more than one map, so all three are searched. Saving and syncing
    // happen only where something was erased; an unknown key causes no write.
    if (auto& map = Ints(); map.erase(std::string(key)) > 0) {
        SaveIntValues();
        DataUtils::DeleteIntSync(*this, key);
    }
    if (auto& map = Floats(); map.erase(std::string(key)) > 0) {
        SaveFloatValues();
        DataUtils::DeleteFloatSync(*this, key);
    }
    if (auto& map = Strings(); map.erase(std::string(key)) > 0) {
        SaveStringValues();
        DataUtils::DeleteStringSync(*this, key);
    }
}

void DataManagerBase::ClearIntValues() {
    // The saved entry is overwritten and the map in memory dropped together. With only one of the
    // two done, the old values would come back from the other.
    DataUtils::SetString(IntStorageKey(), "");
    intValues.reset();
}
void DataManagerBase::ClearFloatValues() {
    DataUtils::SetString(FloatStorageKey(), "");
    floatValues.reset();
}
void DataManagerBase::ClearStringValues() {
    DataUtils::SetString(StringStorageKey(), "");
    stringValues.reset();
}

// Clears the saved entries and the maps but, unlike Delete, makes no sync call for the keys that
// go.
void DataManagerBase::DeleteAll() {
    ClearIntValues();
    ClearStringValues();
    ClearFloatValues();
}

std::string DataManagerBase::IntValuesToJson() {
    std::string text, error;
    // The text is made from the map in memory, loaded first if needed. A store without values
    // gives {}, so an empty result means failure.
    if (IntsToText(Ints(), text, error)) return text;
    DataUtils::LogException(*this, IntStorageKey() + ": " + error);
    return {};
}
std::string DataManagerBase::FloatValuesToJson() {
    std::string text, error;
    if (FloatsToText(Floats(), text, error)) return text;
    DataUtils::LogException(*this, FloatStorageKey() + ": " + error);
    return {};
}
std::string DataManagerBase::StringValuesToJson() {
    std::string text, error;
    if (StringsToText(Strings(), text, error)) return text;
    DataUtils::LogException(*this, StringStorageKey() + ": " + error);
    return {};
}

void DataManagerBase::LoadAllDatas(std::string_view intText, std::string_view floatText, std::string_view stringText) {
    // An empty argument makes the loader fall back to the saved entry, so a caller who wants no
    // values of a kind passes {} instead. Only the maps in memory are replaced; nothing is saved
    // or synced until a later change does it.
    intValues = LoadIntValues(intText);
    floatValues = LoadFloatValues(floatText);
    stringValues = LoadStringValues(stringText);
}
