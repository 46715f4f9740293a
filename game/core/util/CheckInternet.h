#pragma once
// A direct page check, apart from the reachability watcher. Both calls block their caller for up to
// the time-out, so they belong on a worker thread; the game itself asks the watcher instead.
#include <string>

struct CheckInternet {
    static constexpr float TimeoutSeconds = 3.f;

    // The first 80 characters of a 2xx reply, padded with zero characters; "" otherwise.
    static std::string GetHtmlFromUri(const std::string& resource);
    static bool IsConnected(const std::string& hostedURL);
};
