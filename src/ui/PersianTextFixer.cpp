#include "ui/PersianTextFixer.h"

#include <string>

#include "content/localization/ArabicFixer.h"
#include "core/Utf.h"

namespace Korv {

namespace {

// Farsi yeh and keheh join like Arabic yeh and kaf; they are shaped as those
// and turned back into their own presentation forms afterwards.
constexpr char16_t FarsiYeh = 0x06CC;
constexpr char16_t ArabicYeh = 0x064A;
constexpr char16_t Keheh = 0x06A9;
constexpr char16_t ArabicKaf = 0x0643;

// The zero-width non-joiner (U+200C, as in "mi-resand") ends a join inside a word: the letter
// before it takes its final or isolated form, the one after it its initial or
// isolated form, and the mark itself draws nothing. The Arabic shaping does not
// know the mark, so it is handed the isolated hamza form in its place (a letter
// that joins neither neighbour and stays among the words when the line is
// reversed), which is then dropped. Persian text itself writes hamza as U+0621,
// which the shaping never turns into U+FE80 (hamza keeps its input character).
constexpr char16_t NonJoiner = 0x200C;
constexpr char16_t JoinBreak = 0xFE80;

char16_t PersianForm(char16_t c) {
    if (c >= 0xFEF1 && c <= 0xFEF4) return static_cast<char16_t>(0xFBFC + (c - 0xFEF1));  // yeh forms
    if (c >= 0xFED9 && c <= 0xFEDC) return static_cast<char16_t>(0xFB8E + (c - 0xFED9));  // kaf forms
    if (c >= 0x0660 && c <= 0x0669) return static_cast<char16_t>(0x06F0 + (c - 0x0660));  // digits
    if (c == ArabicYeh) return FarsiYeh;
    if (c == ArabicKaf) return Keheh;
    return c;
}

}  // namespace

void PersianTextFixer::FixInPlace(std::string& text) {
    // The working texts are the thread's own, so a counter shaped every
    // frame allocates nothing once they are long enough.
    thread_local std::u16string units, shaped;
    units.clear();
    Utf::AppendAsUtf16(units, text);
    for (char16_t& c : units) {
        if (c == FarsiYeh) c = ArabicYeh;
        else if (c == Keheh) c = ArabicKaf;
        else if (c == NonJoiner) c = JoinBreak;
    }
    Translation::ArabicFixer::FixInto(units, false, true, shaped);
    std::erase(shaped, JoinBreak);
    for (char16_t& c : shaped) c = PersianForm(c);
    text.clear();
    Utf::AppendAsUtf8(text, shaped);
}

std::string PersianTextFixer::Fix(const std::string& text) {
    std::string shaped = text;
    FixInPlace(shaped);
    return shaped;
}

}  // namespace Korv
