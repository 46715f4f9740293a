// libzip's functions the engine calls, bound when first called; without it every archive reads as
// one that cannot be opened.
#include <zip.h>

#include "engine/platform/SystemLibraries.h"

namespace engine::SystemLibraries {
LazyLibrary& LibZip() {
    // Open tries the names from left to right and stops at the first that loads, so libzip.so.5 is
    // used just when libzip.so.4 cannot be loaded. If both fail, the log line names libzip.so.4 in
    // front and gives both loader messages in brackets, parted by a semicolon.
    static LazyLibrary lib("zip archives (downloads and content bundles)", {"libzip.so.4", "libzip.so.5"});
    return lib;
}
}  // namespace engine::SystemLibraries

namespace {
engine::LazyLibrary& L() { return engine::SystemLibraries::LibZip(); }
// Shared by the three functions that return error text, so a message can be built even though no
// error object was filled in.
const char* Missing() { return "libzip is not available"; }
}  // namespace

#define LAZY(ret, name, params, args, fallback) GRILLMOOR_LAZY_FUNCTION(L(), ret, name, params, args, fallback)
// Without libzip the chain fails at its first step: zip_source_buffer_create gives null and does
// not touch the data, and zip_open_from_source gives null too. Counts and lookups give -1, so the
// result must stay in a signed type; in an unsigned one it would read as a huge number.
LAZY(void, zip_error_init, (zip_error_t* error), (error), void())
LAZY(void, zip_error_fini, (zip_error_t* error), (error), void())
LAZY(const char*, zip_error_strerror, (zip_error_t* error), (error), Missing())
LAZY(const char*, zip_strerror, (zip_t* archive), (archive), Missing())
LAZY(const char*, zip_file_strerror, (zip_file_t* file), (file), Missing())
LAZY(zip_source_t*, zip_source_buffer_create, (const void* data, zip_uint64_t len, int freep, zip_error_t* error),
     (data, len, freep, error), nullptr)
LAZY(void, zip_source_free, (zip_source_t* source), (source), void())
LAZY(zip_t*, zip_open_from_source, (zip_source_t* source, int flags, zip_error_t* error), (source, flags, error), nullptr)
LAZY(void, zip_discard, (zip_t* archive), (archive), void())
LAZY(zip_int64_t, zip_get_num_entries, (zip_t* archive, zip_flags_t flags), (archive, flags), -1)
LAZY(zip_int64_t, zip_name_locate, (zip_t* archive, const char* name, zip_flags_t flags), (archive, name, flags), -1)
LAZY(void, zip_stat_init, (zip_stat_t* stat), (stat), void())
LAZY(int, zip_stat_index, (zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_stat_t* stat), (archive, index, flags, stat), -1)
LAZY(int, zip_file_get_external_attributes,
     (zip_t* archive, zip_uint64_t index, zip_flags_t flags, zip_uint8_t* opsys, zip_uint32_t* attributes),
     (archive, index, flags, opsys, attributes), -1)
LAZY(zip_file_t*, zip_fopen_index, (zip_t* archive, zip_uint64_t index, zip_flags_t flags), (archive, index, flags), nullptr)
LAZY(zip_int64_t, zip_fread, (zip_file_t* file, void* buffer, zip_uint64_t len), (file, buffer, len), -1)
LAZY(int, zip_fclose, (zip_file_t* file), (file), -1)
