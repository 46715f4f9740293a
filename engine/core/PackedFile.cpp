#include "engine/core/PackedFile.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/stat.h>

#include "engine/platform/Files.h"

namespace engine {
namespace {
constexpr std::string_view Magic = "GMPK";
// Raised whenever any packed layout changes, so an old file reads as stale.
constexpr std::uint32_t Version = 1;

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

bool StatSource(const std::string& folder, const std::string& name, PackedSource& out) {
    // One stat for both size and time: a start asks this of every source of every packed file.
    struct stat info {};
    if (::stat(Files::Join(folder, name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    const std::int64_t changed = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    out = {name, static_cast<std::uint64_t>(info.st_size), changed};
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

PackedReader::PackedReader(const std::string& path, std::string_view kind, const std::string& folder) {
    // In one read: a byte-wise stream copy was most of the cost of a start's first look at it.
    if (!Files::ReadText(path, bytes_)) {
        ok_ = false;
        why_ = "missing";
        return;
    }
    if (bytes_.compare(0, Magic.size(), Magic) != 0) {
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
    const std::uint32_t count = Count(16);
    for (std::uint32_t i = 0; i < count && ok_; ++i) {
        PackedSource recorded;
        recorded.name = std::string(Str());
        recorded.size = static_cast<std::uint64_t>(I64());
        recorded.changed = I64();
        PackedSource now;
        if (ok_ && (!StatSource(folder, recorded.name, now) || !(now == recorded))) {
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

bool PackedReader::Take(void* out, std::size_t n) {
    if (!ok_ || bytes_.size() - at_ < n) {
        ok_ = false;
        std::memset(out, 0, n);
        return false;
    }
    std::memcpy(out, bytes_.data() + at_, n);
    at_ += n;
    return true;
}

std::uint8_t PackedReader::U8() {
    std::uint8_t v;
    Take(&v, sizeof v);
    return v;
}
std::uint32_t PackedReader::U32() {
    std::uint32_t v;
    Take(&v, sizeof v);
    return v;
}
std::int64_t PackedReader::I64() {
    std::int64_t v;
    Take(&v, sizeof v);
    return v;
}
float PackedReader::F32() {
    float v;
    Take(&v, sizeof v);
    return v;
}

std::string_view PackedReader::Str() {
    const std::uint32_t n = U32();
    if (!ok_ || bytes_.size() - at_ < n) {
        ok_ = false;
        return {};
    }
    std::string_view s(bytes_.data() + at_, n);
    at_ += n;
    return s;
}

std::uint32_t PackedReader::Count(std::size_t minBytes) {
    const std::uint32_t n = U32();
    if (!ok_ || (bytes_.size() - at_) / (minBytes ? minBytes : 1) < n) {
        ok_ = false;
        return 0;
    }
    return n;
}

}  // namespace engine
