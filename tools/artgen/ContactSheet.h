#pragma once
// One overview picture of every generated sprite with its name, grouped by
// family, on a checkerboard so transparent edges show. A developer aid.
#include <string>

#include "Art.h"

namespace ArtGen {

// Returns the sheet; an empty canvas when no font could be opened.
// groupPrefix limits the sheet to the groups whose name starts with it.
Canvas BuildContactSheet(const ArtSet& art, const std::string& fontPath, const std::string& groupPrefix = {});

}  // namespace ArtGen
