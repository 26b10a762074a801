#pragma once
// The typed track bases: the target component, the start and end values and
// the rule by which a track is put back to its start. TweenerTrack<C, V> is
// the common case of equal start and end types; tracks that head for another
// object (a rectangle whose position is read at every step) give the end a
// type of its own.
#include <utility>

#include "engine/WeakRef.h"
#include "ui/tweening/TweenerTrackBase.h"

namespace Tweening {

template <typename TComponent, typename TFrom, typename TTo = TFrom>
class TweenerTrack : public TweenerTrackBase {
public:
    TweenerTrack() = default;

    // Aims the track at an end value (or end object) known only at run time.
    void SetTarget(TTo target) { _to = std::move(target); }

    // With _dynamicFrom set, a reset reads the start value from the target
    // and leaves the target alone; otherwise the target is put where the
    // curve starts (at _from when the curve starts at 0).
    void ResetComponentValue() final {
        if (_dynamicFrom) {
            ResetDynamicFromValue();
            return;
        }
        UpdateComponentValue(Curve().Evaluate(0.0f));
    }

    // Reads the target's current value into _from.
    virtual void ResetDynamicFromValue() = 0;

    // Design data.
    TComponent* GetComponent() const { return _component.Get(); }
    void SetComponent(TComponent* component) { _component = component; }
    bool DynamicFrom() const { return _dynamicFrom; }
    void SetDynamicFrom(bool dynamicFrom) { _dynamicFrom = dynamicFrom; }
    const TFrom& From() const { return _from; }
    void SetFrom(TFrom from) { _from = std::move(from); }
    const TTo& To() const { return _to; }

    // All design data at once.
    void Setup(TComponent* component, TFrom from, TTo to, float delay, float duration) {
        _component = component;
        _from = std::move(from);
        _to = std::move(to);
        _delay = delay;
        _duration = duration;
    }

protected:
    Korv::WeakRef<TComponent> _component;
    bool _dynamicFrom = false;
    TFrom _from{};
    TTo _to{};
};

}  // namespace Tweening
