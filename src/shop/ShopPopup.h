#pragma once
// The shop popup, as far as others name it: its class. The window comes
// with the shop.
#include "ui/popups/Popup.h"

namespace Korv {

class ShopPopup : public Popup {};

}  // namespace Korv
