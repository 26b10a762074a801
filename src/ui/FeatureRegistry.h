#pragma once
// What a feature folder hands the game when it registers itself: its
// balancing classes (into the factory table) and its popups' builders. Each
// feature has one registration function, void Register<Feature>(FeatureRegistry&),
// declared in <feature>/<Feature>Registration.h and called from the single
// list in game/Features.cpp. It sits at the ui layer because popup builders
// are ui types. Enum names need no registration: each name table sits next
// to its enum (core/EnumNames.h).
#include "content/properties/BalancingFactory.h"
#include "ui/popups/PopupBuilders.h"

namespace Korv {

struct FeatureRegistry {
    BalancingFactory balancing;
    PopupBuilders popups;
};

}  // namespace Korv
