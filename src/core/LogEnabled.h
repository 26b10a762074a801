#pragma once
// Whether a message of a level would reach the log's sink: hot paths ask
// before formatting a message that would only be dropped.
#include "core/Log.h"

namespace Korv {

bool LogEnabled(LogLevel level);

}  // namespace Korv
