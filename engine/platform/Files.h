#pragma once
// Small file helpers over std::filesystem: every failure is reported as false, nothing throws.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Files {
    static bool ReadText(const std::string& path, std::string& out);
    // Writes beside the target and renames over it, so a reader sees the old text or the new, never half.
    static bool WriteTextAtomic(const std::string& path, std::string_view text);
    static bool Exists(const std::string& path);
    static bool IsDirectory(const std::string& path);
    // True when the folder exists afterwards, whether or not it was created now.
    static bool CreateDirectories(const std::string& path);
    // Whether a file can be made in `folder` now (tried, not guessed from the mode bits, which say
    // nothing of a read-only mount or of what the super-user may do).
    static bool CanWriteIn(const std::string& folder);
    // True when nothing is left at `path` afterwards.
    static bool Remove(const std::string& path);
    static bool RemoveAll(const std::string& path);
    static bool Rename(const std::string& from, const std::string& to);
    // The names of the regular files (links followed) directly in `folder` that end in `suffix`,
    // sorted; empty when the folder cannot be read.
    static std::vector<std::string> ListFiles(const std::string& folder, std::string_view suffix);
    // `b` is always taken under `a`, even with a leading slash, so a stored name cannot escape its folder root.
    static std::string Join(std::string_view a, std::string_view b);
};

}  // namespace engine
