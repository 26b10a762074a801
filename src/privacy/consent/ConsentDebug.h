#pragma once
// The consent library's logger.
#include "privacy/routines/DebugUtility.h"

namespace LumivaneConsent {

class ConsentDebug {
public:
    static const DebugTools::DebugUtility& DebugUtility() {
        static const DebugTools::DebugUtility logger("Consent");
        return logger;
    }
};

}  // namespace LumivaneConsent
