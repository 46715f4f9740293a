#include <utility>

#include "core/ui/PopupRegistry.h"

namespace {

// The popups that only open their template.
constexpr std::pair<const char*, const char*> StandardPopups[] = {
    {"UpdateAvailable", "Prefabs/UpdateAvailable"},
    {"DownloadBundle", "Prefabs/DownloadBundle"},
    {"DownloadBundleRest", "Prefabs/DownloadBundleRest"},
    {"WhatNew", "Prefabs/WhatNew"},
    {"PolycyControl", "Prefabs/Boot/PolycyControl"},
    {"NoticeErrorChooseData", "Prefabs/NoticeErrorChooseData"},
};

const bool registered = [] {
    for (auto [name, path] : StandardPopups) PopupRegistry::Register(name, path);
    return true;
}();

// The notices of a missing connection go over the whole scene, download screens included.
const bool registeredOverScene =
    PopupRegistry::Register("UINoInternetDownload", "Prefab/UINoInternetDownload", PopupLayer::SceneCanvas) &&
    PopupRegistry::Register("UINoInternetWarning", "Prefabs/UI/UINoInternetWarning", PopupLayer::SceneCanvas);

}  // namespace
