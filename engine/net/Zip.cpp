/*
 * Reads zip archives through libzip from a copy held whole in memory. Opening checks the archive
 * and lists its entries once, in libzip's own index order, and the later steps rely on that order.
 * A read unpacks one entry into a string and adds its bytes to a running count that limits the
 * archive as a whole. Extraction goes through three stages: check the names and sizes of the
 * entries, unpack them through the same read into a staging folder, then move the files into
 * place. A stage starts once the one before it has succeeded.
 */
#include "engine/net/Zip.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <zip.h>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"

namespace engine {

struct Zip::Handle {
    zip_t* archive = nullptr;
};

namespace {

// Copies the text before zip_error_fini releases it. The error is finished afterwards, so call
// this once for each.
std::string ErrorText(zip_error_t& error) {
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// The entry's path below the folder, or false when it would land outside it.
bool StaysInside(const std::string& name, std::filesystem::path& relative) {
    if (name.empty() || name.front() == '/') return false;
    // Judged on the text alone, without touching the disk. Normalizing folds inner steps, so
    // "a/../b" becomes "b" and passes, while "a/../../b" becomes "../b" and is refused. What
    // cannot be folded ends up in front, which is why looking at the first part is enough.
    relative = std::filesystem::path(name).lexically_normal();
    if (relative.is_absolute() || relative.has_root_name()) return false;
    auto first = relative.begin();
    return first == relative.end() || *first != "..";
}

// Resolves the links in whatever part of the path exists, then compares part by part:
// "/data/mods-old" is not under "/data/mods", though a plain text prefix would say so. The root
// must already be canonical, and it counts as under itself.
bool Under(const std::filesystem::path& root, const std::filesystem::path& path) {
    std::error_code ec;
    const auto real = std::filesystem::weakly_canonical(path, ec);
    if (ec) return false;
    auto r = root.begin();
    auto p = real.begin();
    for (; r != root.end(); ++r, ++p)
        if (p == real.end() || *p != *r) return false;
    return true;
}

}  // namespace

Zip::Zip(std::string bytes, std::string origin, Limits limits)
    : bytes_(std::move(bytes)), limits_(limits), origin_(std::move(origin)), handle_(std::make_unique<Handle>()) {}

Zip::~Zip() {
    // zip_discard closes without writing anything. The archive reads from bytes_, which is still
    // alive here because members go after the destructor's body.
    if (handle_ && handle_->archive) zip_discard(handle_->archive);
}

std::unique_ptr<Zip> Zip::OpenFile(const std::string& path, Limits limits) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("Zip " + path + ": the file cannot be read");
        return nullptr;
    }
    // Read straight into one buffer of the file's size: a stream copy would hold the archive twice.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        Log::Error("Zip " + path + ": the file cannot be read");
        return nullptr;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    // A file that shrank since its size was taken reads short and is refused. An empty one passes
    // here and is refused by OpenMemory.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(size))) {
        Log::Error("Zip " + path + ": the file cannot be read");
        return nullptr;
    }
    return OpenMemory(std::move(bytes), path, limits);
}

std::unique_ptr<Zip> Zip::OpenMemory(std::string bytes, std::string origin, Limits limits) {
    if (bytes.empty()) {
        Log::Error("Zip " + origin + ": empty, not a zip archive");
        return nullptr;
    }
    // The bytes move into the object before libzip sees them, since the source points into bytes_
    // rather than copying it; bytes_ must not change while the archive is open.
    std::unique_ptr<Zip> zip(new Zip(std::move(bytes), std::move(origin), limits));
    zip_error_t error;
    zip_error_init(&error);
    // The 0 tells libzip not to free the buffer, which stays the string's.
    zip_source_t* source = zip_source_buffer_create(zip->bytes_.data(), zip->bytes_.size(), 0, &error);
    if (!source) {
        Log::Error("Zip " + zip->origin_ + ": cannot be opened (" + ErrorText(error) + ")");
        return nullptr;
    }
    zip->handle_->archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip->handle_->archive) {
        // zip_open_from_source takes over the source when it succeeds; after a failure it is still
        // ours to free.
        zip_source_free(source);
        Log::Error("Zip " + zip->origin_ + ": not a readable zip archive (" + ErrorText(error) + ")");
        return nullptr;
    }
    zip_error_fini(&error);

    zip_t* archive = zip->handle_->archive;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    // Entry i must land at entries_[i], as Read uses libzip's index there. Skipping an unreadable
    // entry would shift the rest, so the archive is refused instead.
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            Log::Error("Zip " + zip->origin_ + ": entry " + std::to_string(i) + " is unreadable; archive refused");
            return nullptr;
        }
        ZipEntry entry;
        entry.name = st.name;
        // An unknown size counts as 0, so Read rejects such an entry at its first byte of data.
        entry.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        entry.isDirectory = !entry.name.empty() && entry.name.back() == '/';
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // For entries made on Unix the upper 16 bits hold the file mode: 0xA1FF0000 shifted by 16
        // is octal 120777, whose type bits are S_IFLNK. On other systems those bits mean something
        // else, so the flag stays false.
        if (zip_file_get_external_attributes(archive, static_cast<zip_uint64_t>(i), 0, &system, &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX)
            entry.isSymlink = ((attributes >> 16) & S_IFMT) == S_IFLNK;
        zip->entries_.push_back(std::move(entry));
    }
    return zip;
}

