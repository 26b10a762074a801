#pragma once
// A short-lived pop-up effect over the island (earned currency, workers,
// citizens, extra XP). Scenes hold one template per pling type in the pling
// collection.
#include "engine/Component.h"

namespace Korv {

class Pling : public Component {};

}  // namespace Korv
