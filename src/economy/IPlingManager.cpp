/*
 * Holds one shared maker, which SetMaker replaces and MakeFor calls for each view object.
 */
#include "economy/IPlingManager.h"

#include "core/GlobalState.h"

namespace Korv {

namespace {
IPlingManager::Maker& TheMaker() {
    static IPlingManager::Maker maker;
    return maker;
}
// The registered callback empties the maker, so MakeFor returns null until SetMaker runs again.
const bool registered = GlobalState::Register("IPlingManager", [] { TheMaker() = nullptr; });
}  // namespace

void IPlingManager::SetMaker(Maker maker) { TheMaker() = std::move(maker); }

IPlingManager* IPlingManager::MakeFor(GameObject* viewObject) {
    return TheMaker() ? TheMaker()(viewObject) : nullptr;
}

}  // namespace Korv
