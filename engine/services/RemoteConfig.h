#pragma once
// Stand-in for the remote-configuration service: its values come from remote_config.json in the
// persistent-data folder when that file holds a JSON object, else every key reads as the caller's
// default. Tests can make the service slow to start, slow to answer, failing or silent.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

struct RemoteConfig {
    // Starts the service; IsInitialized turns true after the start-up delay.
    static void Initialize();
    static bool IsInitialized();
    // Asks for fresh values; `done(ok)` runs once on the main thread after the answer delay, unless
    // the service is set to stay silent. The file is read at that moment.
    static void FetchAndActivate(std::function<void(bool ok)> done);
    // Texts stay texts; numbers and booleans read as their JSON text. The default when the key is absent
    // or nothing was fetched.
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool HasValue(std::string_view key);
    static std::string FilePath();  // persistentDataPath()/remote_config.json
    // The members of the file at `path` (a JSON object), or an empty object when it is missing or does
    // not read; a file that does not read is logged once however many services read it. Any thread.
    static nlohmann::json ReadFile(const std::string& path);

    // ---- the service's behaviour, for tests; an engine reset restores all of it ----
    static void SetStartDelay(double realSeconds);   // 0 by default
    static void SetAnswerDelay(double realSeconds);  // 0 by default: the next frame
    static void SetFailing(bool failing);            // answers ok = false with no values
    static void SetSilent(bool silent);              // never answers
    static int fetches();                            // FetchAndActivate calls so far
};

}  // namespace engine
