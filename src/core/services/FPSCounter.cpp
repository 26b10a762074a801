/*
 * Start builds an overlay canvas with one text label, and Update counts frames and unscaled time
 * until an interval is full, then writes the average rate in its colour. The label is held weakly,
 * so counting goes on without it.
 */
#include "core/services/FPSCounter.h"

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace Korv {

Color FPSCounter::ColorForRate(int framesPerSecond) {
    if (framesPerSecond <= 14) return Color(1, 0, 0);
    if (framesPerSecond <= 24) return Color(1, 0.647f, 0);
    if (framesPerSecond <= 44) return Color(1, 0.92f, 0.016f);
    return Color(0, 1, 0);
}

void FPSCounter::Start() {
    GameObject* overlay = GameObject::Create("FPSCounterCanvas", GetGameObject());
    auto* canvas = overlay->AddComponent<UI::Canvas>();
    canvas->SetRenderMode(UI::RenderMode::ScreenSpaceOverlay);
    canvas->SetSortingOrder(SortingOrder);
    GameObject* labelObject = GameObject::Create("FPS", overlay);
    auto* rect = UI::RectTransform::Of(labelObject);
    // Anchor and pivot share the top left corner, so the position below is an inset of 10 units
    // from that corner.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({200, 50});
    rect->SetAnchoredPosition({10, -10});
    auto* label = labelObject->AddComponent<UI::Text>();
    label->SetFont(UI::FontRegistry::Default());
    label->SetFontSize(FontSize);
    label->SetFontStyle(UI::FontStyle::Bold);
    label->SetAlignment(UI::TextAnchor::UpperLeft);
    label->SetColor(Color::Green());
    label->SetRaycastTarget(false);
    labelObject->AddComponent<UI::Outline>()->SetEffectColor(Color::Black());
    _label = label;
}

void FPSCounter::Update() {
    const float delta = Time::UnscaledDeltaTime();
    _deltaTimeSum += delta;
    ++_frames;
    _timer += delta;
    if (_timer < UpdateFPSInterval) return;
    // Keeps the part beyond the interval, so refreshes do not drift: 0.112 leaves about 0.012. A
    // frame of 0.35 seconds still causes a single refresh.
    _timer = std::fmod(_timer, UpdateFPSInterval);
    if (_frames > 0 && _deltaTimeSum > 0) {
        // Rounds down: 7 frames in 0.112 seconds are 62.5, shown as 62.
        const int rate = static_cast<int>(std::floor(static_cast<float>(_frames) / _deltaTimeSum));
        if (UI::Text* label = _label.Get()) {
            label->SetText(std::to_string(rate));
            label->SetColor(ColorForRate(rate));
        }
    }
    _frames = 0;
    _deltaTimeSum = 0;
}

}  // namespace Korv
