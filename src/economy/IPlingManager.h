#pragma once
// What a view on the island needs of the HUD's pling manager (the floating
// labels of earned currency, workers and citizens). The manager itself is
// the HUD's; features below the game layer reach it through this interface,
// and the game sets the maker that puts one on a view's object.
#include <functional>
#include <optional>

#include "content/assets/PlingType.h"
#include "content/types/ILocalizedString.h"
#include "core/Decimal.h"
#include "economy/money/Currency.h"
#include "ui/types/TextStyleType.h"
#include "ui/audio/Clip.h"

namespace Korv {

class GameObject;
class Timing;

class IPlingManager {
public:
    virtual ~IPlingManager() = default;
    virtual void Initialize(Timing* timing) = 0;
    // One label per currency with a positive amount, staggered, under parent.
    virtual void ShowCurrencyPlings(GameObject* parent, const Currencies& currencies, const Decimal& xpMultiplier,
                                    const Decimal& profitMultiplier, std::optional<Clip> sound) = 0;
    virtual void ShowPling(PlingType plingType, GameObject* parent, Translation::ILocalizedStringPtr text,
                           TextStyleType textStyle) = 0;

    // Puts a pling manager on a view's object (the view's renderer shows
    // where the labels rise); null when no maker is set, and views then
    // show no plings.
    using Maker = std::function<IPlingManager*(GameObject* viewObject)>;
    static void SetMaker(Maker maker);
    static IPlingManager* MakeFor(GameObject* viewObject);
};

}  // namespace Korv
