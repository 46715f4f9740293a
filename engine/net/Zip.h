#pragma once
// A zip archive opened for reading (downloads, content bundles): list its entries, read one into
// memory, or extract it into a folder without ever writing outside that folder.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ZipEntry {
    std::string name;  // as stored, "/"-separated
    std::uint64_t size = 0;
    bool isDirectory = false;
    bool isSymlink = false;
};

class Zip {
public:
    // Null, with one log line naming the source, when the bytes are missing or are not a readable zip.
    static std::unique_ptr<Zip> OpenFile(const std::string& path);
    static std::unique_ptr<Zip> OpenMemory(std::string bytes, std::string origin);
    ~Zip();
    Zip(const Zip&) = delete;
    Zip& operator=(const Zip&) = delete;

    const std::string& origin() const { return origin_; }
    const std::vector<ZipEntry>& Entries() const { return entries_; }
    bool Contains(std::string_view name) const;
    // False, with a log line, for a missing entry or one whose data is damaged.
    bool Read(std::string_view name, std::string& out) const;
    // Checks every entry first: one that is absolute, climbs out with "..", or is a symlink refuses the
    // whole archive with a log line and nothing is written. Later files overwrite earlier ones.
    bool ExtractTo(const std::string& folder) const;

    struct Handle;  // the libzip archive, kept out of this header

private:
    Zip(std::string bytes, std::string origin);
    std::string bytes_;
    std::string origin_;
    std::unique_ptr<Handle> handle_;
    std::vector<ZipEntry> entries_;
};

}  // namespace engine
