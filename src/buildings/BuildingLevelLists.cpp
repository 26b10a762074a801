/*
 * Checks a list's length against a kind's level count and rounds percentage boosts up to whole
 * units.
 */
#include "buildings/BuildingLevelLists.h"

#include <cmath>

#include "island/BuildingProperties.h"
#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv::BuildingLevelLists {

int Boosted(int value, int boostPercentage) {
    // A positive fraction adds a whole unit: 15 at 10 percent gives 1.5, rounded up to 2, so 17.
    const float share = static_cast<float>(value * boostPercentage) / 100.0f;
    return value + static_cast<int>(std::ceil(share));
}

void CheckLength(const BuildingProperties& properties, std::string_view key, std::size_t size) {
    // Levels count from 0, so a maximum of 10 needs 11 entries.
    const std::size_t levels = static_cast<std::size_t>(properties.MaximumLevel()) + 1;
    if (size >= levels) return;
    Log::Error(Fmt("Building '{0}' has {1} levels but \"{2}\" holds {3}: a missing level reads the list's last "
                   "entry, an empty list 0.",
                   properties.BaseKey(), levels, key, size));
}

}  // namespace Korv::BuildingLevelLists
