#include "ui/FlutteringDrift.h"

#include <utility>

namespace Korv {

namespace {
FlutteringDrift::Maker& TheFlutteringDriftMaker() {
    static FlutteringDrift::Maker maker;
    return maker;
}
}  // namespace

void FlutteringDrift::SetMaker(Maker maker) { TheFlutteringDriftMaker() = std::move(maker); }

FlutteringDrift* FlutteringDrift::Make(GameObject* parent, Timing* timing, const Look& look) {
    return TheFlutteringDriftMaker() ? TheFlutteringDriftMaker()(parent, timing, look) : nullptr;
}

}  // namespace Korv
