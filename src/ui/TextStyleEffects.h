#pragma once
// Adds, updates and removes the effect components that text styles put on
// a text's object (shadow, outline, gradient); shared by KorvText and
// TextStyleView, which keep the references.
#include "engine/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/ui/Graphic.h"
#include "ui/UITextGradient.h"

namespace Korv {

class TextStyleEffects {
public:
    // Adds the effect to the text's object when none is held, then sets its
    // colour and distance.
    static void AddShadow(UI::Graphic& text, WeakRef<UI::Shadow>& held, const Color& color, Vector2 distance);
    static void AddOutline(UI::Graphic& text, WeakRef<UI::Outline>& held, const Color& color, Vector2 distance);
    static void AddGradient(UI::Graphic& text, WeakRef<UITextGradient>& held, const Color& top, const Color& bottom,
                            float colorFadeOffset);

    // Destroys the held effect and forgets it; nothing without one.
    template <typename T>
    static void Remove(UI::Graphic& text, WeakRef<T>& held) {
        T* effect = held.Get();
        held.Reset();
        if (!effect) return;
        Component::Destroy(effect);
        // The effect leaves at the end of the frame; the text must not wait
        // for that to drop it from its mesh.
        text.SetVerticesDirty();
    }
};

}  // namespace Korv
