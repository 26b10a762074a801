#pragma once
// The backend client's key-value data record: a JSON object as the client
// sends and delivers it. The backend connection builds on this alias.
#include "core/Json.h"

namespace Korv {

using GSData = JsonObject;

}  // namespace Korv
