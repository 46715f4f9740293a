#pragma once
// Stand-in for the system picture gallery. The desktop has none to index, so each request to list
// a saved picture is recorded and nothing else happens.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Gallery {
    static void RefreshGallery(std::string_view path);
    // Oldest first; an engine reset forgets them.
    static const std::vector<std::string>& Refreshed();
    static void Clear();
};

}  // namespace engine
