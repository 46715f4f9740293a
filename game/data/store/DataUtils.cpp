/*
 * Passes plain preference access on to engine::Prefs, builds error lines for the log, and hands a
 * store's changes to DataSyncUtils. The plain setters record nothing for a push, while the Sync
 * methods only record: they do not write the value under the store's own entry. DataSyncUtils in
 * turn uses the plain accessors and the logger for its document, and FloatToJsonNumber for
 * decimals.
 */
#include "data/store/DataUtils.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <typeinfo>

#include "core/events/TypeName.h"
#include "data/store/DataManagerBase.h"
#include "data/store/DataSyncUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"

void DataUtils::SetInt(std::string_view key, int value) { engine::Prefs::SetInt(key, value); }
void DataUtils::SetFloat(std::string_view key, float value) { engine::Prefs::SetFloat(key, value); }
void DataUtils::SetString(std::string_view key, std::string_view value) { engine::Prefs::SetString(key, value); }
int DataUtils::GetInt(std::string_view key, int defaultValue) { return engine::Prefs::GetInt(key, defaultValue); }
float DataUtils::GetFloat(std::string_view key, float defaultValue) {
    return engine::Prefs::GetFloat(key, defaultValue);
}
std::string DataUtils::GetString(std::string_view key, std::string_view defaultValue) {
    return engine::Prefs::GetString(key, defaultValue);
}
bool DataUtils::HasKey(std::string_view key) { return engine::Prefs::HasKey(key); }

// Every Prefs write is already committed; Save stays so the intent of "flush now" is visible.
void DataUtils::DeleteKey(std::string_view key) {
    engine::Prefs::DeleteKey(key);
    engine::Prefs::Save();
}
void DataUtils::DeleteAll() {
    engine::Prefs::DeleteAll();
    engine::Prefs::Save();
}

void DataUtils::LogException(std::string_view error) { engine::Log::Error(error); }

void DataUtils::LogException(const DataManagerBase& source, std::string_view error) {
    LogException(ReadableTypeName(typeid(source)), error);
}

void DataUtils::LogException(std::string_view sourceTypeName, std::string_view error) {
    std::string line(sourceTypeName);
    line += " : ";
    line += error;
    engine::Log::Error(line);
}

// The store's key for the value type serves as the category. DeleteIntSync uses the same one, so
// it cancels a pending change made here; the float and string pairs work alike.
void DataUtils::SetIntSync(const DataManagerBase& store, std::string_view key, int value) {
    DataSyncUtils::AddChangedKey(store.GetIntStorageKey(), key, value);
}
void DataUtils::SetFloatSync(const DataManagerBase& store, std::string_view key, float value) {
    DataSyncUtils::AddChangedKey(store.GetFloatStorageKey(), key, value);
}
void DataUtils::SetStringSync(const DataManagerBase& store, std::string_view key, std::string_view value) {
    DataSyncUtils::AddChangedKey(store.GetStringStorageKey(), key, value);
}
void DataUtils::DeleteIntSync(const DataManagerBase& store, std::string_view key) {
    DataSyncUtils::AddDeletedKey(store.GetIntStorageKey(), key);
}
void DataUtils::DeleteFloatSync(const DataManagerBase& store, std::string_view key) {
    DataSyncUtils::AddDeletedKey(store.GetFloatStorageKey(), key);
}
void DataUtils::DeleteStringSync(const DataManagerBase& store, std::string_view key) {
    DataSyncUtils::AddDeletedKey(store.GetStringStorageKey(), key);
}

// Goes through text: to_chars without a precision gives the shortest digits that identify the
// float, and strtod reads them as a double, so 2.7f becomes "2.7" and then 2.7. On false, `out` is
// left untouched.
bool DataUtils::FloatToJsonNumber(float value, double& out) {
    if (!std::isfinite(value)) return false;
    char text[64];
    // One byte is held back because to_chars writes no terminator and strtod needs one.
    auto [end, ec] = std::to_chars(text, text + sizeof(text) - 1, value);
    if (ec != std::errc()) return false;
    *end = '\0';
    out = std::strtod(text, nullptr);
    return true;
}

// Decodes one code point per round and stops at the first malformed one; empty text is valid.
bool DataUtils::IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        unsigned min = 0, cp = 0;
        // The lead byte gives the sequence length and the top bits of the code point; `min` is the
        // smallest value that needs that length. For E2 82 AC, cp runs 2, 130, 8364 (U+20AC),
        // which is above 0x800. A continuation byte in lead position, such as 0x80, matches no
        // case.
        if ((lead & 0xE0) == 0xC0) length = 2, min = 0x80, cp = lead & 0x1F;
        else if ((lead & 0xF0) == 0xE0) length = 3, min = 0x800, cp = lead & 0x0F;
        else if ((lead & 0xF8) == 0xF0) length = 4, min = 0x10000, cp = lead & 0x07;
        else return false;
        // Keeps the loop below from reading past the end when the text stops inside a sequence.
        if (text.size() - i < static_cast<size_t>(length)) return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // An overlong form fails the `min` test: C0 80 decodes to 0, below 0x80.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += static_cast<size_t>(length);
    }
    return true;
}
