/*
 * Holds the one set of hooks, built on the first call to Get.
 */
#include "island/VisitedIslandHooks.h"

namespace Korv {

VisitedIslandHooks& VisitedIslandHooks::Get() {
    static VisitedIslandHooks hooks;
    return hooks;
}

}  // namespace Korv