bool Zip::Contains(std::string_view name) const {
    for (const ZipEntry& e : entries_)
        if (e.name == name) return true;
    return false;
}

bool Zip::Read(std::string_view name, std::string& out) const {
    // Cleared first, so a failed read leaves the string empty.
    out.clear();
    const std::string key(name);
    const zip_int64_t index = zip_name_locate(handle_->archive, key.c_str(), 0);
    if (index < 0) {
        Log::Error("Zip " + origin_ + ": no entry '" + key + "'");
        return false;
    }
    const ZipEntry& entry = entries_[static_cast<size_t>(index)];
    if (entry.size > limits_.entryBytes) {
        Log::Error("Zip " + origin_ + ": entry '" + key + "' is too large to read (" + std::to_string(entry.size) +
                   " bytes, at most " + std::to_string(limits_.entryBytes) + ")");
        return false;
    }
    // Compares with the room left: with 256 MiB allowed and 250 used, an entry of 10 is refused. A
    // damaged entry can push unpacked_ past the limit, and without the min the unsigned
    // subtraction would wrap to a huge allowance.
    if (entry.size > limits_.totalBytes - std::min(unpacked_, limits_.totalBytes)) {
        Log::Error("Zip " + origin_ + ": entry '" + key + "' would take the archive past " +
                   std::to_string(limits_.totalBytes) + " unpacked bytes; not read");
        return false;
    }
    zip_file_t* file = zip_fopen_index(handle_->archive, static_cast<zip_uint64_t>(index), 0);
    if (!file) {
        Log::Error("Zip " + origin_ + ": entry '" + key + "' cannot be opened (" + zip_strerror(handle_->archive) + ")");
        return false;
    }
    char buffer[64 * 1024];
    bool ok = true;
    // Checked after each block, so a forged entry overruns its stated size by less than one
    // buffer. Reading on until 0 also lets libzip compare the checksum at the end of the data.
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
        if (n < 0) { ok = false; break; }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
        // The directory's size is what was allowed; data running past it is forged or damaged.
        if (out.size() > entry.size) { ok = false; break; }
    }
    // Damaged reads count too, so trying one again and again still uses up the limit.
    unpacked_ += out.size();
    // Taken before zip_fclose, which frees the file and its error.
    std::string why = ok ? "" : zip_file_strerror(file);
    zip_fclose(file);
    if (ok && out.size() != entry.size) {
        ok = false;
        why = "its length does not match the directory";
    }
    if (!ok) {
        Log::Error("Zip " + origin_ + ": entry '" + key + "' is damaged (" + why + ")");
        out.clear();
    }
    return ok;
}

