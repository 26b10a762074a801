/*
 * Turns an ILocalizedString into the drawn text and picks the font size it is drawn at. Setting a
 * string runs ApplyLocalizedText, which translates, shapes, aligns and picks the font in one pass,
 * working from the recorded alignment and font rather than the current ones, so it can be repeated
 * after a culture change. Size is settled later, in OnPopulateMesh: ChooseFontSize stores its
 * answer in _actualFontSize, which the preferred width and height then measure with. Styles go
 * through TextStyleEffects, with one weak reference kept for each effect.
 */
#include "ui/KorvText.h"

#include <algorithm>

#include "content/localization/Localization.h"
#include "ui/LocalizedTextRules.h"
#include "ui/TextStyleAssetCollection.h"
#include "ui/TextStyleEffects.h"

namespace Korv {

using Translation::Localization;

// Sorted because ChooseFontSize treats positions in this list as an order of size and steps down
// through them; the order in which the enum lists its values does not matter.
const std::vector<std::int32_t> KorvText::ValidFontSizes = [] {
    std::vector<std::int32_t> sizes;
    for (Korv::FontSize size : EnumNames<Korv::FontSize>::Values()) sizes.push_back(static_cast<std::int32_t>(size));
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}();

void KorvText::Awake() {
    UI::Text::Awake();
    // A string set before the text was first active has recorded it already.
    if (!_originalAlignment) _originalAlignment = Alignment();
    // Until the first mesh build this is the size that layout measures with; a wanted size of None
    // leaves it at 0, which EffectiveSize replaces with the element's own size.
    _actualFontSize = static_cast<int>(_fontSize);
    _defaultFont = GetFont();
}

void KorvText::Start() {
    UI::Text::Start();
    // A string set from code before Start wins over the authored key. The key is read only here,
    // so changing it later does not change the shown text.
    if (!_localizedTextKey.empty() && !_localizedString) SetLocalizedString(Localization::Key(_localizedTextKey));
}

void KorvText::SetLocalizedString(Translation::ILocalizedStringPtr value) {
    _localizedString = std::move(value);
    ApplyLocalizedText();
}

void KorvText::ApplyLocalizedText() {
    if (!_localizedString) {
        // Without a string the text is emptied, while alignment and font stay as the last string
        // left them.
        SetText(std::string());
        return;
    }
    // AppendTranslation adds to the end, so the previous translation has to go first; clearing
    // keeps the buffer for reuse.
    _translated.clear();
    if (_toUpper) {
        Localization::ToUpper(_localizedString)->AppendTranslation(_translated);
    } else {
        _localizedString->AppendTranslation(_translated);
    }
    // In place: the shaped text keeps the room of the last one.
    if (_shaped) LocalizedTextRules::ShapeInPlaceForCurrentCulture(_translated);
    if (_adjustAlignment) {
        // Mirrors the recorded alignment, not the current one, so repeated calls do not flip back
        // and forth: an authored UpperLeft gives UpperRight on each call under a right-to-left
        // culture, and UpperLeft again once the culture reads left to right.
        SetAlignment(LocalizedTextRules::IsCurrentCultureRightToLeft() ? HorizontallySwapTextAnchor(OriginalAlignment())
                                                                      : OriginalAlignment());
    }
    // Chosen from the recorded default font for the same reason: a substitute picked for one
    // culture must not become the starting point for the next.
    SetFont(LocalizedTextRules::GetSupportedFont(_defaultFont));
    SetText(_translated);
}

void KorvText::ApplyStyle(TextStyleType textStyleType) {
    if (textStyleType == TextStyleType::None) return;
    // Remembered before the lookup, so GetTextStyleType reports the requested type even when there
    // is no collection or no style for it.
    _textStyleType = textStyleType;
    TextStyleAssetCollection* collection = TextStyleAssetCollection::Instance();
    if (!collection) return;
    if (TextStyleSettingsPtr style = collection->GetAsset(textStyleType)) ApplyStyle(*style);
}

// An effect the style lacks is removed rather than skipped; otherwise a text going from an
// outlined style to a plain one would keep its old outline.
void KorvText::ApplyStyle(const TextStyleSettings& style) {
    SetColor(style.TextColor());
    if (style.HasGradient()) {
        AddGradient(style.GradientTopColor(), style.GradientBottomColor(), style.GradientColorFadeOffset());
    } else {
        RemoveGradient();
    }
    if (style.HasOutline()) {
        AddOutline(style.OutlineColor(), style.OutlineSize());
    } else {
        RemoveOutline();
    }
    if (style.HasShadow()) {
        AddShadow(style.ShadowColor(), style.ShadowSize());
    } else {
        RemoveShadow();
    }
}

void KorvText::AddShadow(const Color& effectColor, Vector2 effectDistance) {
    TextStyleEffects::AddShadow(*this, _shadow, effectColor, effectDistance);
}
void KorvText::RemoveShadow() { TextStyleEffects::Remove(*this, _shadow); }
void KorvText::AddOutline(const Color& effectColor, Vector2 effectDistance) {
    TextStyleEffects::AddOutline(*this, _outline, effectColor, effectDistance);
}
void KorvText::RemoveOutline() { TextStyleEffects::Remove(*this, _outline); }
void KorvText::AddGradient(const Color& topColor, const Color& bottomColor, float colorFadeOffset) {
    TextStyleEffects::AddGradient(*this, _gradient, topColor, bottomColor, colorFadeOffset);
}
void KorvText::RemoveGradient() { TextStyleEffects::Remove(*this, _gradient); }

// Unlike SetWantedFontSize, this also changes the element's own size and updates _actualFontSize
// at once, so preferred sizes read before the next mesh build already use the new value.
void KorvText::ApplyFontSize(Korv::FontSize fontSize) {
    if (fontSize == Korv::FontSize::None) return;
    _fontSize = fontSize;
    SetFontSize(static_cast<int>(fontSize));
    _actualFontSize = FontSize();
}

void KorvText::SetDynamicFontSize(bool value) {
    if (_dynamicFontSize == value) return;
    _dynamicFontSize = value;
    SetVerticesDirty();
    SetLayoutDirty();
}

// Only records the wish and asks for a rebuild; _actualFontSize follows when OnPopulateMesh next
// runs ChooseFontSize.
void KorvText::SetWantedFontSize(Korv::FontSize size) {
    if (_fontSize == size) return;
    _fontSize = size;
    SetVerticesDirty();
    SetLayoutDirty();
}

void KorvText::SetMinFontSize(Korv::FontSize size) {
    if (_minFontSize == size) return;
    _minFontSize = size;
    SetVerticesDirty();
}

// ApplyLocalizedText reads this before it first sets an alignment, so the value recorded is the
// one from before any mirroring, even if a string arrives ahead of Awake.
UI::TextAnchor KorvText::OriginalAlignment() {
    if (!_originalAlignment) _originalAlignment = Alignment();
    return *_originalAlignment;
}

// Applying it twice gives back the anchor it started from.
UI::TextAnchor KorvText::HorizontallySwapTextAnchor(UI::TextAnchor anchor) {
    switch (anchor) {
        case UI::TextAnchor::UpperLeft: return UI::TextAnchor::UpperRight;
        case UI::TextAnchor::UpperRight: return UI::TextAnchor::UpperLeft;
        case UI::TextAnchor::MiddleLeft: return UI::TextAnchor::MiddleRight;
        case UI::TextAnchor::MiddleRight: return UI::TextAnchor::MiddleLeft;
        case UI::TextAnchor::LowerLeft: return UI::TextAnchor::LowerRight;
        case UI::TextAnchor::LowerRight: return UI::TextAnchor::LowerLeft;
        default: return anchor;
    }
}

// With the dynamic search off, the wanted size is used, or the last size when none is wanted. With
// it on, sizes are tried from the wanted one down to the minimum. If the list were 0, 12, 16, 20
// with minimum 12 and wanted 20, a would be 1 and b 3, so 20, 16 and 12 are tried in turn, and 12
// is taken whatever it measures.
int KorvText::ChooseFontSize() {
    if (!_dynamicFontSize) return _fontSize != Korv::FontSize::None ? static_cast<int>(_fontSize) : _actualFontSize;
    const auto& sizes = ValidFontSizes;
    const auto a = std::find(sizes.begin(), sizes.end(), static_cast<std::int32_t>(_minFontSize)) - sizes.begin();
    const auto b = std::find(sizes.begin(), sizes.end(), static_cast<std::int32_t>(_fontSize)) - sizes.begin();
    // A wanted size below the minimum leaves nothing to search, so the last size stays.
    if (b < a) return _actualFontSize;
    UI::RectTransform* rt = GetRectTransform();
    const Vector2 rect = rt ? rt->Size() : Vector2{};
    const float pixelsPerUnit = PixelsPerUnit();
    int size = _actualFontSize;
    for (auto k = b; k >= a; --k) {
        size = sizes[static_cast<std::size_t>(k)];
        // The block is measured in pixels while the box is in canvas units, hence the division by
        // pixelsPerUnit in the test below. A candidate of 0 is measured at the element's own size.
        const Vector2 generated = MeasuredBlock(MeasuringSettings(rect, EffectiveSize(size)));
        if (generated.x / pixelsPerUnit <= rect.x || generated.y / pixelsPerUnit <= rect.y || k == a) break;
    }
    return size;
}

// Works on a copy of the element's settings, so trying a candidate size does not touch the element
// or mark it dirty.
UI::TextGenerationSettings KorvText::MeasuringSettings(Vector2 box, int fontSize) const {
    UI::TextGenerationSettings settings = GetGenerationSettings(box);
    settings.fontSize = fontSize;
    settings.resizeTextForBestFit = false;
    settings.updateBounds = true;
    settings.verticalOverflow = UI::VerticalWrapMode::Overflow;
    return settings;
}

Vector2 KorvText::MeasuredBlock(const UI::TextGenerationSettings& settings) const {
    // PreferredWidth and PreferredHeight use this same generator, so a layout left in it lasts
    // only until the next measurement.
    UI::TextGenerator& generator = CachedTextGeneratorForLayout();
    generator.Populate(GetText(), settings);
    return generator.BlockSize();
}

void KorvText::OnPopulateMesh(UI::VertexHelper& vh) {
    // Without a font nothing is built and the last chosen size is kept.
    if (!GetFont()) return;
    _actualFontSize = ChooseFontSize();
    // The toolkit's own mesh building at the chosen size: the element's size
    // and best-fit flag are switched for the build and put back, without
    // marking the text dirty again.
    const int ownSize = FontSize();
    const bool ownBestFit = ResizeTextForBestFit();
    // Must be raised before the first setter and lowered after the last one, since
    // SetVerticesDirty and SetLayoutDirty ignore requests only while it is set. With an own size
    // of 20 and a chosen 32, the mesh is built at 32 and FontSize reads 20 again afterwards.
    _buildingMesh = true;
    SetFontSize(EffectiveSize(_actualFontSize));
    SetResizeTextForBestFit(false);
    UI::Text::OnPopulateMesh(vh);
    SetFontSize(ownSize);
    SetResizeTextForBestFit(ownBestFit);
    _buildingMesh = false;
}

void KorvText::SetVerticesDirty() {
    // A request let through here would come from the build itself and ask for yet another build.
    if (_buildingMesh) return;
    UI::Text::SetVerticesDirty();
}

void KorvText::SetLayoutDirty() {
    if (_buildingMesh) return;
    UI::Text::SetLayoutDirty();
}

UI::TextGenerationSettings KorvText::GetCustomGenerationSettings(Vector2 extents) const {
    UI::TextGenerationSettings settings = GetGenerationSettings(extents);
    // Layout has to measure at the size the mesh uses, which can differ from the element's own;
    // best fit is off so that the toolkit does not choose a third one.
    settings.fontSize = EffectiveSize(_actualFontSize);
    settings.resizeTextForBestFit = false;
    return settings;
}

float KorvText::PreferredWidth() const {
    UI::TextGenerationSettings settings = GetCustomGenerationSettings({0, 0});
    // The generator answers in pixels; 240 pixels at 2 pixels per unit is a preferred width of
    // 120.
    return CachedTextGeneratorForLayout().GetPreferredWidth(GetText(), settings) / PixelsPerUnit();
}

float KorvText::PreferredHeight() const {
    UI::RectTransform* rt = GetRectTransform();
    // The height depends on where lines wrap, so the current width is passed in; without a rect
    // transform it counts as 0.
    UI::TextGenerationSettings settings = GetCustomGenerationSettings({rt ? rt->Width() : 0.0f, 0});
    return CachedTextGeneratorForLayout().GetPreferredHeight(GetText(), settings) / PixelsPerUnit();
}

}  // namespace Korv
