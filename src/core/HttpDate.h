#pragma once
// Reads the date of an HTTP header ("Date", "Last-Modified") in the three
// forms HTTP allows: "Sun, 06 Nov 1994 08:49:37 GMT" (the usual one),
// "Sunday, 06-Nov-94 08:49:37 GMT" and "Sun Nov  6 08:49:37 1994". A zone of
// GMT, UTC, Z or a numeric offset ("+0200") is accepted. A weekday that does
// not match the date makes the text unparsable.
#include <optional>
#include <string_view>

#include "core/DateTime.h"

namespace Korv {

class HttpDate {
public:
    // The instant as a UTC date-time, or nothing.
    static std::optional<DateTime> Parse(std::string_view text);
};

}  // namespace Korv
