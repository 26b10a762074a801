#pragma once
// The popup that sells one expansion block, as far as the blocks name it:
// its class. The window itself comes with island loading.
#include "ui/popups/Popup.h"

namespace Korv {

class BuyExpansionPopup : public Popup {};

}  // namespace Korv
