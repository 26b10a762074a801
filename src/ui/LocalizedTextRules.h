#pragma once
// The localisation rules KorvText and LocalizedText share: right-to-left
// shaping of a translated text by the current culture, its writing
// direction, and the font a text falls back to.
#include <string>

#include "engine/ui/Font.h"

namespace Korv {

class LocalizedTextRules {
public:
    // Arabic texts through the Arabic shaper, Persian texts through the
    // Persian one; every other culture's text unchanged.
    static std::string ShapeForCurrentCulture(std::string text);
    // The same in place: a text shaped every frame keeps its room.
    static void ShapeInPlaceForCurrentCulture(std::string& text);
    // The current culture is written right to left.
    static bool IsCurrentCultureRightToLeft();
    // The given font, or the font collection's default one.
    static UI::FontPtr GetSupportedFont(const UI::FontPtr& font);
};

}  // namespace Korv
