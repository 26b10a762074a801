#include "shop/popup/ShopPopupCurrencyBarsView.h"

#include "engine/ui/Image.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupSequence.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

void ShopPopupCurrencyBarsView::Show(std::shared_ptr<PopupSequence> activePopupSequence) {
    PopupCurrencyBarsView::Show();
    _activePopupSequence = std::move(activePopupSequence);
}

void ShopPopupCurrencyBarsView::ShowBar(ShopCurrencyBarType type) { _shownBar = type; }

void ShopPopupCurrencyBarsView::Hide() {
    PopupCurrencyBarsView::Hide();
    _activePopupSequence.reset();
}

}  // namespace Korv
