#pragma once
// Builds zip archives in memory for tests, including the hostile ones a download could bring
// (entries that climb out, absolute names, symlinks).
#include <sys/stat.h>

#include <string>
#include <vector>

#include <zip.h>

namespace testsupport {

struct ZipFile {
    std::string name;
    std::string data;
    bool symlink = false;  // `data` is then the link's target
};

inline std::string MakeZip(const std::vector<ZipFile>& files) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const ZipFile& f : files) {
        zip_source_t* data = zip_source_buffer(archive, f.data.data(), f.data.size(), 0);
        const zip_int64_t index = zip_file_add(archive, f.name.c_str(), data, ZIP_FL_OVERWRITE);
        if (f.symlink)
            zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    zip_close(archive);
    std::string out;
    zip_stat_t st;
    if (zip_source_stat(buffer, &st) == 0 && zip_source_open(buffer) == 0) {
        out.resize(st.size);
        zip_source_read(buffer, out.data(), st.size);
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    zip_error_fini(&error);
    return out;
}

}  // namespace testsupport
