#pragma once
// The application's "open this address" (store page, privacy page, a more-games entry). The
// program never hands an address to the system: it is recorded and written to the log, so a
// player of the desktop build can read it and tests can check it.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct UrlOpener {
    static void OpenURL(std::string_view url);
    // Oldest first; an engine reset forgets them.
    static const std::vector<std::string>& Opened();
    static void Clear();
};

}  // namespace engine
