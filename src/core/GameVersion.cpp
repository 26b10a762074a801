#include "core/GameVersion.h"

#include "core/storage/StoredFields.h"

#include <charconv>
#include <vector>

namespace Korv {

const StoredFields<KorvGameVersion>& KorvGameVersion::Fields() {
    static const StoredFields<KorvGameVersion> fields{
        Stored(MajorKey, &KorvGameVersion::_major, 0),
        Stored(MinorKey, &KorvGameVersion::_minor, 0),
        Stored(RevisionKey, &KorvGameVersion::_revision, 0),
    };
    return fields;
}

KorvGameVersion::KorvGameVersion(const StorageDictionary& storage) { Fields().Read(*this, storage); }

KorvGameVersion KorvGameVersion::GetCurrentVersion() { return Parse(BuildVersion); }

KorvGameVersion KorvGameVersion::Parse(std::string_view text) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    if (parts.size() != 3) return KorvGameVersion(0, 0, 0);
    std::int32_t numbers[3];
    for (int i = 0; i < 3; ++i) {
        std::string_view p = parts[static_cast<size_t>(i)];
        while (!p.empty() && (p.front() == ' ' || p.front() == '\t')) p.remove_prefix(1);
        while (!p.empty() && (p.back() == ' ' || p.back() == '\t')) p.remove_suffix(1);
        if (!p.empty() && p.front() == '+') p.remove_prefix(1);
        auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), numbers[i]);
        if (ec != std::errc() || end != p.data() + p.size() || p.empty()) return KorvGameVersion(0, 0, 0);
    }
    return KorvGameVersion(numbers[0], numbers[1], numbers[2]);
}

std::string KorvGameVersion::ToString() const {
    return std::to_string(_major) + "." + std::to_string(_minor) + "." + std::to_string(_revision);
}

StorageDictionary KorvGameVersion::Serialize() const {
    return Fields().Write(*this);
}

std::size_t KorvGameVersion::GetHashCode() const {
    std::size_t h = static_cast<std::uint32_t>(_major);
    h = h * 397 ^ static_cast<std::uint32_t>(_minor);
    h = h * 397 ^ static_cast<std::uint32_t>(_revision);
    return h;
}

int KorvGameVersion::CompareTo(const KorvGameVersion& other) const {
    auto order = [](std::int32_t a, std::int32_t b) { return a > b ? -1 : a < b ? 1 : 0; };
    if (int c = order(_major, other._major)) return c;
    if (int c = order(_minor, other._minor)) return c;
    return order(_revision, other._revision);
}

}  // namespace Korv
