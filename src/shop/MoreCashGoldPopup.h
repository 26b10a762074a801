#pragma once
// The popup offering the missing cash or gold of a failed spend. Only its
// type exists so far: requests for it are made and queued; the window that
// offers products and gold comes with the shop.
#include "ui/popups/Popup.h"

namespace Korv {

class MoreCashGoldPopup : public Popup {};

}  // namespace Korv
