/*
 * Turns drags, pinches and wheel steps into a map position and a zoom, without touching any scene
 * object. Input calls change the state first. AfterInput then runs once the frame's input is in,
 * to smooth the zoom, pull it into its limits and decide whether the press counts as a drag. Zoom
 * is a distance, so a smaller number is closer, and MaxZoom is the lower bound of each clamp.
 */
#include "worldmap/WorldMapCameraControl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/Mathf.h"

namespace Korv {

void WorldMapCameraControl::Drag(bool pressed, std::optional<Vector2> previous, std::optional<Vector2> current,
                                 float screenDistance, float dt) {
    if (pressed) {
        ClearSamples();
        return;
    }
    if (previous && current) {
        // The map point under the finger stays under it.
        const Vector2 move = *previous - *current;
        // Previous minus current: if the finger's map point goes from x 10 to x 4, the position
        // moves by +6, which brings point 10 back under the finger.
        _position = _position + move;
        // A frame of no time gives no speed.
        if (dt > 0.0f) {
            const Vector2 sample = move / dt;
            if (_sampleCount < VelocitySampleMaxCount) {
                _samples[static_cast<std::size_t>((_sampleStart + _sampleCount) % VelocitySampleMaxCount)] = sample;
                ++_sampleCount;
            } else {
                // Once the ring is full, the newest sample replaces the oldest, so a fling
                // reflects the end of the drag.
                _samples[static_cast<std::size_t>(_sampleStart)] = sample;
                _sampleStart = (_sampleStart + 1) % VelocitySampleMaxCount;
            }
        }
    }
    // Counted even when a point missed the map plane, so the drag threshold depends on screen
    // travel alone.
    _totalFingerDragDistance += screenDistance;
}

void WorldMapCameraControl::Pinch(Vector2 a0, Vector2 b0, Vector2 a, Vector2 b) {
    _totalFingerDragDistance += Vector2::Distance(a, a0) + Vector2::Distance(b, b0);
    const float now = Vector2::Distance(a, b);
    const float before = Vector2::Distance(a0, b0);
    // Fingers on one point give no ratio (an infinite or NaN zoom would pass
    // the clamp).
    if (now <= 0.0f || before <= 0.0f) return;
    // Fingers going from 100 to 200 pixels apart give 0.5, which takes a zoom of 1400 to 700.
    ZoomBy(before / now);
}

void WorldMapCameraControl::Wheel(float scroll) {
    if (Mathf::Approximately(scroll, 0.0f)) return;
    ZoomBy(1.0f - 0.1f * scroll);
}

void WorldMapCameraControl::ZoomBy(float multiplier) {
    if (!std::isfinite(multiplier)) return;
    if (smoothingEnabled) {
        _zoomTarget = std::clamp(_zoomTarget * multiplier, MaxZoom, MinZoom);
    } else {
        // Not clamped here: the zoom may lie outside the limits until RestrictZoom runs.
        _zoom *= multiplier;
    }
}

std::optional<Vector2> WorldMapCameraControl::FlingVelocity() const {
    if (_sampleCount == 0) return std::nullopt;
    Vector2 sum;
    for (int k = 0; k < _sampleCount; ++k) sum = sum + _samples[static_cast<std::size_t>(k)];
    const Vector2 mean = sum / static_cast<float>(_sampleCount);
    // This tests the length of the mean, so samples in opposite directions cancel out and give no
    // glide.
    if (mean.Length() < FlingStartSpeed) return std::nullopt;
    return mean;
}

void WorldMapCameraControl::AfterInput(bool pressing, float dt) {
    if (smoothingEnabled) {
        if (_interacting) {
            _zoomVelocity = 0.0f;
            _zoomTarget = _zoom;
        } else if (!Mathf::Approximately(_zoom, _zoomTarget)) {
            _zoom = Mathf::SmoothDamp(_zoom, _zoomTarget, _zoomVelocity, zoomSmoothTime,
                                      std::numeric_limits<float>::infinity(), dt);
        } else if (_zoom != _zoomTarget) {
            _zoom = _zoomTarget;
        }
    }
    // Still sees _interacting as the previous call left it, because the flag is updated below.
    RestrictZoom(dt);
    if (pressing) {
        _interacting = _totalFingerDragDistance > DragInteractingThreshold;
    } else {
        _interacting = false;
        _totalFingerDragDistance = 0.0f;
    }
}

void WorldMapCameraControl::RestrictZoom(float dt) {
    float z = _zoom;
    if (!_interacting && dt > 0.0f) {
        float offset = 0.0f;
        // At zoom 700 the offset is +100 and at 2200 it is -200; between the soft limits it stays
        // 0. While the player interacts this pull is off and only the hard clamp holds.
        if (z < SoftMaxZoom) offset = SoftMaxZoom - z;
        if (z > SoftMinZoom) offset = SoftMinZoom - z;
        if (!Mathf::Approximately(offset, 0.0f)) {
            float velocity = 0.0f;
            z = Mathf::SmoothDamp(z, z + offset, velocity, zoomElasticity, std::numeric_limits<float>::infinity(), dt) +
                velocity;
        }
    }
    z = std::clamp(z, MaxZoom, MinZoom);
    if (!Mathf::Approximately(z, _zoom)) {
        _zoom = z;
        if (!_interacting) {
            // The target follows the corrected zoom, or the smoothing would pull it back out
            // again.
            _zoomTarget = z;
            _zoomVelocity = 0.0f;
        }
    }
}

Vector2 WorldMapCameraControl::BoundsShift(Vector2 visibleMin, Vector2 visibleMax, Vector2 boundsMin,
                                           Vector2 boundsMax) {
    // With bounds 0 to 100, a visible span of -10 to 50 gives +10, and one of 60 to 120 gives -20.
    return {std::max(0.0f, boundsMin.x - visibleMin.x) + std::min(0.0f, boundsMax.x - visibleMax.x),
            std::max(0.0f, boundsMin.y - visibleMin.y) + std::min(0.0f, boundsMax.y - visibleMax.y)};
}

}  // namespace Korv
