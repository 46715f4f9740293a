#include <utility>

#include "core/ui/PopupRegistry.h"

namespace {

// The popups that only open their template.
constexpr std::pair<const char*, const char*> StandardPopups[] = {
    {"PopupCustomerAds", "Prefabs/CustomerAds"},
    {"PopupNojob", "Prefabs/PopupNojob"},
    {"DontGiveUp", "Prefabs/DontGiveUp"},
    {"Goal", "Prefabs/Goal"},
};

const bool registered = [] {
    for (auto [name, path] : StandardPopups) PopupRegistry::Register(name, path);
    return true;
}();

}  // namespace
