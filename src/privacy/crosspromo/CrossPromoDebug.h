/*
 * Holds one logger, tagged "CrossPromoSDK", built on the first call and shared by all later
 * callers.
 */
#pragma once
// The cross-promotion library's logger.
#include "privacy/routines/DebugUtility.h"

namespace CrossPromo {

class CrossPromoDebug {
public:
    static const DebugTools::DebugUtility& DebugUtility() {
        static const DebugTools::DebugUtility logger("CrossPromoSDK");
        return logger;
    }
};

}  // namespace CrossPromo
