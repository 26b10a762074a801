#pragma once
// The pictures that drift across a view's area: the currency over a shop
// pack on a sale of its own and over the windows of the thirty days of
// gold's buy popup and the daily reward, the boost pictures behind a chest's
// landmarks. The drift itself is the
// HUD's, a layer above the features that show it: game/ sets the maker when
// the features register, and without one nothing drifts.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace Korv {

class Timing;

class FlutteringDrift : public Component {
public:
    // The kind of the boost pictures.
    static constexpr const char* Boost = "Boost";
    // What a view drifts: the picture kinds it plays, by their currency
    // names ("Gold", "Cash", "Boost"), and how they move.
    struct Look {
        std::vector<std::string> kinds;
        // UI units a second.
        float speed = 100.0f;
        // Seconds between two new pictures, drawn between the two.
        float spawnDelayMin = 0.1f;
        float spawnDelayMax = 0.6f;
    };
    // The kinds a reward window drifts: every currency a reward may bring
    // that has a picture to drift.
    static Look RewardCurrencies();
    // Makes a drift stretched over the parent, on the timing's clock, and
    // shown only inside the parent's rectangle.
    using Maker = std::function<FlutteringDrift*(GameObject* parent, Timing* timing, const Look& look)>;
    static void SetMaker(Maker maker);
    // Null without a maker.
    static FlutteringDrift* Make(GameObject* parent, Timing* timing, const Look& look);

    // How far inside a popup window's edges its drift shows: clear of the
    // border and the round corners.
    static constexpr float WindowInset = 12;
    // The area for a popup window's drift: over its panel, behind all its
    // content, inside its edges by WindowInset. Over the whole screen the
    // pictures would cross the HUD's bars beside the window.
    static GameObject* WindowArea(GameObject* window);

    // Starts the drift of the kind's pictures, switching from another kind's.
    virtual void Play(const std::string& kind) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;
    // The kind that drifts; empty while stopped.
    virtual std::string PlayingKind() const = 0;
};

}  // namespace Korv
