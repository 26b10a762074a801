#pragma once
// The one error test of a finished web request used across the game: an
// HTTP error status, a network failure (aborts included) or a body that
// could not be written. An unfinished request is not in error.
#include "engine/http/WebRequest.h"

namespace Korv {

class WebRequestExtensions {
public:
    static bool IsError(const Http::WebRequest& request) { return request.IsError(); }
};

}  // namespace Korv
