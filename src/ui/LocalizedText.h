#pragma once
// Drives a plain toolkit text (its own object's, unless one is set) with the
// same localisation rules as KorvText: translation, upper-casing,
// right-to-left shaping and alignment mirroring.
#include <optional>
#include <string>

#include "content/types/ILocalizedString.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/ui/Text.h"

namespace Korv {

class LocalizedText : public Component {
public:
    const Translation::ILocalizedStringPtr& LocalizedString() const { return _value; }
    void SetLocalizedString(Translation::ILocalizedStringPtr value);

    // The driven text; the first read records its alignment as authored.
    UI::Text* TextField();
    void Apply();
    static UI::TextAnchor HorizontallySwapTextAnchor(UI::TextAnchor anchor);

    // Authored settings.
    const std::string& StaticKey() const { return _staticKey; }
    void SetStaticKey(std::string key) { _staticKey = std::move(key); }
    void SetText(UI::Text* text) { _text = text; }
    bool AdjustAlignment() const { return _adjustAlignment; }
    void SetAdjustAlignment(bool value) { _adjustAlignment = value; }
    bool ToUpper() const { return _toUpper; }
    void SetToUpper(bool value) { _toUpper = value; }

protected:
    void Start() override;

private:
    std::string _staticKey;
    WeakRef<UI::Text> _text;
    bool _adjustAlignment = true;
    bool _toUpper = false;
    Translation::ILocalizedStringPtr _value;
    std::optional<UI::TextAnchor> _originalAlignment;
    UI::FontPtr _defaultFont;
};

}  // namespace Korv
