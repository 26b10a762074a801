#pragma once
// Switches costly optional features off while the frame rate stays low, and
// back on later. The monitor keeps a rolling window of frame-rate samples
// (one a second) and decides; each switchable feature is a listener that
// remembers whether it is on and, after a switch-off, until which game time
// it must stay off.
#include <deque>
#include <memory>
#include <vector>

#include "core/Event.h"
#include "core/performance/PerformanceMonitorProperties.h"
#include "core/services/Timing.h"
#include "core/storage/StorageDictionary.h"

namespace Korv {

struct FrameRateSample {
    int FrameCount = 0;
    float TimeFrame = 0.0f;  // seconds
};

class PerformanceListener : public IStorable {
public:
    static constexpr const char* IsFeatureActiveKey = "IsFeatureActive";
    static constexpr const char* CooldownKey = "Cooldown";

    // Both must outlive the listener.
    PerformanceListener(StorageDictionary storage, const Timing& timing);

    bool IsFeatureActive() const { return _isFeatureActive; }
    // The game time has not reached the end of the last switch-off's cooldown.
    bool IsOnCooldown() const;
    double CooldownTime() const { return _cooldownTime; }

    void DisableFeature(double cooldown);
    void EnableFeature();

    Event<bool> FeatureToggledEvent;
    void FireFeatureToggledEvent(bool enabled) { FeatureToggledEvent.Fire(enabled); }

    StorageDictionary Serialize() const override;

private:
    StorageDictionary _storage;
    static const StoredFields<PerformanceListener>& Fields();

    const Timing* _timing;
    bool _isFeatureActive = true;
    double _cooldownTime = 0.0;
};

class PerformanceMonitor {
public:
    explicit PerformanceMonitor(std::shared_ptr<const PerformanceMonitorProperties> properties);

    // Features go off, and come back, in registration order. The monitor
    // does not own the listeners.
    void RegisterPerformanceListener(PerformanceListener* listener);
    void CreateFrameRateSample(int frameCount, float time);
    void ClearSamples() { _samples.clear(); }
    // Frames over seconds of the window.
    float CalculateFrameRate() const;

    std::size_t SampleCount() const { return _samples.size(); }

private:
    std::shared_ptr<const PerformanceMonitorProperties> _properties;
    std::deque<FrameRateSample> _samples;
    std::vector<PerformanceListener*> _performanceListeners;
    int _cooldown = 0;
};

}  // namespace Korv
