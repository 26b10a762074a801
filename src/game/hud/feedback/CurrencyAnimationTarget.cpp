/*
 * Keeps the receiver list of a landing target and connects sources and finders to the spawner and
 * animator through one shared table of hooks. Each hook is checked before it is called, so these
 * components also work with none installed.
 */
#include "game/hud/feedback/CurrencyAnimationTarget.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Korv {

void CurrencyAnimationTarget::AddTarget(ICurrencyAnimationTarget* target) {
    // Null and repeated receivers are ignored, so a receiver added twice is listed once and one
    // RemoveTarget is enough.
    if (target && std::find(_targets.begin(), _targets.end(), target) == _targets.end()) _targets.push_back(target);
}

void CurrencyAnimationTarget::RemoveTarget(ICurrencyAnimationTarget* target) { std::erase(_targets, target); }

UI::RectTransform* CurrencyAnimationTarget::Destination() const {
    if (UI::RectTransform* rect = _destination.Get()) return rect;
    return GetGameObject()->GetComponent<UI::RectTransform>();
}

void CurrencyAnimationSource::Initialize(const void* animationSource) {
    _animationSource = animationSource;
    if (auto hook = CurrencyAnimationHooks::Get().registerSource) hook(this);
}

void CurrencyAnimationSource::Deinitialize() {
    // Cleared before the hook runs, so the hook must identify the source by its own pointer.
    // OnDestroy comes here too, so the hook can be called twice, or for a source that was never
    // initialized.
    _animationSource = nullptr;
    if (auto hook = CurrencyAnimationHooks::Get().unregisterSource) hook(this);
}

Vector3 CurrencyAnimationSource::Position() const { return GetGameObject()->WorldPosition(); }

void CurrencyAnimatorTargetFinderBase::Initialize() {
    if (auto hook = CurrencyAnimationHooks::Get().registerFinder) hook(this);
}

void CurrencyAnimatorTargetFinderBase::OnDestroy() {
    // Nothing unregisters a finder by design; a destroyed one must not be asked.
    if (auto hook = CurrencyAnimationHooks::Get().forgetFinder) hook(this);
}

CurrencyAnimationHooks& CurrencyAnimationHooks::Get() {
    // Built on first use, so files that set hooks while loading can do so in any order.
    static CurrencyAnimationHooks hooks;
    return hooks;
}

CurrencyAnimationTarget* FindInEntries(const std::vector<SerializedCurrencyAnimationTarget>& entries,
                                       CurrencyType currencyType) {
    // The first entry of the type ends the search even if its target is gone; the result is then
    // null and later entries are not tried.
    for (const SerializedCurrencyAnimationTarget& entry : entries)
        if (entry._currencyType == currencyType) return entry._currencyAnimationTarget.Get();
    return nullptr;
}

}  // namespace Korv
