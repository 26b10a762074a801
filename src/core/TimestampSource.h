#pragma once
// Where the trusted clock's last confirmed time came from.
#include <cstdint>

namespace Korv {

enum class TimestampSource : std::int32_t {
    Guess = 0,   // after a restart: the last time plus the wall-clock change
    Device = 1,  // the last time plus the device uptime since then
    Server = 2,  // the Date header of the games API host
};

}  // namespace Korv
