#pragma once
// Keeps small secrets (access tokens) encrypted at rest in the persistent-data folder: one sealed
// file and a per-install random key file, both readable by the owner only. A file that fails its
// integrity check reads as holding nothing. Secrets are never written to the log.
#include <string>
#include <string_view>

namespace engine {

struct CredentialStore {
    // The secret kept under `name`, or the empty text when there is none or the file is unusable.
    static std::string Get(std::string_view name);
    // False (with one log line) when the sealed file could not be written; the old one stays.
    static bool Set(std::string_view name, std::string_view secret);
    static void Delete(std::string_view name);

    static std::string FilePath();  // persistentDataPath()/credentials.bin
    static std::string KeyPath();   // persistentDataPath()/credentials.key
};

}  // namespace engine
