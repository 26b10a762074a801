#pragma once
// The small confirm, flip and cancel popup shown while a building is being
// placed or moved. Only its type exists so far: requests for it are made and
// queued; the window comes with the build confirmation popups.
#include "ui/popups/Popup.h"

namespace Korv {

class BuildConfirmPopup : public Popup {};

}  // namespace Korv
