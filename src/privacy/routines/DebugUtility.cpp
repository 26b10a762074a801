#include "privacy/routines/DebugUtility.h"

#include "core/Log.h"
#include "core/StringFormat.h"

namespace DebugTools {

void DebugUtility::LogWarning(std::string_view message) const {
    Korv::Log::Warning(Korv::Fmt("[{0}] {1}", _packageName, message));
}

void DebugUtility::LogError(std::string_view message) const { Korv::Log::Error(message); }

}  // namespace DebugTools
