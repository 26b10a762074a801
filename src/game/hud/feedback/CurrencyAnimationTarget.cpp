#include "game/hud/feedback/CurrencyAnimationTarget.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/CurrencyAnimationSpawner.h"
#include "game/hud/CurrencyAnimator.h"

namespace Korv {

void CurrencyAnimationTarget::AddTarget(ICurrencyAnimationTarget* target) {
    if (target && std::find(_targets.begin(), _targets.end(), target) == _targets.end()) _targets.push_back(target);
}

void CurrencyAnimationTarget::RemoveTarget(ICurrencyAnimationTarget* target) { std::erase(_targets, target); }

UI::RectTransform* CurrencyAnimationTarget::Destination() const {
    if (UI::RectTransform* rect = _destination.Get()) return rect;
    return GetGameObject()->GetComponent<UI::RectTransform>();
}

void CurrencyAnimationSource::Initialize(const void* animationSource) {
    _animationSource = animationSource;
    if (CurrencyAnimationSpawner::IsAvailable()) CurrencyAnimationSpawner::Instance()->RegisterCurrencySource(this);
}

void CurrencyAnimationSource::Deinitialize() {
    _animationSource = nullptr;
    if (CurrencyAnimationSpawner::IsAvailable()) CurrencyAnimationSpawner::Instance()->UnregisterCurrencySource(this);
}

Vector3 CurrencyAnimationSource::Position() const { return GetGameObject()->WorldPosition(); }

void CurrencyAnimatorTargetFinderBase::Initialize() {
    if (CurrencyAnimator::IsAvailable()) CurrencyAnimator::Instance()->RegisterCurrencyAnimationTargetFinder(this);
}

void CurrencyAnimatorTargetFinderBase::OnDestroy() {
    // Nothing unregisters a finder by design; a destroyed one must not be asked.
    if (CurrencyAnimator::IsAvailable()) CurrencyAnimator::Instance()->ForgetFinder(this);
}

CurrencyAnimationTarget* FindInEntries(const std::vector<SerializedCurrencyAnimationTarget>& entries,
                                       CurrencyType currencyType) {
    for (const SerializedCurrencyAnimationTarget& entry : entries)
        if (entry._currencyType == currencyType) return entry._currencyAnimationTarget.Get();
    return nullptr;
}

}  // namespace Korv
