/*
 * Localises a separate text component: SetLocalizedString stores the value, and Apply translates,
 * shapes, aligns and picks the font from the recorded alignment and default font. Changing an
 * authored setting shows only at the next Apply.
 */
#include "ui/LocalizedText.h"

#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "ui/KorvText.h"
#include "ui/LocalizedTextRules.h"

namespace Korv {

using Translation::Localization;

// Looks the text up on its own object when none is set or the one held is gone, so callers must
// expect null.
UI::Text* LocalizedText::TextField() {
    if (!_text.Get()) {
        if (GameObject* go = GetGameObject()) _text = go->GetComponent<UI::Text>();
    }
    UI::Text* text = _text.Get();
    if (text && !_originalAlignment) _originalAlignment = text->Alignment();
    return text;
}

void LocalizedText::Start() {
    // Recorded before the key is applied, because Apply chooses the font from it.
    if (UI::Text* text = TextField()) _defaultFont = text->GetFont();
    if (!_staticKey.empty() && !_value) SetLocalizedString(Localization::Key(_staticKey));
}

void LocalizedText::SetLocalizedString(Translation::ILocalizedStringPtr value) {
    _value = std::move(value);
    Apply();
}

void LocalizedText::Apply() {
    UI::Text* text = TextField();
    if (!text) return;
    if (!_value) {
        text->SetText(std::string());
        return;
    }
    Translation::ILocalizedStringPtr shown = _toUpper ? Localization::ToUpper(_value) : _value;
    std::string translated = LocalizedTextRules::ShapeForCurrentCulture(shown->Translate());
    if (_adjustAlignment) {
        // Holds a value here: TextField records the alignment whenever it returns a text, and a
        // null text has already returned above.
        const UI::TextAnchor authored = *_originalAlignment;
        text->SetAlignment(LocalizedTextRules::IsCurrentCultureRightToLeft() ? HorizontallySwapTextAnchor(authored)
                                                                            : authored);
    }
    text->SetFont(LocalizedTextRules::GetSupportedFont(_defaultFont));
    text->SetText(translated);
}

UI::TextAnchor LocalizedText::HorizontallySwapTextAnchor(UI::TextAnchor anchor) {
    return KorvText::HorizontallySwapTextAnchor(anchor);
}

}  // namespace Korv
