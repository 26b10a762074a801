/*
 * Formats and logs the failed-conversion error out of line, so the template header needs no
 * logging include.
 */
#include "core/EnumExtensions.h"

#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv::EnumExtensions {

void LogCannotConvertName(std::string_view fromName, std::string_view toName, std::string_view valueName) {
    Log::Error(Fmt("Cannot convert {0} to {1}: {2}", fromName, toName, valueName));
}

}  // namespace Korv::EnumExtensions
