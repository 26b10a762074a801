#pragma once
// The shop's strip of bars: the shared cash, gold, crane and level bars. The
// key bars belong to the chest tab, which the shop does not have yet, so
// every tab shows the normal strip.
#include <memory>

#include "game/hud/PopupCurrencyBarsView.h"

namespace Korv {

class PopupSequence;

enum class ShopCurrencyBarType : std::int32_t {
    Normal = 0,      // cash, gold, crane and level bars only
    KeysBottom = 1,  // the key bars as well, the free-keys button under them
    KeysTop = 2,     // the key bars as well, the free-keys button above them
};

class ShopPopupCurrencyBarsView : public PopupCurrencyBarsView {
public:
    void Show(std::shared_ptr<PopupSequence> activePopupSequence);
    void ShowBar(ShopCurrencyBarType type);
    void Hide();
    ShopCurrencyBarType ShownBar() const { return _shownBar; }

private:
    std::shared_ptr<PopupSequence> _activePopupSequence;
    ShopCurrencyBarType _shownBar = ShopCurrencyBarType::Normal;
};

}  // namespace Korv
