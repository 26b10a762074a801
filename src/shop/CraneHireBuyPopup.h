#pragma once
// The popup that offers a crane hire for gold or a crane purchase. Only its
// type exists so far: requests for it are made and queued; the window comes
// with the shop's crane offers.
#include "ui/popups/Popup.h"

namespace Korv {

class CraneHireBuyPopup : public Popup {};

}  // namespace Korv
