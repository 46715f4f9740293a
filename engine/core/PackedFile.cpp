#include "engine/core/PackedFile.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/platform/Files.h"

namespace engine {
namespace {
constexpr std::string_view Magic = "GMPK";
// Raised whenever any packed layout changes, so an old file reads as stale.
constexpr std::uint32_t Version = 2;

std::string& PackedPathOverride() {
    static std::string path;
    return path;
}
}  // namespace

std::string PackedDataPath() {
    if (!PackedPathOverride().empty()) return PackedPathOverride();
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string("packed") : (exe.parent_path() / "packed").string();
}

void SetPackedDataPath(const std::string& path) { PackedPathOverride() = path; }

namespace {
// FNV-1a, 64 bits: only ever compared with what the same build recorded.
std::uint64_t HashBytes(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}
}  // namespace

bool StatSource(const std::string& folder, const std::string& name, PackedSource& out, bool withHash) {
    // One stat for both size and time: a start asks this of every source of every packed file.
    const std::string path = Files::Join(folder, name);
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    const std::int64_t changed = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    out = {name, static_cast<std::uint64_t>(info.st_size), changed, 0};
    if (withHash) {
        std::string bytes;
        if (!Files::ReadText(path, bytes)) return false;
        out.size = bytes.size();
        out.hash = HashBytes(bytes);
    }
    return true;
}

PackedWriter::PackedWriter(std::string_view kind, const std::vector<PackedSource>& sources) {
    bytes_.append(Magic);
    U32(Version);
    Str(kind);
    U32(static_cast<std::uint32_t>(sources.size()));
    for (const PackedSource& s : sources) {
        Str(s.name);
        I64(static_cast<std::int64_t>(s.size));
        I64(s.changed);
        I64(static_cast<std::int64_t>(s.hash));
    }
}

void PackedWriter::Str(std::string_view s) {
    U32(static_cast<std::uint32_t>(s.size()));
    bytes_.append(s);
}

bool PackedWriter::Save(const std::string& path) const {
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty() && !Files::CreateDirectories(parent.string())) return false;
    return Files::WriteTextAtomic(path, bytes_);
}

namespace {
// The whole file mapped read-only, or null (empty, not a regular file, no mapping to be had).
// The packed files are replaced by rename, never rewritten in place, so a mapping stays whole.
void* MapFile(const std::string& path, std::size_t& size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat info {};
    void* map = nullptr;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        size = static_cast<std::size_t>(info.st_size);
        map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (map == MAP_FAILED) map = nullptr;
    }
    ::close(fd);
    return map;
}
}  // namespace

PackedReader::PackedReader(const std::string& path, std::string_view kind, const std::string& folder) {
    // Mapped rather than read: copying it to the heap cost a start more than reading it.
    mapped_ = MapFile(path, size_);
    if (mapped_) {
        data_ = static_cast<const char*>(mapped_);
    } else if (Files::ReadText(path, bytes_)) {
        data_ = bytes_.data();
        size_ = bytes_.size();
    } else {
        ok_ = false;
        why_ = "missing";
        return;
    }
    if (std::string_view(data_, size_).substr(0, Magic.size()) != Magic) {
        ok_ = false;
        why_ = "not a packed file";
        return;
    }
    at_ = Magic.size();
    if (U32() != Version || Str() != kind || !ok_) {
        ok_ = false;
        why_ = "of another kind or version";
        return;
    }
    const std::uint32_t count = Count(28);
    for (std::uint32_t i = 0; i < count && ok_; ++i) {
        PackedSource recorded;
        recorded.name = std::string(Str());
        recorded.size = static_cast<std::uint64_t>(I64());
        recorded.changed = I64();
        recorded.hash = static_cast<std::uint64_t>(I64());
        if (!ok_) break;
        PackedSource now;
        bool same = StatSource(folder, recorded.name, now) && now.size == recorded.size;
        // Another time alone is not a change when the bytes are the ones packed: only then are
        // they read and hashed.
        if (same && now.changed != recorded.changed)
            same = StatSource(folder, recorded.name, now, true) && now.size == recorded.size && now.hash == recorded.hash;
        if (!same) {
            why_ = "older than " + recorded.name;
            return;
        }
    }
    if (!ok_) {
        why_ = "cut short";
        return;
    }
    fresh_ = true;
}

PackedReader::~PackedReader() {
    if (mapped_) ::munmap(mapped_, size_);
}

std::string_view PackedReader::Str() {
    const std::uint32_t n = U32();
    if (!ok_ || size_ - at_ < n) {
        ok_ = false;
        return {};
    }
    std::string_view s(data_ + at_, n);
    at_ += n;
    return s;
}

std::uint32_t PackedReader::Count(std::size_t minBytes) {
    const std::uint32_t n = U32();
    if (!ok_ || (size_ - at_) / (minBytes ? minBytes : 1) < n) {
        ok_ = false;
        return 0;
    }
    return n;
}

}  // namespace engine
