#pragma once
// The pictures that drift behind a chest's landmarks in the contents
// windows. The drift itself is the HUD's, a layer above the chests: game/
// sets the maker when the features register, and without one the landmarks
// show without a drift.
#include <functional>
#include <string>

#include "engine/Component.h"

namespace Korv {

class Timing;

class LandmarkFluttering : public Component {
public:
    static constexpr const char* Boost = "Boost";
    // Makes a drift stretched over the parent, on the timing's clock.
    using Maker = std::function<LandmarkFluttering*(GameObject* parent, Timing* timing)>;
    static void SetMaker(Maker maker);
    // Null without a maker.
    static LandmarkFluttering* Make(GameObject* parent, Timing* timing);

    virtual void Play(const std::string& kind) = 0;
    virtual void Stop() = 0;
};

}  // namespace Korv
