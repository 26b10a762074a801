#pragma once
// The game's text component: the toolkit's text showing an ILocalizedString,
// with an optional translation key set by the scene's authors, upper-casing,
// right-to-left shaping and alignment mirroring, text styles, the game's
// fixed font sizes and an optional search for the largest size that fits.
// Views never set the shown text; they set LocalizedString.
//
// Authored settings (key, upper-casing, sizes, alignment) are set before
// the object first becomes active: the authored alignment, size and font are
// recorded when the component is created.
#include <optional>
#include <string>
#include <vector>

#include "content/assets/MaterialType.h"
#include "content/types/ILocalizedString.h"
#include "engine/WeakRef.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "ui/FontSize.h"
#include "ui/TextStyleSettings.h"
#include "ui/types/TextStyleType.h"
#include "ui/UITextGradient.h"

namespace Korv {

class KorvText : public UI::Text {
public:
    // Every FontSize value in ascending order, None first.
    static const std::vector<std::int32_t> ValidFontSizes;

    const Translation::ILocalizedStringPtr& LocalizedString() const { return _localizedString; }
    // Stores the string and shows its translation at once.
    void SetLocalizedString(Translation::ILocalizedStringPtr value);

    // None does nothing; otherwise the style of that type from the text
    // style collection is applied and remembered.
    void ApplyStyle(TextStyleType textStyleType);
    // Colour, then gradient, outline and shadow (added or removed).
    void ApplyStyle(const TextStyleSettings& style);
    TextStyleType GetTextStyleType() const { return _textStyleType; }

    void AddShadow(const Color& effectColor, Vector2 effectDistance);
    void RemoveShadow();
    void AddOutline(const Color& effectColor, Vector2 effectDistance);
    void RemoveOutline();
    void AddGradient(const Color& topColor, const Color& bottomColor, float colorFadeOffset);
    void RemoveGradient();
    UI::Shadow* GetShadow() const { return _shadow.Get(); }
    UI::Outline* GetOutline() const { return _outline.Get(); }
    UITextGradient* GetGradient() const { return _gradient.Get(); }

    // None does nothing; otherwise the wanted size and the element's own
    // size become the value.
    void ApplyFontSize(Korv::FontSize fontSize);
    void SetDefaultFont(UI::FontPtr font) { _defaultFont = std::move(font); }
    const UI::FontPtr& DefaultFont() const { return _defaultFont; }

    // The alignment as authored, recorded once.
    UI::TextAnchor OriginalAlignment();
    // Left and right swap in each row; the centre column stays.
    static UI::TextAnchor HorizontallySwapTextAnchor(UI::TextAnchor anchor);

    // Authored settings.
    const std::string& LocalizedTextKey() const { return _localizedTextKey; }
    void SetLocalizedTextKey(std::string key) { _localizedTextKey = std::move(key); }
    bool ToUpper() const { return _toUpper; }
    void SetToUpper(bool value) { _toUpper = value; }
    bool AdjustAlignment() const { return _adjustAlignment; }
    void SetAdjustAlignment(bool value) { _adjustAlignment = value; }
    // Shown as it is, not shaped for a right-to-left language: a code the
    // player types back must keep its characters and their order.
    void SetShaped(bool value) { _shaped = value; }
    bool DynamicFontSize() const { return _dynamicFontSize; }
    void SetDynamicFontSize(bool value);
    Korv::FontSize WantedFontSize() const { return _fontSize; }
    void SetWantedFontSize(Korv::FontSize size);
    Korv::FontSize MinFontSize() const { return _minFontSize; }
    void SetMinFontSize(Korv::FontSize size);
    Korv::MaterialType GetMaterialType() const { return _materialType; }
    void SetMaterialType(Korv::MaterialType type) { _materialType = type; }

    // The size the last layout used.
    int ActualFontSize() const { return _actualFontSize; }

    // Layout reads these at the size actually used.
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    UI::TextGenerationSettings GetCustomGenerationSettings(Vector2 extents) const;

    void SetVerticesDirty() override;
    void SetLayoutDirty() override;

protected:
    void Awake() override;
    void Start() override;
    void OnPopulateMesh(UI::VertexHelper& vh) override;
    // The size the mesh is built at (a text that fits itself to its box
    // chooses its own).
    virtual int ChooseFontSize();
    // A size of 0 (no wanted size) lays the text out at the element's own size.
    int EffectiveSize(int size) const { return size > 0 ? size : FontSize(); }
    // Settings that measure the text in a box at a font size: no best fit,
    // and no truncation, so a text cut off at the bottom shows as too tall.
    UI::TextGenerationSettings MeasuringSettings(Vector2 box, int fontSize) const;
    // The block the text takes laid out with them, in pixels (the layout
    // generator keeps that layout).
    Vector2 MeasuredBlock(const UI::TextGenerationSettings& settings) const;

private:
    void ApplyLocalizedText();

    TextStyleType _textStyleType = TextStyleType::None;
    Korv::MaterialType _materialType = Korv::MaterialType::None;
    WeakRef<UI::Shadow> _shadow;
    WeakRef<UI::Outline> _outline;
    WeakRef<UITextGradient> _gradient;
    std::string _localizedTextKey;
    bool _toUpper = false;
    bool _adjustAlignment = true;
    bool _shaped = true;
    bool _dynamicFontSize = false;
    Korv::FontSize _fontSize = Korv::FontSize::None;
    Korv::FontSize _minFontSize = Korv::FontSize::None;
    Translation::ILocalizedStringPtr _localizedString;
    int _actualFontSize = 0;
    std::optional<UI::TextAnchor> _originalAlignment;
    UI::FontPtr _defaultFont;
    bool _buildingMesh = false;
    // The translation being shown, kept so a counter's new value reuses its room.
    std::string _translated;
};

}  // namespace Korv
