/*
 * Keeps the one maker that all callers of Make share, and builds the inset area for a window's
 * drift.
 */
#include "ui/FlutteringDrift.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/KitWidgets.h"

namespace Korv {

namespace {
FlutteringDrift::Maker& TheFlutteringDriftMaker() {
    // Built on first use, so SetMaker works however early it is called.
    static FlutteringDrift::Maker maker;
    return maker;
}
}  // namespace

FlutteringDrift::Look FlutteringDrift::RewardCurrencies() {
    return {{"Cash", "Gold", "GoldKey", "SilverKey", "Token", "XP", "DiamondKey"}};
}

void FlutteringDrift::SetMaker(Maker maker) { TheFlutteringDriftMaker() = std::move(maker); }

FlutteringDrift* FlutteringDrift::Make(GameObject* parent, Timing* timing, const Look& look) {
    return TheFlutteringDriftMaker() ? TheFlutteringDriftMaker()(parent, timing, look) : nullptr;
}

GameObject* FlutteringDrift::WindowArea(GameObject* window) {
    GameObject* area = Kit::Node("FlutteringArea", window, {0, 0});
    // The second pair is negated because the far corner must move the opposite way to come
    // inwards.
    UI::RectTransform::Of(area)->Stretch({WindowInset, WindowInset}, {-WindowInset, -WindowInset});
    area->SetAsFirstSibling();
    return area;
}

}  // namespace Korv
