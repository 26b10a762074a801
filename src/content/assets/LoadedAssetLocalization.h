#pragma once
// Per-culture title, subtitle and body texts carried in server data next
// to a downloaded asset, each with the name of its text style.
#include <optional>
#include <string>
#include <vector>

#include "content/localization/JSONLocalization.h"
#include "ui/types/TextStyleType.h"

namespace Korv {

class LoadedAssetLocalization : public Translation::JSONLocalization {
public:
    LoadedAssetLocalization() = default;
    LoadedAssetLocalization(std::vector<std::string> titleLocales, std::vector<std::string> localizedTitles,
                            std::string titleTextStyleType, std::vector<std::string> subtitleLocales,
                            std::vector<std::string> localizedSubtitles, std::string subtitleTextStyleType,
                            std::vector<std::string> textLocales, std::vector<std::string> localizedTexts,
                            std::string textTextStyleType);

    // The current culture's text, else the English one, else nothing.
    std::optional<std::string> Title();
    std::optional<std::string> Subtitle();
    std::optional<std::string> Text();

    // The style name read as a member name in any case; None when it names none.
    TextStyleType TitleTextStyleType() const { return ParseStyle(_titleTextStyleType); }
    TextStyleType SubtitleTextStyleType() const { return ParseStyle(_subtitleTextStyleType); }
    TextStyleType TextTextStyleType() const { return ParseStyle(_textTextStyleType); }

private:
    static TextStyleType ParseStyle(const std::string& name);

    std::vector<std::string> _titleLocales;
    std::vector<std::string> _localizedTitles;
    std::string _titleTextStyleType;
    std::vector<std::string> _subtitleLocales;
    std::vector<std::string> _localizedSubtitles;
    std::string _subtitleTextStyleType;
    std::vector<std::string> _textLocales;
    std::vector<std::string> _localizedTexts;
    std::string _textTextStyleType;

    Table _titles;
    Table _subtitles;
    Table _texts;
};

}  // namespace Korv
