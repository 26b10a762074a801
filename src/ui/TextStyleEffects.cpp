/*
 * Puts shadow, outline and gradient components on a text's object, reusing the one the caller's
 * weak reference holds. The adding methods share one lookup and then write the new values, so
 * restyling doesn't stack up components.
 */
#include "ui/TextStyleEffects.h"

namespace Korv {

namespace {

template <typename T>
T* Held(UI::Graphic& text, WeakRef<T>& held) {
    T* effect = held.Get();
    // An effect already marked for destruction still resolves until it is gone; values set on it
    // would vanish with it, so a new one is added.
    if (effect && !effect->IsDestroyRequested()) return effect;
    GameObject* go = text.GetGameObject();
    if (!go) return nullptr;
    effect = go->AddComponent<T>();
    // Kept in the caller's reference, so that the next call or Remove finds this component.
    held = effect;
    return effect;
}

}  // namespace

void TextStyleEffects::AddShadow(UI::Graphic& text, WeakRef<UI::Shadow>& held, const Color& color,
                                 Vector2 distance) {
    if (UI::Shadow* shadow = Held(text, held)) {
        shadow->SetEffectColor(color);
        shadow->SetEffectDistance(distance);
    }
}

void TextStyleEffects::AddOutline(UI::Graphic& text, WeakRef<UI::Outline>& held, const Color& color,
                                  Vector2 distance) {
    if (UI::Outline* outline = Held(text, held)) {
        outline->SetEffectColor(color);
        outline->SetEffectDistance(distance);
    }
}

void TextStyleEffects::AddGradient(UI::Graphic& text, WeakRef<UITextGradient>& held, const Color& top,
                                   const Color& bottom, float colorFadeOffset) {
    if (UITextGradient* gradient = Held(text, held)) gradient->ChangeGradient(top, bottom, colorFadeOffset);
}

}  // namespace Korv
