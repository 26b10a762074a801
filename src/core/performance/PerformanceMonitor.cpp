/*
 * Each new sample moves a rolling window on, and a full window leads to at most one listener being
 * switched. Two separate cooldowns hold decisions back: the monitor's own counts samples, while
 * each listener's is a point in game time, kept in its storage fields. Listeners report every
 * switch through their event.
 */
#include "core/performance/PerformanceMonitor.h"

#include <algorithm>
#include <utility>

#include "core/storage/StoredFields.h"

namespace Korv {

const StoredFields<PerformanceListener>& PerformanceListener::Fields() {
    static const StoredFields<PerformanceListener> fields{
        Stored(IsFeatureActiveKey, &PerformanceListener::_isFeatureActive, true),
        Stored(CooldownKey, &PerformanceListener::_cooldownTime, 0.0),
    };
    return fields;
}

PerformanceListener::PerformanceListener(StorageDictionary storage, const Timing& timing)
    : _storage(std::move(storage)), _timing(&timing) {
    Fields().Read(*this, _storage);
}

bool PerformanceListener::IsOnCooldown() const { return _timing->GameTime() < _cooldownTime; }

void PerformanceListener::DisableFeature(double cooldown) {
    _isFeatureActive = false;
    _cooldownTime = _timing->GameTime() + cooldown;
    // Fired after both fields are set, so a handler that asks the listener already sees the new
    // state.
    FireFeatureToggledEvent(false);
}

void PerformanceListener::EnableFeature() {
    _cooldownTime = 0.0;
    _isFeatureActive = true;
    FireFeatureToggledEvent(true);
}

StorageDictionary PerformanceListener::Serialize() const {
    // Switches change only the members; the storage dictionary catches up here, through the same
    // field table the constructor reads with.
    Fields().Write(*this, _storage);
    return _storage;
}

PerformanceMonitor::PerformanceMonitor(std::shared_ptr<const PerformanceMonitorProperties> properties)
    : _properties(std::move(properties)) {}

void PerformanceMonitor::RegisterPerformanceListener(PerformanceListener* listener) {
    _performanceListeners.push_back(listener);
}

void PerformanceMonitor::CreateFrameRateSample(int frameCount, float time) {
    _samples.push_back({frameCount, time});
    _cooldown = std::max(0, _cooldown - 1);

    const int window = _properties->RollingAverageFrameRateSeconds();
    // With a window of 5, the first five samples only fill it; the sixth pushes out the oldest,
    // and from then on five samples are averaged.
    if (static_cast<int>(_samples.size()) <= window) return;
    _samples.pop_front();
    if (_cooldown > 0) return;

    // One feature goes off per decision. With a window of 5 the cooldown becomes 10, so the next
    // nine samples decide nothing and the tenth does.
    if (CalculateFrameRate() < _properties->MinimumAcceptableFrameRate()) {
        for (PerformanceListener* listener : _performanceListeners) {
            if (listener->IsFeatureActive()) {
                listener->DisableFeature(_properties->FeatureDisabledCooldownSeconds());
                break;
            }
        }
        // Give the frame rate two windows to show the effect before deciding again.
        _cooldown = 2 * window;
        return;
    }
    for (PerformanceListener* listener : _performanceListeners) {
        // Switching on sets no monitor cooldown, so another listener can follow on the very next
        // sample.
        if (!listener->IsFeatureActive() && !listener->IsOnCooldown()) {
            listener->EnableFeature();
            break;
        }
    }
}

float PerformanceMonitor::CalculateFrameRate() const {
    long frames = 0;
    float seconds = 0.0f;
    for (const FrameRateSample& sample : _samples) {
        frames += sample.FrameCount;
        seconds += sample.TimeFrame;
    }
    // Total frames over total time, so long samples weigh more: 60 frames in 1 s and 10 in 2 s
    // give 70 / 3, about 23.3, not the mean of 60 and 5.
    return static_cast<float>(frames) / seconds;
}

}  // namespace Korv
