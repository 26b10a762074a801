#pragma once
// Read access to one downloaded zip archive, held in memory. Entries are
// found by their exact, case-sensitive name. Reading refuses symbolic-link
// entries and stops at size limits, so a small archive cannot unpack into
// more than the cache is meant to hold.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct zip;

namespace Korv {

class AssetArchive {
public:
    static constexpr std::uint64_t MaxEntryBytes = 16ull * 1024 * 1024;
    static constexpr std::uint64_t MaxTotalBytes = 64ull * 1024 * 1024;

    // Throws InvalidDataError when the bytes are not a zip archive.
    explicit AssetArchive(std::string_view bytes);
    ~AssetArchive();
    AssetArchive(const AssetArchive&) = delete;
    AssetArchive& operator=(const AssetArchive&) = delete;

    bool Contains(const std::string& name) const;
    // Every entry's name, in the archive's order.
    std::vector<std::string> Names() const;
    // The entry's uncompressed bytes. Throws InvalidDataError for a missing,
    // linked, corrupt or oversized entry, or when the archive's total
    // exceeds MaxTotalBytes.
    std::string Read(const std::string& name);

private:
    std::string bytes_;
    zip* archive_ = nullptr;
    std::uint64_t totalRead_ = 0;
};

}  // namespace Korv
