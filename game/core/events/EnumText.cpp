/*
 * Linear scans over a name table, in either direction; the first match wins, and a failed
 * FindEnumValue leaves the caller's value untouched.
 */
#include "core/events/EnumText.h"

std::string_view FindEnumName(std::span<const EnumNameEntry> table, int value) {
    for (const EnumNameEntry& entry : table)
        if (entry.value == value) return entry.name;
    return {};
}

bool FindEnumValue(std::span<const EnumNameEntry> table, std::string_view name, int& value) {
    for (const EnumNameEntry& entry : table)
        if (entry.name == name) {
            value = entry.value;
            return true;
        }
    return false;
}
