/*
 * Keeps one table from building type to lookup function, filled by Set and read by Find.
 */
#include "island/SpecialBuildingKinds.h"

#include <map>

namespace Korv {

namespace {
std::map<SpecialBuildingType, SpecialBuildingKindLookup>& Lookups() {
    // Built on first use, so Set works during static initialization in whatever order the files
    // load.
    static std::map<SpecialBuildingType, SpecialBuildingKindLookup> lookups;
    return lookups;
}
}  // namespace

bool SpecialBuildingKinds::Set(SpecialBuildingType type, SpecialBuildingKindLookup lookup) {
    Lookups()[type] = lookup;
    return true;
}

SpecialBuildingKindLookup SpecialBuildingKinds::Find(SpecialBuildingType type) {
    const auto found = Lookups().find(type);
    return found == Lookups().end() ? nullptr : found->second;
}

}  // namespace Korv
