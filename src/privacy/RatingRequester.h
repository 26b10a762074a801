#pragma once
// Asks the player to rate the game. Until the rating popup exists it never asks.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class RatingRequester : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
