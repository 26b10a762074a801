/*
 * Copies the host's destroyed flag at construction; without a runner or host it stays null and
 * Live() gives null.
 */
#include "core/services/RoutineRunnerRef.h"

#include "core/services/RoutineRunner.h"
#include "core/services/RoutineRunnerHost.h"

namespace Korv {

RoutineRunnerRef::RoutineRunnerRef(RoutineRunner* runner) : runner_(runner) {
    RoutineRunnerHost* host = runner ? runner->Host() : nullptr;
    if (host) released_ = host->DestroyedFlag();
}

}  // namespace Korv
