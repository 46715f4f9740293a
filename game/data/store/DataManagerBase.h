#pragma once
// One player store: a key prefix and three maps (integers, decimals, texts), each kept as one compact
// JSON object in the preference entry prefix + "_i", "_f" or "_s". Every change is written through
// at once and recorded for the server push; an unreadable entry reads as an empty map.
#include <map>
#include <optional>
#include <string>
#include <string_view>

class DataManagerBase {
public:
    using IntMap = std::map<std::string, int, std::less<>>;
    using FloatMap = std::map<std::string, float, std::less<>>;
    using StringMap = std::map<std::string, std::string, std::less<>>;

    DataManagerBase() = default;
    // Only the base SetPrefix runs here: C++ does not dispatch to a derived override during
    // construction, so stores that override SetPrefix are given their prefix after creation.
    explicit DataManagerBase(std::string_view prefix);
    virtual ~DataManagerBase() = default;
    DataManagerBase(const DataManagerBase&) = delete;
    DataManagerBase& operator=(const DataManagerBase&) = delete;

    // Reading with a default stores the default when the key is missing (written and recorded).
    virtual int GetInt(std::string_view key, int defaultValue);
    virtual int GetInt(std::string_view key);
    virtual void SetInt(std::string_view key, int value);
    virtual bool HasKey(std::string_view key);
    virtual float GetFloat(std::string_view key, float defaultValue);
    virtual float GetFloat(std::string_view key);
    // A decimal that is not finite, or a text or key that is not UTF-8, is refused with a log line.
    virtual void SetFloat(std::string_view key, float value);
    virtual std::string GetString(std::string_view key, std::string_view defaultValue);
    virtual std::string GetString(std::string_view key);
    virtual void SetString(std::string_view key, std::string_view value);
    // Removes the key from every map holding it; each removal is recorded in its own category.
    virtual void Delete(std::string_view key);
    virtual void SetPrefix(std::string_view prefix);

    // Whether an entry text reads whole as a map of that kind (every member a whole number in int range,
    // a finite decimal in float range, a text); `error` says why not.
    static bool IsIntEntry(std::string_view text, std::string& error);
    static bool IsFloatEntry(std::string_view text, std::string& error);
    static bool IsStringEntry(std::string_view text, std::string& error);

    // An empty text means "read the entry".
    virtual IntMap LoadIntValues(std::string_view text = {});
    virtual FloatMap LoadFloatValues(std::string_view text = {});
    virtual StringMap LoadStringValues(std::string_view text = {});
    virtual std::string GetPrefix() const { return m_StorageKeyPrefix; }
    // Empties the entry (it stays, holding "") and drops the map; nothing is recorded for sync.
    virtual void ClearIntValues();
    virtual void ClearFloatValues();
    virtual void ClearStringValues();
    // The map in the entry format; the empty text when it cannot be written.
    virtual std::string IntValuesToJson();
    virtual std::string FloatValuesToJson();
    virtual std::string StringValuesToJson();
    virtual std::string GetIntStorageKey() const { return IntStorageKey(); }
    virtual std::string GetStringStorageKey() const { return StringStorageKey(); }
    virtual std::string GetFloatStorageKey() const { return FloatStorageKey(); }
    // Replaces the three maps in memory; the entries keep their texts until the next write.
    virtual void LoadAllDatas(std::string_view intText = {}, std::string_view floatText = {},
                              std::string_view stringText = {});
    virtual void DeleteAll();

    // The integer map in memory; null until it has been loaded.
    const IntMap* GetIntDicts() const { return intValues ? &*intValues : nullptr; }

    // Typed stores return a fixed prefix here; the base returns the one given to SetPrefix.
    virtual std::string StorageKeyPrefix() const { return m_StorageKeyPrefix; }
    virtual std::string IntStorageKey() const { return StorageKeyPrefix() + "_i"; }
    virtual std::string FloatStorageKey() const { return StorageKeyPrefix() + "_f"; }
    virtual std::string StringStorageKey() const { return StorageKeyPrefix() + "_s"; }
    virtual std::string StorageKey() const { return {}; }

protected:
    // True, with a log line, when the key cannot be written as JSON.
    bool RefusedKey(std::string_view storageKey, std::string_view key);
    virtual void SaveIntValues();
    virtual void SaveFloatValues();
    virtual void SaveStringValues();

    IntMap& Ints();
    FloatMap& Floats();
    StringMap& Strings();

    std::string m_StorageKeyPrefix;
    std::optional<IntMap> intValues;
    std::optional<FloatMap> floatValues;
    std::optional<StringMap> stringValues;
};
