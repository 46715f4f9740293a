#pragma once
// Settings of the global game state that live in the preference store under a fixed key rather than
// in memory: each read asks the store (the default when the key is missing), each write stores at once.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PrefIntSetting {
public:
    constexpr PrefIntSetting(std::string_view key, int defaultValue) : key_(key), default_(defaultValue) {}
    PrefIntSetting(const PrefIntSetting&) = delete;
    PrefIntSetting& operator=(const PrefIntSetting&) = delete;

    int get() const;
    void set(int value) const;
    operator int() const { return get(); }
    const PrefIntSetting& operator=(int value) const { set(value); return *this; }

    std::string_view key() const { return key_; }
    int defaultValue() const { return default_; }

private:
    std::string_view key_;
    int default_;
};

// Kept as the integer 1 or 0; any other stored number reads as false.
class PrefBoolSetting {
public:
    constexpr PrefBoolSetting(std::string_view key, bool defaultValue) : key_(key), default_(defaultValue) {}
    PrefBoolSetting(const PrefBoolSetting&) = delete;
    PrefBoolSetting& operator=(const PrefBoolSetting&) = delete;

    bool get() const;
    void set(bool value) const;
    operator bool() const { return get(); }
    const PrefBoolSetting& operator=(bool value) const { set(value); return *this; }

    std::string_view key() const { return key_; }
    bool defaultValue() const { return default_; }

private:
    std::string_view key_;
    bool default_;
};

class PrefTextSetting {
public:
    constexpr PrefTextSetting(std::string_view key, std::string_view defaultValue) : key_(key), default_(defaultValue) {}
    PrefTextSetting(const PrefTextSetting&) = delete;
    PrefTextSetting& operator=(const PrefTextSetting&) = delete;

    std::string get() const;
    void set(std::string_view value) const;
    operator std::string() const { return get(); }
    const PrefTextSetting& operator=(std::string_view value) const { set(value); return *this; }

    std::string_view key() const { return key_; }
    std::string_view defaultValue() const { return default_; }

private:
    std::string_view key_;
    std::string_view default_;
};

// A list of integers kept as a JSON array text. A missing, empty or unreadable entry is no list,
// which callers treat as empty.
class PrefIntListSetting {
public:
    constexpr explicit PrefIntListSetting(std::string_view key) : key_(key) {}
    PrefIntListSetting(const PrefIntListSetting&) = delete;
    PrefIntListSetting& operator=(const PrefIntListSetting&) = delete;

    std::optional<std::vector<int>> get() const;
    void set(const std::vector<int>& value) const;
    const PrefIntListSetting& operator=(const std::vector<int>& value) const { set(value); return *this; }

    std::string_view key() const { return key_; }

private:
    std::string_view key_;
};

// Whether the screen has a notch: its safe area is narrower or lower than the screen. Computed on each
// read; writing changes nothing.
class NotchedScreenSetting {
public:
    constexpr NotchedScreenSetting() = default;
    NotchedScreenSetting(const NotchedScreenSetting&) = delete;
    NotchedScreenSetting& operator=(const NotchedScreenSetting&) = delete;

    bool get() const;
    void set(bool) const {}
    operator bool() const { return get(); }
    const NotchedScreenSetting& operator=(bool) const { return *this; }
};
