#pragma once
// Tracks that move and size UI rectangles, some heading for another rectangle.
#include "engine/math/Vector.h"
#include "engine/WeakRef.h"
#include "engine/ui/RectTransform.h"
#include "ui/tweening/TweenerTrack.h"

namespace Tweening {

// The end of a follow track: the rectangle whose position is headed for.
using RectTransformTarget = Korv::WeakRef<Korv::UI::RectTransform>;

class AnchoredPositionTweenerTrack : public TweenerTrack<Korv::UI::RectTransform, Korv::Vector2> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class AnchoredPositionXTweenerTrack : public TweenerTrack<Korv::UI::RectTransform, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class AnchoredPositionYTweenerTrack : public TweenerTrack<Korv::UI::RectTransform, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

class AnchoredPositionZTweenerTrack : public TweenerTrack<Korv::UI::RectTransform, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// Moves x and y of the anchored position.
class RectTransformAnchoredPositionTweenerTrack : public TweenerTrack<Korv::UI::RectTransform, Korv::Vector3> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// Writes the height keeping the anchors, but reads the size delta as its start:
// the two agree only when the anchors coincide vertically.
class RectTransformHeightTweenerTrack : public TweenerTrack<Korv::UI::RectTransform, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// Writes the width keeping the anchors, but reads the size delta as its start:
// the two agree only when the anchors coincide horizontally.
class RectTransformWidthTweenerTrack : public TweenerTrack<Korv::UI::RectTransform, float> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// Heads for another rectangle's world position, read anew at every step.
class RectTransformPositionTweenerTrack : public TweenerTrack<Korv::UI::RectTransform, Korv::Vector3, RectTransformTarget> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// Heads for another rectangle's world x, read anew at every step.
class RectTransformPositionXTweenerTrack : public TweenerTrack<Korv::UI::RectTransform, float, RectTransformTarget> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// Heads for another rectangle's world y, read anew at every step.
class RectTransformPositionYTweenerTrack : public TweenerTrack<Korv::UI::RectTransform, float, RectTransformTarget> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

// Heads for another rectangle's world z, read anew at every step.
class RectTransformPositionZTweenerTrack : public TweenerTrack<Korv::UI::RectTransform, float, RectTransformTarget> {
public:
    void UpdateComponentValue(float evaluatedTime) override;
    void ResetDynamicFromValue() override;
};

}  // namespace Tweening
