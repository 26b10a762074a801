#pragma once
// Where the drifting pictures under a view show, as its canvas draws them:
// each picture's rectangle cut by the masks over it. A picture masked away
// entirely is left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"
#include "ui/FlutteringImage.h"

namespace Korv::Testing {

inline std::vector<RectF> DrawnFlutteringPictures(GameObject* view) {
    std::vector<RectF> shown;
    UI::Canvas* canvas = view ? view->GetComponentInParent<UI::Canvas>() : nullptr;
    if (!canvas) return shown;
    std::vector<UI::CanvasItem> items;
    UI::CanvasWalker::Collect(*canvas, items);
    for (const UI::CanvasItem& item : items) {
        GameObject* picture = item.graphic->GetGameObject();
        if (!picture->GetComponent<FlutteringImage>() || !picture->IsChildOf(view)) continue;
        RectF r = UI::RectTransform::Of(picture)->WorldRect();
        if (item.clipped) {
            const float x0 = std::max(r.x, item.clip.x), y0 = std::max(r.y, item.clip.y);
            const float x1 = std::min(r.XMax(), item.clip.XMax()), y1 = std::min(r.YMax(), item.clip.YMax());
            r = {x0, y0, x1 - x0, y1 - y0};
        }
        if (r.width > 0 && r.height > 0) shown.push_back(r);
    }
    return shown;
}

// Whether the rectangle lies within the area (a hair of rounding allowed).
inline bool Within(const RectF& r, const RectF& area) {
    constexpr float hair = 0.01f;
    return r.x >= area.x - hair && r.y >= area.y - hair && r.XMax() <= area.XMax() + hair &&
           r.YMax() <= area.YMax() + hair;
}

// Passes when some drifting picture under the view shows and every one
// lies within the area; else names where the pictures outside are drawn.
inline ::testing::AssertionResult DriftsOnlyWithin(GameObject* view, const RectF& area) {
    const std::vector<RectF> drawn = DrawnFlutteringPictures(view);
    if (drawn.empty()) return ::testing::AssertionFailure() << "no drifting picture shows";
    ::testing::AssertionResult outside = ::testing::AssertionFailure() << "pictures drawn outside the area at";
    bool any = false;
    for (const RectF& picture : drawn)
        if (!Within(picture, area)) {
            outside << " (" << picture.x << ", " << picture.y << ")";
            any = true;
        }
    return any ? outside : ::testing::AssertionSuccess();
}

}  // namespace Korv::Testing
