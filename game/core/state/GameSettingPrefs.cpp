/*
 * Carries out the reads and writes of the preference-backed settings. No value is cached, so a
 * change made elsewhere under the same key shows on the next read. Numbers, switches and texts map
 * directly to one store call, while lists travel as JSON text and are checked item by item before
 * they are accepted.
 */
#include "core/state/GameSettingPrefs.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/JsonParse.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SystemInfo.h"

int PrefIntSetting::get() const { return engine::Prefs::GetInt(key_, default_); }

void PrefIntSetting::set(int value) const { engine::Prefs::SetInt(key_, value); }

// The default takes the same path as a stored number: true becomes 1 and passes the comparison.
bool PrefBoolSetting::get() const { return engine::Prefs::GetInt(key_, default_ ? 1 : 0) == 1; }

void PrefBoolSetting::set(bool value) const { engine::Prefs::SetInt(key_, value ? 1 : 0); }

std::string PrefTextSetting::get() const { return engine::Prefs::GetString(key_, default_); }

void PrefTextSetting::set(std::string_view value) const { engine::Prefs::SetString(key_, value); }

std::optional<std::vector<int>> PrefIntListSetting::get() const {
    // A key that was never stored ends here, before parsing, so it causes no warning.
    if (!engine::Prefs::HasKey(key_)) return std::nullopt;
    const std::string text = engine::Prefs::GetString(key_);
    if (text.empty()) return std::nullopt;
    const nlohmann::json parsed = engine::ParseJson(text);
    bool readable = parsed.is_array();
    std::vector<int> values;
    if (readable) {
        values.reserve(parsed.size());
        for (const auto& item : parsed) {
            // One bad item rejects the whole list, so callers never get part of it. 1.0 is a
            // floating-point number in JSON and is refused too.
            if (!item.is_number_integer()) { readable = false; break; }
            // The range is tested in 64 bits before narrowing, or 3000000000 would turn into a
            // different int. Unsigned items are read as unsigned because 18446744073709551615 read
            // as signed would be -1 and pass.
            const bool tooLarge = item.is_number_unsigned()
                                      ? item.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max())
                                      : item.get<long long>() > std::numeric_limits<int>::max();
            const bool tooSmall = !item.is_number_unsigned() && item.get<long long>() < std::numeric_limits<int>::min();
            if (tooLarge || tooSmall) {
                readable = false;
                break;
            }
            values.push_back(item.get<int>());
        }
    }
    if (!readable) {
        // The stored text is left as it is, so each later read warns again until a new list is
        // set.
        engine::Log::Warning("Preference \"" + std::string(key_) + "\" is not a list of integers; read as no list");
        return std::nullopt;
    }
    return values;
}

void PrefIntListSetting::set(const std::vector<int>& value) const {
    // An empty vector is stored as "[]" and reads back as an empty list, not as no list.
    engine::Prefs::SetString(key_, nlohmann::json(value).dump());
}

bool NotchedScreenSetting::get() const {
    const engine::ScreenRect area = engine::SystemInfo::safeArea();
    // Compares sizes only, not the position of the area: a screen 2400 high with a safe height of
    // 2300 gives true.
    return area.width != static_cast<float>(engine::SystemInfo::screenWidth()) ||
           area.height != static_cast<float>(engine::SystemInfo::screenHeight());
}
