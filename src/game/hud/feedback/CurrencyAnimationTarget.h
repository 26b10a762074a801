#pragma once
// The two ends of a flight of currency icons: the source marks where an
// earning object sits on screen, the target marks where icons land and which
// receivers hear about them. Finders choose the target of a currency; the
// one of highest priority that is active and answers wins.
#include <vector>

#include "economy/money/Currency.h"
#include "economy/types/CurrencyType.h"
#include "buildings/types/BuildingSource.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace Korv {

namespace UI {
class RectTransform;
}
class FlyingCurrency;

// How a source position is read.
enum class CurrencyAnimPositionType : std::int32_t {
    RawPosition = 0,     // already a UI position
    ScreenPosition = 1,  // screen pixels
    WorldPosition = 2,   // a point on the island, seen by the island camera
};

// A receiver of flying currency.
class ICurrencyAnimationTarget {
public:
    virtual ~ICurrencyAnimationTarget() = default;
    // An icon aimed here has started.
    virtual void FlyingCurrencyStartedPlaying(FlyingCurrency* flyingCurrency) = 0;
    // An icon landed (flyingCurrency set, animate true), or the amount comes
    // at once without an icon (null, false). earnedCurrency is what this call
    // delivers: in a batch only the last icon carries the amount.
    virtual void FlyingCurrencyFinishedPlaying(FlyingCurrency* flyingCurrency, const Currency& earnedCurrency,
                                               bool animateHudElement) = 0;
};

// A landing place.
class CurrencyAnimationTarget : public Component {
public:
    void AddTarget(ICurrencyAnimationTarget* target);
    void RemoveTarget(ICurrencyAnimationTarget* target);
    const std::vector<ICurrencyAnimationTarget*>& Targets() const { return _targets; }
    // Where icons fly to; this object's rectangle unless set.
    UI::RectTransform* Destination() const;
    void SetDestination(UI::RectTransform* destination) { _destination = destination; }

protected:
    void OnDestroy() override { _targets.clear(); }

private:
    WeakRef<UI::RectTransform> _destination;
    std::vector<ICurrencyAnimationTarget*> _targets;
};

// Marks where an earning object's icons start.
class CurrencyAnimationSource : public Component {
public:
    // Sets the object and registers with the spawner.
    void Initialize(const void* animationSource);
    // Clears it and unregisters when a spawner still exists.
    void Deinitialize();
    const void* AnimationSource() const { return _animationSource; }
    Vector3 Position() const;
    CurrencyAnimPositionType PositionType() const { return _positionType; }
    void SetPositionType(CurrencyAnimPositionType type) { _positionType = type; }

protected:
    void OnDestroy() override { Deinitialize(); }

private:
    CurrencyAnimPositionType _positionType = CurrencyAnimPositionType::WorldPosition;
    const void* _animationSource = nullptr;
};

class ICurrencyAnimatorTargetFinder {
public:
    virtual ~ICurrencyAnimatorTargetFinder() = default;
    virtual int Priority() const = 0;
    virtual bool IsActive() const = 0;
    virtual CurrencyAnimationTarget* FindCurrencyAnimationTarget(const Currency& currency) = 0;
};

class IBuildingCurrencyAnimatorTargetFinder {
public:
    virtual ~IBuildingCurrencyAnimatorTargetFinder() = default;
    virtual CurrencyAnimationTarget* FindCurrencyAnimationTarget(BuildingSource buildingSource) = 0;
};

// Base of the popups' finders: inactive until the popup activates it.
class CurrencyAnimatorTargetFinderBase : public Component, public ICurrencyAnimatorTargetFinder {
public:
    // Registers with the animator instance.
    void Initialize();
    void Activate() { _isActive = true; }
    void Deactivate() { _isActive = false; }
    bool IsActive() const override { return _isActive; }

protected:
    void OnDestroy() override;

private:
    bool _isActive = false;
};

// What a marker registers with. The HUD's spawner and animator sit above
// these markers, so their files set the hooks when they load; an unset hook
// does nothing, as when no spawner or animator exists.
struct CurrencyAnimationHooks {
    void (*registerSource)(CurrencyAnimationSource*) = nullptr;
    void (*unregisterSource)(CurrencyAnimationSource*) = nullptr;
    void (*registerFinder)(ICurrencyAnimatorTargetFinder*) = nullptr;
    void (*forgetFinder)(ICurrencyAnimatorTargetFinder*) = nullptr;

    static CurrencyAnimationHooks& Get();
};

// A scene entry: which target catches a currency type.
struct SerializedCurrencyAnimationTarget {
    CurrencyType _currencyType = CurrencyType::Unknown;
    WeakRef<CurrencyAnimationTarget> _currencyAnimationTarget;
};
struct SerializedBuildingCurrencyAnimationTarget {
    BuildingSource _buildingSource = BuildingSource::Shop;
    WeakRef<CurrencyAnimationTarget> _currencyAnimationTarget;
};

// A finder that answers from a table of scene entries (the shop popup's and
// the HUD's); the first entry of the type wins.
CurrencyAnimationTarget* FindInEntries(const std::vector<SerializedCurrencyAnimationTarget>& entries,
                                       CurrencyType currencyType);

}  // namespace Korv
