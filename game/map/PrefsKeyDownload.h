/*
 * Gathers the string constants under which bundle versions are kept in the preferences.
 */
#pragma once
// Preference keys that record which version of each content bundle is installed or expected.
#include <string_view>

struct PrefsKeyDownload {
    // These strings are the stored names themselves: changing one leaves the value saved under the
    // old name unread. The endings differ between entries, so a key cannot be built from the
    // restaurant number.
    static constexpr std::string_view QD_BundleRes2 = "QD_BundleRes2_123";
    static constexpr std::string_view QD_BundleRes3 = "QD_BundleRes3_123";
    static constexpr std::string_view QD_BundleRes4 = "QD_BundleRes4_123";
    static constexpr std::string_view QD_BundleRes5 = "QD_BundleRes5_133";
    static constexpr std::string_view QD_BundleRes6 = "QD_BundleRes6_140N";
    static constexpr std::string_view QD_BundleRes7 = "QD_BundleRes7_142";
    static constexpr std::string_view QD_BundleRes8 = "QD_BundleRes8_140";
    static constexpr std::string_view QD_BundleRes9 = "QD_BundleRes9_123";
    static constexpr std::string_view BundleMap2 = "GM_BundleMap2";
    static constexpr std::string_view BundleMap3 = "GM_BundleMap3";
    static constexpr std::string_view BundleDecorate2 = "BundleDecorate20";
    static constexpr std::string_view BundleDecorate3 = "BundleDecorate3";
    static constexpr std::string_view BundleDecorate4 = "BundleDecorate4";
    static constexpr std::string_view BundleDecorate5 = "BundleDecorate5";
    // A prefix: ResMapBuilding appends the restaurant number, so restaurant 5 reads
    // versionDownRes5.
    static constexpr std::string_view versionDownRes = "versionDownRes";
    static constexpr std::string_view versionDownMap = "versionDownMap";
};
