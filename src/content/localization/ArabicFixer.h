#pragma once
// Right-to-left shaping for the Arabic culture: every letter takes the
// presentation form of its position in the word, lam with a following alef
// becomes one ligature, vowel marks go, Western digits become Arabic-Indic
// (except inside a colour tag's code) and each line is reversed so that it
// reads right to left when drawn left to right, while runs of Latin letters,
// digits, symbols and punctuation keep their own order.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Korv::Translation {

struct TashkeelLocation {
    char16_t tashkeel;
    int position;  // index in the line before removal
};

struct ArabicMapping {
    std::uint32_t from;
    std::uint32_t to;
};

// Arabic letters to their isolated presentation forms.
class ArabicTable {
public:
    static const ArabicTable& ArabicMapper();
    std::uint32_t Convert(std::uint32_t c) const;
    const std::vector<ArabicMapping>& mapList() const { return mapList_; }

private:
    ArabicTable();
    std::vector<ArabicMapping> mapList_;
};

// The shaping steps. The flags are shared, as the shaping runs on the main
// thread only.
class ArabicFixerTool {
public:
    static bool showTashkeel;
    static bool useHinduNumbers;
    static bool isParsingColor;

    static std::u16string FixLine(const std::u16string& str);
    // The same, appended to out; the working texts are the thread's own.
    static void AppendFixedLine(std::u16string_view str, std::u16string& out);
    static std::u16string RemoveTashkeel(const std::u16string& str, std::vector<TashkeelLocation>& locations);
    static void RemoveTashkeelInto(std::u16string_view str, std::vector<TashkeelLocation>& locations,
                                   std::u16string& out);
    static std::u16string ReturnTashkeel(const std::u16string& letters, const std::vector<TashkeelLocation>& locations);
    static void ReturnTashkeelInPlace(std::u16string& letters, const std::vector<TashkeelLocation>& locations);

    static bool IsIgnoredCharacter(char16_t c);
    // Whether the line's reversal keeps c in a run read left to right (a
    // digit, a Latin letter, a symbol, punctuation, or a character beyond
    // the 16-bit range).
    static bool StaysInLeftToRightRun(char32_t c);
    // The right-to-left mark: of none of a run's kinds, so the reversal ends
    // a run there, and drawn as nothing.
    static constexpr const char* RunBoundary = "\u200F";
    static bool IsLeadingLetter(const std::u16string& letters, size_t i);
    static bool IsFinishingLetter(const std::u16string& letters, size_t i);
    static bool IsMiddleLetter(const std::u16string& letters, size_t i);
};

class ArabicFixer {
public:
    // The form the game uses: marks removed, Arabic-Indic digits.
    static std::string Fix(const std::string& str);
    static std::string Fix(const std::string& str, bool showTashkeel, bool useHinduNumbers);
    static std::u16string Fix(const std::u16string& str, bool showTashkeel, bool useHinduNumbers);
    // The same into result (cleared first; not str itself).
    static void FixInto(std::u16string_view str, bool showTashkeel, bool useHinduNumbers, std::u16string& result);
    // The game's form in place: a text shaped again and again (a counter)
    // reuses its own room and the thread's working texts, allocating nothing
    // once they are long enough.
    static void FixInPlace(std::string& text);
};

}  // namespace Korv::Translation
