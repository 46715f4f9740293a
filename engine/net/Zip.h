#pragma once
// A zip archive opened for reading (downloads, content bundles): list its entries, read one into
// memory, or extract it into a folder without ever writing outside that folder.
#include <cstdint>
#include <filesystem>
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

// What one archive may unpack, so a small forged archive cannot fill the disk or the memory.
struct ZipLimits {
    std::uint64_t entryBytes = 64ull << 20;   // one entry
    std::uint64_t totalBytes = 256ull << 20;  // every read and extraction of this archive together
};

class Zip {
public:
    using Limits = ZipLimits;

    // Null, with one log line naming the source, when the bytes are missing or are not a readable zip.
    static std::unique_ptr<Zip> OpenFile(const std::string& path, Limits limits = {});
    static std::unique_ptr<Zip> OpenMemory(std::string bytes, std::string origin, Limits limits = {});
    ~Zip();
    Zip(const Zip&) = delete;
    Zip& operator=(const Zip&) = delete;

    const std::string& origin() const { return origin_; }
    const std::vector<ZipEntry>& Entries() const { return entries_; }
    bool Contains(std::string_view name) const;
    // False, with a log line, for a missing entry, one whose data is damaged, or one past the limits.
    bool Read(std::string_view name, std::string& out) const;
    // Checks every entry first: one that is absolute, climbs out with "..", or is a symlink, or sizes
    // past the limits, refuse the whole archive with a log line and nothing is written. The archive is
    // unpacked into a staging folder beside `folder` and moved in only once all of it unpacked, so a
    // refused or damaged archive leaves what was there before untouched. Later files overwrite earlier ones.
    bool ExtractTo(const std::string& folder) const;
    // Bytes unpacked so far, counted against Limits::totalBytes.
    std::uint64_t unpackedBytes() const { return unpacked_; }

    struct Handle;  // the libzip archive, kept out of this header

private:
    Zip(std::string bytes, std::string origin, Limits limits);
    bool Unpack(const std::vector<std::filesystem::path>& targets, const std::filesystem::path& into) const;
    bool MoveInto(const std::vector<std::filesystem::path>& targets, const std::filesystem::path& from,
                  const std::filesystem::path& root, const std::string& folder) const;
    std::string bytes_;
    Limits limits_;
    mutable std::uint64_t unpacked_ = 0;
    std::string origin_;
    std::unique_ptr<Handle> handle_;
    std::vector<ZipEntry> entries_;
};

}  // namespace engine
