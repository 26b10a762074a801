#pragma once
// The popup of a placed building, as far as others name it: its class. The
// window comes with the building popups.
#include "ui/popups/Popup.h"

namespace Korv {

class BuildingPopup : public Popup {};

}  // namespace Korv
