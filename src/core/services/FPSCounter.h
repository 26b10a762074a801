#pragma once
// Development aid: a frame-rate label drawn above everything, coloured by
// the rate. Only a counter placed in a scene shows anything.
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/ui/Text.h"

namespace Korv {

class FPSCounter : public Component {
public:
    static constexpr float UpdateFPSInterval = 0.1f;
    static constexpr int SortingOrder = 32767;
    static constexpr int FontSize = 30;

    // Called when the welcome view initialises; the shipped game creates no counter.
    static void Create() {}

    // Red up to 14, orange up to 24, yellow up to 44, green above.
    static Color ColorForRate(int framesPerSecond);

    // The label while the counter runs (tests).
    UI::Text* Label() const { return _label.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    WeakRef<UI::Text> _label;
    float _deltaTimeSum = 0;
    int _frames = 0;
    float _timer = 0;
};

}  // namespace Korv
