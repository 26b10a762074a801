/*
 * Keeps its own copy of a zip's bytes, opens it read-only through libzip and hands out entries by
 * name. The constructor either yields an open archive or throws, so the other methods use the
 * handle unchecked. Read adds each finished entry to a running total that later calls are measured
 * against.
 */
#include "content/assets/AssetArchive.h"

#include <sys/stat.h>
#include <zip.h>

#include "core/Compression.h"

namespace Korv {

AssetArchive::AssetArchive(std::string_view bytes) : bytes_(bytes) {
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves ownership of the buffer here: libzip reads straight from bytes_, so bytes_ must
    // stay unchanged until the archive is discarded.
    zip_source_t* source = zip_source_buffer_create(bytes_.data(), bytes_.size(), 0, &error);
    if (source) {
        archive_ = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
        // A failed open does not take over the source, so it is freed here; after a successful one
        // the archive owns it.
        if (!archive_) zip_source_free(source);
    }
    if (!archive_) {
        std::string message = zip_error_strerror(&error);
        zip_error_fini(&error);
        throw InvalidDataError("Cannot open the archive: " + message);
    }
    zip_error_fini(&error);
}

AssetArchive::~AssetArchive() {
    if (archive_) zip_discard(archive_);
}

bool AssetArchive::Contains(const std::string& name) const { return zip_name_locate(archive_, name.c_str(), 0) >= 0; }

std::vector<std::string> AssetArchive::Names() const {
    std::vector<std::string> names;
    const zip_int64_t count = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char* name = zip_get_name(archive_, static_cast<zip_uint64_t>(i), 0)) names.emplace_back(name);
    return names;
}

std::string AssetArchive::Read(const std::string& name) {
    const zip_int64_t index = zip_name_locate(archive_, name.c_str(), 0);
    if (index < 0) throw InvalidDataError("No entry '" + name + "' in the archive");
    const auto entry = static_cast<zip_uint64_t>(index);

    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    // Unix zips keep the file mode in the upper 16 bits: 0xA1FF0000 shifted right by 16 is 0xA1FF,
    // octal 120777, a link.
    if (zip_file_get_external_attributes(archive_, entry, 0, &opsys, &attributes) == 0 && opsys == ZIP_OPSYS_UNIX &&
        S_ISLNK(static_cast<mode_t>(attributes >> 16))) {
        throw InvalidDataError("Entry '" + name + "' is a symbolic link");
    }

    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_, entry, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) && stat.size > MaxEntryBytes)
        throw InvalidDataError("Entry '" + name + "' is larger than allowed");

    zip_file_t* file = zip_fopen_index(archive_, entry, 0);
    if (!file) throw InvalidDataError("Cannot read entry '" + name + "': " + zip_strerror(archive_));
    std::string data;
    char buffer[64 * 1024];
    while (true) {
        const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
        if (n < 0) {
            std::string message = zip_file_strerror(file);
            zip_fclose(file);
            throw InvalidDataError("Cannot read entry '" + name + "': " + message);
        }
        if (n == 0) break;
        data.append(buffer, static_cast<std::size_t>(n));
        // The header's size can lie; the bytes actually inflated count.
        if (data.size() > MaxEntryBytes || totalRead_ + data.size() > MaxTotalBytes) {
            // The check runs after every chunk, so data passes a limit by at most 64 KiB. With 60
            // MiB already read, a 5 MiB entry fails here although it is under its own limit.
            zip_fclose(file);
            throw InvalidDataError("Entry '" + name + "' unpacks to more than allowed");
        }
    }
    zip_fclose(file);
    // Reached only on success; reading the same entry twice counts it twice.
    totalRead_ += data.size();
    return data;
}

}  // namespace Korv
