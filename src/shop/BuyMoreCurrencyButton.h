#pragma once
// One way out of a shortage in the more-cash-or-gold popup: a pack to buy for
// real money, or a spend from the balance. It shows the amount (and its
// price after it), and a second amount with its icon only when the option
// holds both cash and gold.
#include <functional>
#include <memory>
#include <optional>

#include "content/types/ILocalizedString.h"
#include "economy/money/Currency.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/math/Vector.h"

namespace Korv {

class GameObject;
class KorvButton;
class Korv5StoreProduct;
namespace UI {
class Image;
}
namespace Kit {
class Label;
}

class BuyMoreCurrencyButton : public Component {
public:
    struct BuyMoreCurrency {
        std::shared_ptr<Korv5StoreProduct> StoreProduct;
        CurrenciesPtr Currency;
        std::function<void(const BuyMoreCurrency&)> Callback;
        Translation::ILocalizedStringPtr Price;
        bool IsIAP() const { return StoreProduct != nullptr; }
    };

    const std::optional<BuyMoreCurrency>& Data() const { return _data; }
    void SetData(BuyMoreCurrency data);
    // Runs the option's callback with the option; nothing without either.
    void OnPressed();

    KorvButton* Button() const { return _button.Get(); }
    Kit::Label* Amount1() const { return _amount1.Get(); }
    Kit::Label* Amount2() const { return _amount2.Get(); }
    UI::Image* Icon1() const { return _icon1.Get(); }
    UI::Image* Icon2() const { return _icon2.Get(); }
    static BuyMoreCurrencyButton* Create(GameObject* parent, const std::string& name, Vector2 size, Vector2 position);

private:
    void Redraw();

    std::optional<BuyMoreCurrency> _data;
    WeakRef<KorvButton> _button;
    WeakRef<Kit::Label> _amount1;
    WeakRef<Kit::Label> _amount2;
    WeakRef<UI::Image> _icon1;
    WeakRef<UI::Image> _icon2;
};

}  // namespace Korv
