#include "island/GridTileProperties.h"

#include <utility>

#include "core/EnumNames.h"
#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

namespace {

// Balancing authors write this (lower case only) for kinds that stand on any ground.
constexpr std::string_view AnySurfaceValue = "all";

}  // namespace

GridTileProperties::GridTileProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)) {
    _size = GridSize(GetProperty<int>(GridSizeXKey, 0), GetProperty<int>(GridSizeYKey, 0));
    _canMirror = GetProperty<bool>(CanMirrorKey, true, true);
    _surfaceType = ReadSurfaceType();
}

Korv::SurfaceType GridTileProperties::ReadSurfaceType() const {
    const std::string value = GetProperty<std::string>(SurfaceTypeKey, std::string(UnknownString));
    if (value == AnySurfaceValue) return Korv::SurfaceType::None;
    if (auto parsed = EnumNames<Korv::SurfaceType>::Parse(value, true)) return *parsed;
    // An unreadable ground must not lock the kind out of every island: it may stand anywhere.
    Log::Warning(Fmt("Cannot parse '{2}.{0}' to {1}", value, "SurfaceType", BaseKey()));
    return Korv::SurfaceType::None;
}

}  // namespace Korv