bool Zip::ExtractTo(const std::string& folder) const {
    // Runs parallel to entries_: the loop adds one path for each entry or gives up, and Unpack and
    // MoveInto pair the two by index.
    std::vector<std::filesystem::path> targets;
    std::uint64_t total = 0;
    for (const ZipEntry& e : entries_) {
        std::filesystem::path relative;
        if (e.isSymlink || !StaysInside(e.name, relative)) {
            Log::Error("Zip " + origin_ + ": entry '" + e.name + "' would leave " + folder + (e.isSymlink ? " (a symlink)" : "") +
                       "; nothing extracted");
            return false;
        }
        // Comes before the sum, so no single forged size can wrap the total.
        if (e.size > limits_.entryBytes) {
            Log::Error("Zip " + origin_ + ": entry '" + e.name + "' is too large (" + std::to_string(e.size) +
                       " bytes); nothing extracted");
            return false;
        }
        total += e.size;
        targets.push_back(relative);
    }
    if (total > limits_.totalBytes - std::min(unpacked_, limits_.totalBytes)) {
        Log::Error("Zip " + origin_ + ": unpacks to " + std::to_string(total) + " bytes, more than " +
                   std::to_string(limits_.totalBytes) + "; nothing extracted");
        return false;
    }
    if (!Files::CreateDirectories(folder)) {
        Log::Error("Zip " + origin_ + ": cannot create " + folder);
        return false;
    }
    std::error_code ec;
    // canonical needs an existing path, hence the folder is made first. Links in the folder's own
    // path are resolved here, so Under compares real paths.
    const auto root = std::filesystem::canonical(folder, ec);
    if (ec) {
        Log::Error("Zip " + origin_ + ": cannot resolve " + folder);
        return false;
    }
    // Beside the target, so the final moves are renames on the same file system.
    static std::atomic<unsigned> serial{0};
    // For "/data/mods" this gives something like "/data/.mods.unzip-4120-0". The process id keeps
    // programs apart, the serial keeps calls within one program apart.
    const auto staging = root.parent_path() / ("." + root.filename().string() + ".unzip-" + std::to_string(::getpid()) +
                                               "-" + std::to_string(serial++));
    // A run that ended early under the same process id may have left its folder behind.
    Files::RemoveAll(staging.string());
    if (!Files::CreateDirectories(staging.string())) {
        Log::Error("Zip " + origin_ + ": cannot create the staging folder " + staging.string());
        return false;
    }
    const auto stagingRoot = std::filesystem::canonical(staging, ec);
    // The && keeps MoveInto from starting unless all was unpacked. The staging folder is removed
    // either way.
    const bool ok = !ec && Unpack(targets, stagingRoot) && MoveInto(targets, stagingRoot, root, folder);
    Files::RemoveAll(staging.string());
    return ok;
}

bool Zip::Unpack(const std::vector<std::filesystem::path>& targets, const std::filesystem::path& into) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        const ZipEntry& e = entries_[i];
        const auto target = into / targets[i];
        const auto parent = e.isDirectory ? target : target.parent_path();
        if (!Under(into, parent) || !Files::CreateDirectories(parent.string())) {
            Log::Error("Zip " + origin_ + ": entry '" + e.name + "' cannot be unpacked; nothing extracted");
            return false;
        }
        // A name such as "a/.." normalizes to ".", the folder itself, and has no file to write.
        if (e.isDirectory || targets[i] == ".") continue;
        std::string data;
        if (!Read(e.name, data)) return false;
        if (!Files::WriteTextAtomic(target.string(), data)) {
            Log::Error("Zip " + origin_ + ": cannot write " + target.string() + "; nothing extracted");
            return false;
        }
    }
    return true;
}

// Folders are created in place rather than moved, so files join what a folder already holds. When
// a step fails, the files moved before it stay.
bool Zip::MoveInto(const std::vector<std::filesystem::path>& targets, const std::filesystem::path& from,
                   const std::filesystem::path& root, const std::string& folder) const {
    std::set<std::filesystem::path> moved;  // a repeated name was staged once, as its last copy
    for (size_t i = 0; i < entries_.size(); ++i) {
        const ZipEntry& e = entries_[i];
        const auto target = root / targets[i];
        // A link already in the folder would otherwise carry the write elsewhere; checked before
        // creating anything, since making the folders would already follow the link.
        const auto parent = e.isDirectory ? target : target.parent_path();
        if (!Under(root, parent) || !Files::CreateDirectories(parent.string())) {
            Log::Error("Zip " + origin_ + ": entry '" + e.name + "' would leave " + folder + "; extraction stopped");
            return false;
        }
        // A path seen before has had its staged file moved already, so a second rename would find
        // nothing.
        if (e.isDirectory || targets[i] == "." || !moved.insert(targets[i]).second) continue;
        if (!Files::Rename((from / targets[i]).string(), target.string())) {
            Log::Error("Zip " + origin_ + ": cannot move " + e.name + " into " + folder + "; extraction stopped");
            return false;
        }
    }
    return true;
}

}  // namespace engine
