#pragma once
// The popup that shows a running timed process with its gold price. Only
// its type exists so far: requests for it are made and queued; the window
// comes with the economy's popups.
#include "ui/popups/Popup.h"

namespace Korv {

class SpeedupPopup : public Popup {};

}  // namespace Korv
