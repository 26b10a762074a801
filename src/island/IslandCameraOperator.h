#pragma once
// The island model's handle on its camera: model code asks it to show a grid
// object, a road agent or the nearest buyable expansion without knowing the
// view; the island camera view listens.
#include "core/Event.h"
#include "island/CameraOperator.h"
#include "island/GridPoint.h"
#include "island/IGridObject.h"

namespace Korv {

class IslandCameraOperator : public CameraOperator {
public:
    static constexpr float DefaultAnimationDuration = 0.6f;

    Event<GridPoint, float> ScrollToEvent;
    Event<float> ScrollToClosestExpansionEvent;

    void ScrollTo(const IGridObject& target, float duration) { ScrollToEvent.Fire(target.Area().Center(), duration); }
    // Road agents pass their current position.
    void ScrollTo(const GridPoint& position, float duration) { ScrollToEvent.Fire(position, duration); }
    void ScrollToClosestExpansion(float duration) { ScrollToClosestExpansionEvent.Fire(duration); }
};

}  // namespace Korv
