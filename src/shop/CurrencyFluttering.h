#pragma once
// The currency pictures that drift over a pack on a sale of its own and
// behind the thirty days of gold's buy popup. The drift itself is the HUD's,
// a layer above the shop: game/ sets the maker when the features register,
// and without one nothing drifts.
#include <functional>
#include <string>

#include "engine/Component.h"

namespace Korv {

class Timing;

class CurrencyFluttering : public Component {
public:
    // Makes a drift stretched over the parent, on the timing's clock.
    using Maker = std::function<CurrencyFluttering*(GameObject* parent, Timing* timing)>;
    static void SetMaker(Maker maker);
    // Null without a maker.
    static CurrencyFluttering* Make(GameObject* parent, Timing* timing);

    // Starts the drift of the currency's pictures ("Gold", "Cash"),
    // switching from another currency's.
    virtual void Play(const std::string& currency) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    // The currency that drifts; empty while stopped.
    virtual std::string PlayingCurrency() const = 0;
};

}  // namespace Korv
