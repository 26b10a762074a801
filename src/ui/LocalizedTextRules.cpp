/*
 * Looks up the current culture on each call and keeps no state, so a culture change counts from
 * the next call on. Callers have to apply their texts again to show it.
 */
#include "ui/LocalizedTextRules.h"

#include "content/assets/FontAssetCollection.h"
#include "content/localization/ArabicFixer.h"
#include "content/localization/Localization.h"
#include "ui/PersianTextFixer.h"

namespace Korv {

using Translation::Localization;

namespace {

// The font collection's answer; without a collection (or a Default entry)
// the toolkit's default font, which covers every script the game ships.
UI::FontPtr CollectionFont(const UI::FontPtr& font) {
    UI::FontPtr chosen = FontAssetCollection::GetSupportedFont(font);
    return chosen ? chosen : UI::FontRegistry::Default();
}

}  // namespace

// Takes its text by value, so the caller's string stays unshaped.
std::string LocalizedTextRules::ShapeForCurrentCulture(std::string text) {
    ShapeInPlaceForCurrentCulture(text);
    return text;
}

// Expects the translation as written: the shapers reorder the characters, so a text already shaped
// must not be passed in again.
void LocalizedTextRules::ShapeInPlaceForCurrentCulture(std::string& text) {
    if (!Localization::IsCurrentCultureArabic()) return;
    auto culture = Localization::CurrentCulture();
    if (!culture) return;
    // The language code selects the shaper; a culture that passes the check above with any other
    // code leaves the text as it is.
    const std::string& language = culture->Info().TwoLetterISOLanguageName();
    if (language == Localization::ArabicTwoLetterISOIdentifier) Translation::ArabicFixer::FixInPlace(text);
    if (language == Localization::FarsiTwoLetterISOIdentifier) PersianTextFixer::FixInPlace(text);
}

bool LocalizedTextRules::IsCurrentCultureRightToLeft() {
    auto culture = Localization::CurrentCulture();
    // No current culture counts as left to right, so alignments stay as authored.
    return culture && culture->Info().IsRightToLeft();
}

UI::FontPtr LocalizedTextRules::GetSupportedFont(const UI::FontPtr& font) { return CollectionFont(font); }

}  // namespace Korv
