#pragma once
// The push-notification service wrapper; there is no push service on the desktop.
// Stand-in: only the tags put on the player, which it keeps in memory.
#include <string>
#include <utility>
#include <vector>

struct OnesignalManager {
    static void SendTag(const std::string& key, const std::string& value);
    // Every tag sent, oldest first; an engine reset forgets them.
    static const std::vector<std::pair<std::string, std::string>>& sentTags();
};
