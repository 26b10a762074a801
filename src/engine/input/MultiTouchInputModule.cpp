/*
 * Turns the touches of a frame into pinch events. After the pointer module has done its part,
 * ProcessTouches lets dragging touches join or leave _dragPointerData, then ProcessPinch compares
 * centre and distance with the values left in the one shared PinchEventData and sends the
 * difference. Joining and leaving reset those values, so a change of fingers is not taken for
 * movement. Velocity comes from a short ring of recent centres. The event system at the end sets
 * its drag threshold from the screen's density.
 */
#include "engine/input/MultiTouchInputModule.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/Time.h"
#include "engine/anim/Mathf.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"

namespace Korv::UI {

namespace {
// Handlers are called with the base record, so the kind is checked here and a wrong one throws
// instead of being misread.
template <typename Data>
Data& AsPinch(BaseEventData& data) {
    auto* pinch = dynamic_cast<Data*>(&data);
    if (pinch == nullptr) throw std::invalid_argument("a pinch handler was given a record that is not a pinch");
    return *pinch;
}

std::string Text(Vector2 v) {
    std::ostringstream s;
    s << "(" << v.x << ", " << v.y << ")";
    return s.str();
}
}  // namespace

std::string PinchEventData::ToString() const {
    std::ostringstream s;
    GameObject* target = Target.Get();
    s << "<b>target</b>: " << (target ? target->Name() : std::string("null")) << "\n";
    s << "<b>pointers</b>: " << Pointers << "\n";
    s << "<b>center</b>: " << Text(Center) << "\n";
    s << "<b>delta</b>: " << Text(Delta) << "\n";
    s << "<b>velocity</b>: " << Text(Velocity) << "\n";
    s << "<b>distance</b>: " << Distance << "\n";
    s << "<b>scaleDelta</b>: " << ScaleDelta << "\n";
    return s.str();
}

void MultiTouchInputModule::Execute(IBeginPinchHandler& handler, BaseEventData& data) {
    handler.OnBeginPinch(AsPinch<PinchEventData>(data));
}
void MultiTouchInputModule::Execute(IPinchHandler& handler, BaseEventData& data) {
    handler.OnPinch(AsPinch<PinchEventData>(data));
}
void MultiTouchInputModule::Execute(IEndPinchHandler& handler, BaseEventData& data) {
    handler.OnEndPinch(AsPinch<PinchEventData>(data));
}

void MultiTouchInputModule::Awake() {
    PointerInputModule::Awake();
    // One record serves every pinch event and is overwritten as the gesture goes on, so a handler
    // should copy what it wants to keep. Process relies on it being there.
    _pinchEventData = std::make_unique<PinchEventData>(GetEventSystem());
}

void MultiTouchInputModule::Start() {
    PointerInputModule::Start();
    _hasTouch = true;
}

void MultiTouchInputModule::OnEnable() {
    PointerInputModule::OnEnable();
    // The input layer asks before it turns a wheel into a zoom pinch.
    Input::SetWheelPinchFilter(this, [this](Vector2 position) { return !WheelScrollsAt(position); });
}

void MultiTouchInputModule::OnDisable() {
    // The filter captures this module, so it is withdrawn before the module goes out of use.
    Input::SetWheelPinchFilter(this, nullptr);
    PointerInputModule::OnDisable();
}

GameObject* MultiTouchInputModule::FindPinchReceiver(GameObject* hit) {
    return ExecuteEvents::GetEventHandler<IPinchHandler>(hit);
}

bool MultiTouchInputModule::WheelScrollsAt(Vector2 screenPosition) const {
    EventSystem* system = GetEventSystem();
    if (system == nullptr) return false;
    // A record made just for this question, so the real pointers keep their state.
    PointerEventData probe(system);
    probe.position = screenPosition;
    std::vector<RaycastResult> results;
    system->RaycastAll(probe, results);
    // Only the first hit counts: if neither it nor its parents scroll, a scroll view further back
    // in the results does not get the wheel.
    return !results.empty() && ExecuteEvents::GetEventHandler<IScrollHandler>(results.front().Object()) != nullptr;
}

void MultiTouchInputModule::Process() {
    PointerInputModule::Process();
    // Read ahead of the return below, so ScrollDelta is up to date in frames without touches too.
    scrollDelta_ = Input::MouseScrollDelta();
    if (!_hasTouch || Input::TouchCount() <= 0) return;
    ProcessTouches();
    ProcessPinch();
}

void MultiTouchInputModule::ProcessTouches() {
    PinchEventData& pinch = *_pinchEventData;
    for (const Touch& touch : Input::Touches()) {
        previousProcessedInputTime_ = static_cast<float>(Time::UnscaledTimeSinceStart());
        std::shared_ptr<PointerEventData> record = SharePointerData(touch.fingerId);
        if (record) {
            // A touch on something without drag handling of its own drags the
            // pinch receiver above it (on the island: the island input).
            if (touch.phase == TouchPhase::Began && record->PointerDrag() == nullptr)
                record->SetPointerDrag(FindPinchReceiver(record->pointerCurrentRaycast.Object()));
            // The lookup lets each drag join once. The touch is stored before the rebase, so the
            // new centre already includes it.
            if (record->dragging && !_dragPointerData.Contains(record->pointerId)) {
                _dragPointerData.Set(record->pointerId, record);
                pinch.Pointers = static_cast<int>(_dragPointerData.size());
                RebaseCenterAndDistance();
                pinch.Velocity = {0, 0};
                ClearVelocity();
                if (pinch.Pointers == 1) {
                    // The gesture starts where the finger went down, so the
                    // move that crossed the drag threshold pans too: a drag
                    // done within one frame would else move nothing.
                    pinch.Center = record->pressPosition;
                    // Chosen once, from where the first finger went down, and kept until the
                    // gesture ends, wherever the fingers move.
                    pinch.Target = FindPinchReceiver(record->pointerPressRaycast.Object());
                    pinch.Reset();
                    ExecuteEvents::Execute<IBeginPinchHandler>(pinch.TargetObject(), pinch,
                                                               ExecuteEvents::EventFunction<IBeginPinchHandler>(
                                                                   &MultiTouchInputModule::Execute));
                }
            }
            // A touch that has dragged never clicks.
            if (record->dragging && record->eligibleForClick) record->eligibleForClick = false;
        } else if (_dragPointerData.Contains(touch.fingerId)) {
            _dragPointerData.Remove(touch.fingerId);
            pinch.Pointers = static_cast<int>(_dragPointerData.size());
            RebaseCenterAndDistance();
            if (pinch.Pointers == 0) {
                // The rebase has set centre and distance to zero, but Velocity still holds the
                // value of the last pinch event, so the end handler can read how fast the gesture
                // was going.
                pinch.Reset();
                ExecuteEvents::Execute<IEndPinchHandler>(
                    pinch.TargetObject(), pinch,
                    ExecuteEvents::EventFunction<IEndPinchHandler>(&MultiTouchInputModule::Execute));
            } else {
                // The centre now lies elsewhere; measured against the old samples, that shift
                // would look like a fast move.
                ClearVelocity();
            }
        }
    }
}

// Makes the present fingers the new starting point. When a second finger at (100, 0) joins one at
// (0, 0), the centre shifts to (50, 0); storing it here keeps ProcessPinch from reporting a pan of
// 50.
void MultiTouchInputModule::RebaseCenterAndDistance() {
    PinchEventData& pinch = *_pinchEventData;
    pinch.Center = PinchCenter();
    pinch.Distance = PinchDistance();
    pinch.Delta = {0, 0};
    pinch.ScaleDelta = 1;
}

void MultiTouchInputModule::ProcessPinch() {
    PinchEventData& pinch = *_pinchEventData;
    const Vector2 previousCenter = pinch.Center;
    const float previousDistance = pinch.Distance;
    if (pinch.Pointers <= 0) return;
    pinch.Center = PinchCenter();
    pinch.Distance = PinchDistance();
    // Recorded before the check for stillness, so frames at rest also enter the ring and push
    // older movement out.
    AddVelocityMeasurement(pinch.Center, static_cast<float>(Time::UnscaledTimeSinceStart()));
    if ((pinch.Center - previousCenter).SqrLength() < 1e-10f && Mathf::Approximately(pinch.Distance, previousDistance))
        return;
    pinch.Delta = pinch.Center - previousCenter;
    pinch.Velocity = RingVelocity();
    // Fingers going from 100 to 150 apart give 1.5. With one finger both distances are 0, and the
    // scale stays 1 instead of dividing by zero.
    pinch.ScaleDelta = std::fabs(pinch.Distance) > 1e-9f && std::fabs(previousDistance) > 1e-9f
                           ? pinch.Distance / previousDistance
                           : 1.0f;
    pinch.Reset();
    ExecuteEvents::Execute<IPinchHandler>(pinch.TargetObject(), pinch,
                                          ExecuteEvents::EventFunction<IPinchHandler>(&MultiTouchInputModule::Execute));
}

Vector2 MultiTouchInputModule::PinchCenter() const {
    Vector2 sum{0, 0};
    int count = 0;
    for (const auto& entry : _dragPointerData) {
        // Entries come in joining order, so a third finger does not pull the centre.
        if (count == 2) break;
        sum += entry.second->position;
        ++count;
    }
    return count == 0 ? Vector2{0, 0} : sum / static_cast<float>(count);
}

float MultiTouchInputModule::PinchDistance() const {
    if (_dragPointerData.size() < 2) return 0;
    return (_dragPointerData.EntryAt(0).second->position - _dragPointerData.EntryAt(1).second->position).Length();
}

void MultiTouchInputModule::AddVelocityMeasurement(Vector2 position, float time) {
    // When full, the oldest sample gives way. With room for 3 and start at 0, the fourth sample
    // moves start to 1 and is written to slot (1 + 2) % 3 = 0.
    if (_velocityMeasurementCount == MaxVelocityMeasurementCount) {
        _velocityMeasurementStart = (_velocityMeasurementStart + 1) % MaxVelocityMeasurementCount;
        _velocityMeasurementCount = MaxVelocityMeasurementCount - 1;
    }
    _velocityMeasurements[(_velocityMeasurementStart + _velocityMeasurementCount) % MaxVelocityMeasurementCount] = {
        position, time};
    ++_velocityMeasurementCount;
}

// The average over the ring, from oldest to newest: 30 units in half a second give 60 per second.
// Fewer than two samples, or two at the same time, give zero.
Vector2 MultiTouchInputModule::RingVelocity() const {
    if (_velocityMeasurementCount < 2) return {0, 0};
    const VelocityMeasurement& oldest = _velocityMeasurements[_velocityMeasurementStart];
    const VelocityMeasurement& newest =
        _velocityMeasurements[(_velocityMeasurementStart + _velocityMeasurementCount - 1) % MaxVelocityMeasurementCount];
    const float dt = newest.Time - oldest.Time;
    if (Mathf::Approximately(dt, 0)) return {0, 0};
    return (newest.Position - oldest.Position) / dt;
}

// Grows in proportion to density and never falls below the default: 320 dpi gives 10 pixels, 400
// gives 12 after cutting 12.5, and 0 gives 5.
int DynamicDragThresholdEventSystem::ThresholdFor(float dpi) {
    return std::max(DefaultPixelDragThreshold, static_cast<int>(dpi * DefaultPixelDragThreshold / ReferenceDPI));
}

void DynamicDragThresholdEventSystem::Awake() {
    EventSystem::Awake();
    // Set once, when the event system wakes; this code does not follow a later change of density.
    SetPixelDragThreshold(ThresholdFor(Screen::Dpi()));
}

}  // namespace Korv::UI
