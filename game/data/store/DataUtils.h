#pragma once
// Plain preference access for the feature flags and timers kept outside the player stores (never
// recorded for sync), the data layer's error loggers, and the calls through which a store records
// its changes for the server push.
#include <string>
#include <string_view>

class DataManagerBase;

struct DataUtils {
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static void LogException(std::string_view error);
    // "<type name> : <error>"
    static void LogException(const DataManagerBase& source, std::string_view error);
    static void LogException(std::string_view sourceTypeName, std::string_view error);

    static void SetIntSync(const DataManagerBase& store, std::string_view key, int value);
    static void SetFloatSync(const DataManagerBase& store, std::string_view key, float value);
    static void SetStringSync(const DataManagerBase& store, std::string_view key, std::string_view value);
    static void DeleteIntSync(const DataManagerBase& store, std::string_view key);
    static void DeleteFloatSync(const DataManagerBase& store, std::string_view key);
    static void DeleteStringSync(const DataManagerBase& store, std::string_view key);

    // The double whose shortest text is the float's shortest round-trip text, so 0.1f is written
    // 0.1 rather than 0.10000000149011612, and 3.f as 3.0. Non-finite values have no JSON form.
    static bool FloatToJsonNumber(float value, double& out);
    // Well-formed UTF-8: no stray or overlong bytes, no surrogates, nothing past U+10FFFF.
    static bool IsValidUtf8(std::string_view text);
};
