#pragma once
// The VIP chests' celebration: a short 2D scene (a glowing backdrop, turning
// rays, a crown that springs in) on a canvas of its own just under the
// game's popups. Its parts run on animators whose "PlaybackSpeedModifier"
// scales their playback; the camera's animator carries the end marker that
// says the scene is over. The camera's layer set says what it draws: its
// own "VIPSequence" layer, and "TreasureChest" while a chest is drawn in.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"

namespace Korv {

// Hears the end of the camera's animation.
class VIPSequenceCamera : public Component {
public:
    Event<> VIPSequenceFinishedEvent;
    // Called by the camera animation's end marker.
    void OnVIPSequenceFinished() { VIPSequenceFinishedEvent.Fire(); }
    std::uint32_t CullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }

private:
    std::uint32_t _cullingMask = 0;
};

// One part's timeline: each frame of unscaled time times its speed moves it
// on and poses the part; at its length the end marker, if any, runs once.
// Enabling it again starts it from its first frame.
class VIPSequenceAnimator : public Component {
public:
    static constexpr const char* PlaybackSpeedModifier = "PlaybackSpeedModifier";
    using Pose = std::function<void(float seconds)>;

    void Setup(float length, Pose pose, std::function<void()> endMarker = {});
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    float GetFloat(const std::string& name) const;
    float Seconds() const { return _seconds; }
    float Length() const { return _length; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    float _length = 0.0f;
    float _seconds = 0.0f;
    bool _markerPassed = false;
    Pose _pose;
    std::function<void()> _endMarker;
    std::map<std::string, float> _floats;
};

class VIPSequenceView : public Component {
public:
    static constexpr const char* SequenceLayer = "VIPSequence";
    static constexpr float LengthSeconds = 2.0f;

    // The scene on its canvas under `parent`, inactive.
    static VIPSequenceView* Create(GameObject* parent);

    void Initialize();
    void PlayAnimation();
    void ResetAnimation();
    // The music comes back when the scene goes.
    void OnViewClosed();
    void AddLayerToCullingMask(const std::string& layer);
    void RemoveLayerFromCullingMask(const std::string& layer);
    const std::set<std::string>& CullingMaskLayers() const { return _layers; }

    bool HasPlayedAnimation() const { return _hasPlayedAnimation; }
    void SetHasPlayedAnimation(bool value) { _hasPlayedAnimation = value; }
    bool IsPlaying() const;
    VIPSequenceCamera* Camera() const { return _camera.Get(); }
    const std::vector<WeakRef<VIPSequenceAnimator>>& Animators() const { return _animators; }

    Event<> VIPSequenceFinishedEvent;

private:
    void OnCameraFinished();
    void UpdateCullingMask();

    WeakRef<VIPSequenceCamera> _camera;
    std::vector<WeakRef<VIPSequenceAnimator>> _animators;
    std::set<std::string> _layers{SequenceLayer};
    bool _hasPlayedAnimation = false;
    Subscription _cameraFinished;
};

}  // namespace Korv
