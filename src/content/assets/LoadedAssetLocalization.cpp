/*
 * Holds three independent groups, for title, subtitle and text, each made of a locale list, a list
 * of localized strings, a style name and a lookup table. The accessors pass their group's lists
 * and table to the inherited GetLocalization, and style names are parsed when asked for.
 */
#include "content/assets/LoadedAssetLocalization.h"

#include "core/EnumNames.h"

namespace Korv {

// The nine arguments have just two types, so swapping two lists or two style names still compiles;
// keep the order title, subtitle, text.
LoadedAssetLocalization::LoadedAssetLocalization(
    std::vector<std::string> titleLocales, std::vector<std::string> localizedTitles, std::string titleTextStyleType,
    std::vector<std::string> subtitleLocales, std::vector<std::string> localizedSubtitles,
    std::string subtitleTextStyleType, std::vector<std::string> textLocales, std::vector<std::string> localizedTexts,
    std::string textTextStyleType)
    : _titleLocales(std::move(titleLocales)),
      _localizedTitles(std::move(localizedTitles)),
      _titleTextStyleType(std::move(titleTextStyleType)),
      _subtitleLocales(std::move(subtitleLocales)),
      _localizedSubtitles(std::move(localizedSubtitles)),
      _subtitleTextStyleType(std::move(subtitleTextStyleType)),
      _textLocales(std::move(textLocales)),
      _localizedTexts(std::move(localizedTexts)),
      _textTextStyleType(std::move(textTextStyleType)) {}

std::optional<std::string> LoadedAssetLocalization::Title() {
    return GetLocalization(&_titleLocales, &_localizedTitles, _titles, true);
}

std::optional<std::string> LoadedAssetLocalization::Subtitle() {
    return GetLocalization(&_subtitleLocales, &_localizedSubtitles, _subtitles, true);
}

std::optional<std::string> LoadedAssetLocalization::Text() {
    return GetLocalization(&_textLocales, &_localizedTexts, _texts, true);
}

TextStyleType LoadedAssetLocalization::ParseStyle(const std::string& name) {
    // An unknown style name falls back to None, so it does not stop the text from being shown.
    return EnumNames<TextStyleType>::Parse(name, true).value_or(TextStyleType::None);
}

}  // namespace Korv
