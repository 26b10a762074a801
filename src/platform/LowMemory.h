#pragma once
// The platform's low-memory warning. A desktop never sends one; the event
// is there so the device record can count them where a platform does.
#include "core/Event.h"

namespace Korv::Platform {

Event<>& LowMemoryEvent();

}  // namespace Korv::Platform
