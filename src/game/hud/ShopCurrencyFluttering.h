#pragma once
// The shop's currency drift on the HUD's fluttering pictures: gold or cash
// drifting up inside the parent's rectangle.
#include <string>

#include "engine/WeakRef.h"
#include "shop/CurrencyFluttering.h"

namespace Korv {

class FlutteringImageSystem;

class ShopCurrencyFluttering : public CurrencyFluttering {
public:
    // Sets the shop's maker.
    static void Register();

    void Play(const std::string& currency) override;
    void Stop() override;
    bool IsPlaying() const override;
    std::string PlayingCurrency() const override;
    FlutteringImageSystem* System() const { return _system.Get(); }

private:
    WeakRef<FlutteringImageSystem> _system;
    std::string _currency;
};

}  // namespace Korv
