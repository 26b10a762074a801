#pragma once
// The island's pinch gesture on top of the standard pointer module. A pinch
// begins when the first touch starts dragging, follows every dragging touch
// (the oldest two count; a third is ignored) and ends when the last one lifts.
// It reports the fingers' centre, their distance, how far the centre moved,
// its recent velocity and the change of scale; the island camera turns that
// into panning, zooming and flinging.
//
// The mouse: the input layer makes it finger 0 and the wheel a short pinch
// around the cursor. This module decides where the wheel goes: over a UI
// scroll handler it scrolls that (the standard hover path), elsewhere it
// zooms. ScrollDelta always carries the wheel of the frame.
#include <memory>
#include <string>

#include "core/OrderedMap.h"
#include "engine/ui/EventSystem.h"

namespace Korv::UI {

class PinchEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    WeakRef<GameObject> Target;
    int Pointers = 0;
    Vector2 Center;
    Vector2 Delta;
    Vector2 Velocity;
    float Distance = 0;
    float ScaleDelta = 1;

    GameObject* TargetObject() const { return Target.Get(); }
    // Seven lines for logs.
    std::string ToString() const;
};

class IBeginPinchHandler : public virtual IEventSystemHandler {
public:
    virtual void OnBeginPinch(PinchEventData& pinchEvent) = 0;
};
class IPinchHandler : public virtual IEventSystemHandler {
public:
    virtual void OnPinch(PinchEventData& pinchEvent) = 0;
};
class IEndPinchHandler : public virtual IEventSystemHandler {
public:
    virtual void OnEndPinch(PinchEventData& pinchEvent) = 0;
};

class MultiTouchInputModule : public PointerInputModule {
public:
    static constexpr int MaxVelocityMeasurementCount = 3;
    static constexpr float ScrollScaleFactor = 0.1f;

    struct VelocityMeasurement {
        Vector2 Position;
        float Time = 0;
    };

    // Delivery adapters; a record of another kind is a programming error.
    static void Execute(IBeginPinchHandler& handler, BaseEventData& data);
    static void Execute(IPinchHandler& handler, BaseEventData& data);
    static void Execute(IEndPinchHandler& handler, BaseEventData& data);

    // The vertical wheel scroll of this frame (the world map zooms with it).
    static float ScrollDelta() { return scrollDelta_; }
    // Unscaled seconds at which a touch was last processed.
    static float PreviousProcessedInputTime() { return previousProcessedInputTime_; }
    static void SetPreviousProcessedInputTime(float time) { previousProcessedInputTime_ = time; }

    void Process() override;
    const PinchEventData& PinchData() const { return *_pinchEventData; }

    // The nearest object from `hit` up its parents with a pinch handler.
    static GameObject* FindPinchReceiver(GameObject* hit);
    // Whether the wheel at this screen point scrolls a UI scroll handler
    // instead of zooming.
    bool WheelScrollsAt(Vector2 screenPosition) const;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ProcessTouches();
    void ProcessPinch();
    void RebaseCenterAndDistance();
    Vector2 PinchCenter() const;
    float PinchDistance() const;
    void AddVelocityMeasurement(Vector2 position, float time);
    Vector2 RingVelocity() const;
    void ClearVelocity() { _velocityMeasurementStart = _velocityMeasurementCount = 0; }

    std::unique_ptr<PinchEventData> _pinchEventData;
    VelocityMeasurement _velocityMeasurements[MaxVelocityMeasurementCount];
    int _velocityMeasurementStart = 0;
    int _velocityMeasurementCount = 0;
    // In the order the touches joined: the oldest two pinch.
    OrderedMap<int, std::shared_ptr<PointerEventData>> _dragPointerData;
    bool _hasTouch = false;

    static inline float scrollDelta_ = 0;
    static inline float previousProcessedInputTime_ = 0;
};

// An event system whose drag threshold grows with the screen's density, so a
// tap on a dense screen is not taken for a drag.
class DynamicDragThresholdEventSystem : public EventSystem {
public:
    static constexpr int DefaultPixelDragThreshold = 5;
    static constexpr float ReferenceDPI = 160;

    static int ThresholdFor(float dpi);

protected:
    void Awake() override;
};

}  // namespace Korv::UI
