#pragma once
// A version triple set in the scene data (or copied from a game version):
// what a feature announcement was written for.
#include <string>

#include "core/GameVersion.h"
#include "core/StringFormat.h"

namespace Korv {

class SerializedVersion {
public:
    SerializedVersion() = default;
    SerializedVersion(int major, int minor, int revision)
        : _majorVersion(major), _minorVersion(minor), _revisionVersion(revision) {}
    explicit SerializedVersion(const KorvGameVersion& fromGameVersion)
        : _majorVersion(fromGameVersion.Major()),
          _minorVersion(fromGameVersion.Minor()),
          _revisionVersion(fromGameVersion.Revision()) {}

    int Major() const { return _majorVersion; }
    int Minor() const { return _minorVersion; }
    int Revision() const { return _revisionVersion; }
    std::string ToString() const { return Fmt("{0}.{1}.{2}", _majorVersion, _minorVersion, _revisionVersion); }

private:
    int _majorVersion = 0;
    int _minorVersion = 0;
    int _revisionVersion = 0;
};

}  // namespace Korv
