#pragma once
// Files the build packs from JSON assets so a start reads them without parsing: a tagged header,
// the source files they were made from (name, size, change time) and plain little-endian fields.
// A reader that finds a field missing or the sources changed says so; the caller reads the JSON.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PackedSource {
    std::string name;  // under the folder the sources were read from
    std::uint64_t size = 0;
    std::int64_t changed = 0;  // last write time, in the file clock's ticks
    // Of the contents: a copy that kept the bytes but not the times (an install) still matches.
    std::uint64_t hash = 0;
};

// packed/ beside the program, where the build puts what it packs.
std::string PackedDataPath();
void SetPackedDataPath(const std::string& path);  // empty restores the default

// `name` under `folder` as it is now, its contents hashed when `withHash`; false when it cannot be read.
bool StatSource(const std::string& folder, const std::string& name, PackedSource& out, bool withHash = false);

class PackedWriter {
public:
    PackedWriter(std::string_view kind, const std::vector<PackedSource>& sources);
    void U8(std::uint8_t v) { bytes_.push_back(static_cast<char>(v)); }
    void U32(std::uint32_t v) { Raw(&v, sizeof v); }
    void I64(std::int64_t v) { Raw(&v, sizeof v); }
    void F32(float v) { Raw(&v, sizeof v); }
    void Str(std::string_view s);
    // Written beside the target and renamed over it.
    bool Save(const std::string& path) const;

private:
    void Raw(const void* p, std::size_t n) { bytes_.append(static_cast<const char*>(p), n); }
    std::string bytes_;
};

class PackedReader {
public:
    // Reads `path`; fresh() is false when it is missing, of another kind or version, or when its
    // sources under `folder` are not the ones it was made from. `why` says which, for the log.
    PackedReader(const std::string& path, std::string_view kind, const std::string& folder);
    // Fields of `bytes` (which must outlive the reader), without a header: a part of a packed file
    // kept to be read later.
    explicit PackedReader(std::string_view bytes) : data_(bytes.data()), size_(bytes.size()), fresh_(true) {}
    ~PackedReader();
    PackedReader(const PackedReader&) = delete;
    PackedReader& operator=(const PackedReader&) = delete;
    bool fresh() const { return fresh_; }
    const std::string& why() const { return why_; }
    // False once any read ran past the end; every later read returns zeros.
    bool ok() const { return ok_; }

    std::uint8_t U8() { return Fixed<std::uint8_t>(); }
    std::uint32_t U32() { return Fixed<std::uint32_t>(); }
    std::int64_t I64() { return Fixed<std::int64_t>(); }
    float F32() { return Fixed<float>(); }
    // Valid while the reader lives.
    std::string_view Str();
    std::size_t offset() const { return at_; }
    // The bytes between two offsets, as read so far.
    std::string_view Span(std::size_t from, std::size_t to) const { return std::string_view(data_ + from, to - from); }
    // Bytes not read yet.
    std::size_t left() const { return size_ - at_; }
    // A count of items each at least `minBytes` long, refused when the rest of the file is shorter.
    std::uint32_t Count(std::size_t minBytes = 1);

private:
    // Inline: a catalogue is tens of thousands of these.
    template <class T> T Fixed() {
        T v{};
        if (ok_ && size_ - at_ >= sizeof v) {
            std::memcpy(&v, data_ + at_, sizeof v);
            at_ += sizeof v;
        } else {
            ok_ = false;
        }
        return v;
    }
    const char* data_ = nullptr;
    std::size_t size_ = 0;
    void* mapped_ = nullptr;  // the file's pages, shared with the page cache; else copied to bytes_
    std::string bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
    bool fresh_ = false;
    std::string why_;
};

}  // namespace engine
