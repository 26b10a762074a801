#pragma once
// The shop's strip of bars: the shared cash, gold, crane and level bars
// along the top, and the gold-key, silver-key and diamond-key bars under the
// window, shown only for a tab that sells for keys.
#include <memory>
#include <utility>
#include <vector>

#include "game/hud/PopupCurrencyBarsView.h"

namespace Korv {

class CurrencyAnimationTarget;
class GameState;
class PopupSequence;

enum class ShopCurrencyBarType : std::int32_t {
    Normal = 0,      // cash, gold, crane and level bars only
    KeysBottom = 1,  // the key bars as well, the free-keys button under them
    KeysTop = 2,     // the key bars as well, the free-keys button above them
};

class ShopPopupCurrencyBarsView : public PopupCurrencyBarsView {
public:
    static constexpr CurrencyType KeyCurrencies[] = {CurrencyType::GoldKey, CurrencyType::SilverKey,
                                                     CurrencyType::DiamondKey};
    // Builds the key bars under the strip's object; the targets the keys fly to.
    std::vector<std::pair<CurrencyType, CurrencyAnimationTarget*>> AddKeyBars();
    void InitializeKeyBars(GameState* gameState);
    void Show(std::shared_ptr<PopupSequence> activePopupSequence);
    void ShowBar(ShopCurrencyBarType type);
    void Hide();
    ShopCurrencyBarType ShownBar() const { return _shownBar; }
    // None while the key bars are hidden.
    PopupCurrencyBarsCurrencyBarView* KeyBar(CurrencyType type) const;

private:
    void ShowKeyBars(bool shown);

    std::shared_ptr<PopupSequence> _activePopupSequence;
    WeakRef<GameObject> _keysRoot;
    std::vector<WeakRef<PopupCurrencyBarsCurrencyBarView>> _keyBars;
    bool _shown = false;
    ShopCurrencyBarType _shownBar = ShopCurrencyBarType::Normal;
};

}  // namespace Korv
