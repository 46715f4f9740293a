#pragma once
// Value-name tables for the game's integer enumerations. Their names leave the program as text
// (analytics fields, store keys, event names in templates), so every conversion goes through one
// table built from the same list that declares the enumeration.
#include <span>
#include <string_view>

struct EnumNameEntry {
    int value;
    std::string_view name;
};

// Unlisted numbers give an empty name; a name is matched exactly, letter case included.
std::string_view FindEnumName(std::span<const EnumNameEntry> table, int value);
bool FindEnumValue(std::span<const EnumNameEntry> table, std::string_view name, int& value);

#define GRILLMOOR_ENUM_VALUE(name, number) name = number,
#define GRILLMOOR_ENUM_ENTRY(name, number) EnumNameEntry{number, #name},

// Declares EnumNames(E), EnumName(E) and EnumParse(text, E&) for an enumeration E.
#define GRILLMOOR_ENUM_TEXT_DECL(E)                      \
    std::span<const EnumNameEntry> EnumNames(E);         \
    std::string_view EnumName(E value);                  \
    bool EnumParse(std::string_view name, E& out);

#define GRILLMOOR_ENUM_TEXT_DEF(E, LIST)                                             \
    std::span<const EnumNameEntry> EnumNames(E) {                                    \
        static constexpr EnumNameEntry table[] = {LIST(GRILLMOOR_ENUM_ENTRY)};       \
        return table;                                                                \
    }                                                                                \
    std::string_view EnumName(E value) {                                             \
        return FindEnumName(EnumNames(E{}), static_cast<int>(value));                \
    }                                                                                \
    bool EnumParse(std::string_view name, E& out) {                                  \
        int value = 0;                                                               \
        if (!FindEnumValue(EnumNames(E{}), name, value)) return false;               \
        out = static_cast<E>(value);                                                 \
        return true;                                                                 \
    }
