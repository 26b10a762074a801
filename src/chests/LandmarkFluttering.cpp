/*
 * Holds one process-wide maker in a function-local static, built on first use, so that setting and
 * making always share the same one.
 */
#include "chests/LandmarkFluttering.h"

#include <utility>

namespace Korv {

namespace {
LandmarkFluttering::Maker& TheMaker() {
    static LandmarkFluttering::Maker maker;
    return maker;
}
}  // namespace

void LandmarkFluttering::SetMaker(Maker maker) { TheMaker() = std::move(maker); }

LandmarkFluttering* LandmarkFluttering::Make(GameObject* parent, Timing* timing) {
    return TheMaker() ? TheMaker()(parent, timing) : nullptr;
}

}  // namespace Korv
