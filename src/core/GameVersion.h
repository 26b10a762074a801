#pragma once
// A three-part version number: the running build's, the one a player first
// played, the one a feature announcement targets.
#include <cstdint>
#include <functional>
#include <string>

#include "core/storage/StorageDictionary.h"

namespace Korv {

class KorvGameVersion : public IStorable {
public:
    // The version of this build.
    static constexpr const char* BuildVersion = "3.6.0";
    static constexpr const char* MajorKey = "Major";
    static constexpr const char* MinorKey = "Minor";
    static constexpr const char* RevisionKey = "Revision";

    // 0.0.0
    KorvGameVersion() : KorvGameVersion(0, 0, 0) {}
    KorvGameVersion(std::int32_t major, std::int32_t minor, std::int32_t revision)
        : _major(major), _minor(minor), _revision(revision) {}
    // Reads the three keys, each 0 when absent.
    explicit KorvGameVersion(const StorageDictionary& storage);

    // BuildVersion parsed; 0.0.0 when it is not three integers.
    static KorvGameVersion GetCurrentVersion();
    // "x.y.z" parsed the same way.
    static KorvGameVersion Parse(std::string_view text);

    // "3.6.0"
    std::string ToString() const;
    StorageDictionary Serialize() const override;

    bool Equals(const KorvGameVersion& other) const {
        return _major == other._major && _minor == other._minor && _revision == other._revision;
    }
    std::size_t GetHashCode() const;
    // -1 when this version is greater, 1 when smaller, 0 when equal or when
    // other is missing: sorting by it puts the newest first.
    int CompareTo(const KorvGameVersion& other) const;
    int CompareTo(const KorvGameVersion* other) const { return other ? CompareTo(*other) : 0; }

    friend bool operator==(const KorvGameVersion& a, const KorvGameVersion& b) { return a.Equals(b); }
    friend bool operator>(const KorvGameVersion& a, const KorvGameVersion& b) { return a.CompareTo(b) < 0; }
    friend bool operator<(const KorvGameVersion& a, const KorvGameVersion& b) { return a.CompareTo(b) > 0; }
    friend bool operator>=(const KorvGameVersion& a, const KorvGameVersion& b) { return a == b || a > b; }
    friend bool operator<=(const KorvGameVersion& a, const KorvGameVersion& b) { return a == b || a < b; }

    std::int32_t Major() const { return _major; }
    std::int32_t Minor() const { return _minor; }
    std::int32_t Revision() const { return _revision; }

private:
    static const StoredFields<KorvGameVersion>& Fields();

    // Never changed after construction.
    std::int32_t _major = 0;
    std::int32_t _minor = 0;
    std::int32_t _revision = 0;
};

}  // namespace Korv

template <>
struct std::hash<Korv::KorvGameVersion> {
    std::size_t operator()(const Korv::KorvGameVersion& v) const noexcept { return v.GetHashCode(); }
};
