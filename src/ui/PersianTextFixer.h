#pragma once
// Right-to-left shaping of Persian text for left-to-right drawing: each
// letter takes the presentation form of its place in the word and every line
// is reordered to read right to left, with Persian digits. It works as the
// Arabic shaper does (so rich-text tags written mirrored come out right) and
// adds the Persian letter forms that shaper lacks: Farsi yeh and keheh.
#include <string>

namespace Korv {

class PersianTextFixer {
public:
    static std::string Fix(const std::string& text);
    // The same in place, reusing the text's room.
    static void FixInPlace(std::string& text);
};

}  // namespace Korv
