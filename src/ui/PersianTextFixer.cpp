#include "ui/PersianTextFixer.h"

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
    }
    Translation::ArabicFixer::FixInto(units, false, true, shaped);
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
