/*
 * Hands out the single hook table, constructed on the first call.
 */
#include "island/IslandBuildingHooks.h"

namespace Korv {

IslandBuildingHooks& IslandBuildingHooks::Get() {
    static IslandBuildingHooks hooks;
    return hooks;
}

}  // namespace Korv
