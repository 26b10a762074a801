/*
 * Turns Arabic text in reading order into letter forms ready to be drawn left to right. The entry
 * points split the text at newlines and pass each line to AppendFixedLine, which strips the vowel
 * marks, chooses joined forms, puts the marks back if asked and writes the line out reversed.
 * FixInto sets the two option flags and leaves them set, so FixLine called by itself runs with
 * whatever values stand. The working texts are shared per thread, so a text passed in must not be
 * one that the shaping overwrites.
 */
#include "content/localization/ArabicFixer.h"

#include <unicode/uchar.h>

#include <algorithm>

#include "core/GlobalState.h"
#include "core/Utf.h"

namespace Korv::Translation {

bool ArabicFixerTool::showTashkeel = true;
bool ArabicFixerTool::useHinduNumbers = false;
bool ArabicFixerTool::isParsingColor = false;

namespace {
// Initialising this bool is what makes the registration. The values repeat the definitions above,
// so a changed default has to change in both places.
const bool registeredReset = GlobalState::Register("ArabicFixerTool", [] {
    ArabicFixerTool::showTashkeel = true;
    ArabicFixerTool::useHinduNumbers = false;
    ArabicFixerTool::isParsingColor = false;
});
}  // namespace

namespace {

constexpr char16_t Hamza = 0xFE80;
constexpr char16_t IsolatedLam = 0xFEDD;
constexpr char16_t Marker = 0xFFFF;  // the alef swallowed by a lam-alef ligature

// General categories as the character database reports them.
bool IsPunctuation(char16_t c) {
    switch (u_charType(c)) {
        case U_CONNECTOR_PUNCTUATION:
        case U_DASH_PUNCTUATION:
        case U_START_PUNCTUATION:
        case U_END_PUNCTUATION:
        case U_INITIAL_PUNCTUATION:
        case U_FINAL_PUNCTUATION:
        case U_OTHER_PUNCTUATION:
            return true;
        default:
            return false;
    }
}

bool IsNumber(char16_t c) {
    switch (u_charType(c)) {
        case U_DECIMAL_DIGIT_NUMBER:
        case U_LETTER_NUMBER:
        case U_OTHER_NUMBER:
            return true;
        default:
            return false;
    }
}

bool IsSymbol(char16_t c) {
    switch (u_charType(c)) {
        case U_MATH_SYMBOL:
        case U_CURRENCY_SYMBOL:
        case U_MODIFIER_SYMBOL:
        case U_OTHER_SYMBOL:
            return true;
        default:
            return false;
    }
}

bool IsUpper(char16_t c) { return u_charType(c) == U_UPPERCASE_LETTER; }
bool IsLower(char16_t c) { return u_charType(c) == U_LOWERCASE_LETTER; }
bool IsSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Letters that never join the letter after them (isolated forms).
bool IsNonJoining(char16_t c) {
    // These letters have at most an isolated and a final form, so the larger offsets must not
    // reach them: dal is 0xFEA9, and adding 3 gives 0xFEAC, a form of thal. The codes are isolated
    // forms, so a plain U+062F is not recognised until Convert has mapped it.
    switch (c) {
        case 0xFE8D:  // alef
        case 0xFE81:  // alef with madda
        case 0xFE83:  // alef with hamza above
        case 0xFE87:  // alef with hamza below
        case 0xFE85:  // waw with hamza
        case 0xFEA9:  // dal
        case 0xFEAB:  // thal
        case 0xFEAD:  // reh
        case 0xFEAF:  // zain
        case 0xFB8A:  // jeh
        case 0xFEED:  // waw
        case 0xFEEF:  // alef maksura
        case 0xFE80:  // hamza
            return true;
        default:
            return false;
    }
}

bool BreaksJoinBefore(char16_t prev) {
    // Angle brackets are math symbols in the character database, so IsPunctuation misses them and
    // they are named here.
    return prev == u' ' || prev == u'*' || prev == u'A' || prev == u'>' || prev == u'<' || IsPunctuation(prev) ||
           IsNonJoining(prev);
}

// Reversing a line swaps the ends of a bracket pair. For a beh in parentheses the walk from the
// end turns ")" into "(", then writes beh, then turns "(" into ")", so the pair still encloses the
// letter.
char16_t Mirror(char16_t c) {
    switch (c) {
        case u'(': return u')';
        case u')': return u'(';
        case u'<': return u'>';
        case u'>': return u'<';
        default: return c;
    }
}

}  // namespace

ArabicTable::ArabicTable() {
    // U+0621..U+063A and U+0641..U+064A map in order onto the isolated forms;
    // the four Persian letters have forms in Presentation Forms-A.
    static const std::uint32_t isolated[] = {
        0xFE80, 0xFE81, 0xFE83, 0xFE85, 0xFE87, 0xFE89, 0xFE8D, 0xFE8F, 0xFE93, 0xFE95, 0xFE99, 0xFE9D, 0xFEA1,
        0xFEA5, 0xFEA9, 0xFEAB, 0xFEAD, 0xFEAF, 0xFEB1, 0xFEB5, 0xFEB9, 0xFEBD, 0xFEC1, 0xFEC5, 0xFEC9, 0xFECD,
    };
    // The order of the list is the mapping: k = 7 pairs U+0628, beh, with 0xFE8F. A second list is
    // needed because U+063B to U+0640 have no entry.
    for (std::uint32_t k = 0; k < std::size(isolated); ++k) mapList_.push_back({0x0621 + k, isolated[k]});
    static const std::uint32_t isolated2[] = {
        0xFED1, 0xFED5, 0xFED9, 0xFEDD, 0xFEE1, 0xFEE5, 0xFEE9, 0xFEED, 0xFEEF, 0xFEF1,
    };
    for (std::uint32_t k = 0; k < std::size(isolated2); ++k) mapList_.push_back({0x0641 + k, isolated2[k]});
    mapList_.push_back({0x067E, 0xFB56});  // peh
    mapList_.push_back({0x0686, 0xFB7A});  // tcheh
    mapList_.push_back({0x0698, 0xFB8A});  // jeh
    mapList_.push_back({0x06AF, 0xFB92});  // gaf
}

const ArabicTable& ArabicTable::ArabicMapper() {
    static const ArabicTable table;
    return table;
}

std::uint32_t ArabicTable::Convert(std::uint32_t c) const {
    for (const auto& mapping : mapList_) {
        if (mapping.from == c) return mapping.to;
    }
    return c;
}

// True for a character whose code must not be shifted to a joined form. Ask it about converted
// text: a plain U+0628 counts as ignored, its isolated form 0xFE8F does not.
bool ArabicFixerTool::IsIgnoredCharacter(char16_t c) {
    const bool inRange = (c >= 0xFE70 && c <= 0xFEFF) || c == 0xFB56 || c == 0xFB7A || c == 0xFB8A || c == 0xFB92;
    const bool classed = IsPunctuation(c) || IsNumber(c) || IsUpper(c) || IsLower(c) || IsSymbol(c);
    return !inRange || classed;
}

// Has to agree with the reversal in AppendFixedLine. A space gives false here, although the
// reversal keeps one in a run when Latin letters or digits stand on both sides.
bool ArabicFixerTool::StaysInLeftToRightRun(char32_t c) {
    if (c > 0xFFFF) return true;  // a surrogate pair in the line
    const auto unit = static_cast<char16_t>(c);
    return IsNumber(unit) || IsLower(unit) || IsUpper(unit) || IsSymbol(unit) || IsPunctuation(unit);
}

bool ArabicFixerTool::IsLeadingLetter(const std::u16string& letters, size_t i) {
    const size_t n = letters.size();
    const char16_t c = letters[i];
    const bool startsJoin = i == 0 || BreaksJoinBefore(letters[i - 1]);
    const bool canJoinNext = c != u' ' && !IsNonJoining(c);
    const bool nextJoins =
        i + 1 < n && letters[i + 1] != u' ' && !IsPunctuation(letters[i + 1]) && letters[i + 1] != Hamza;
    return startsJoin && canJoinNext && nextJoins;
}

// Does not look at the next character, so it also holds in the middle of a word, and the caller
// must try IsMiddleLetter first. Hamza is excluded because 0xFE80 + 1 would be alef with madda.
bool ArabicFixerTool::IsFinishingLetter(const std::u16string& letters, size_t i) {
    const char16_t c = letters[i];
    return i > 0 && !BreaksJoinBefore(letters[i - 1]) && c != u' ' && c != Hamza;
}

bool ArabicFixerTool::IsMiddleLetter(const std::u16string& letters, size_t i) {
    const size_t n = letters.size();
    if (i == 0 || i + 1 >= n) return false;
    const char16_t c = letters[i];
    if (c == u' ' || IsNonJoining(c)) return false;
    const char16_t prev = letters[i - 1];
    if (IsNonJoining(prev) || prev == u'>' || prev == u'<' || prev == u' ' || prev == u'*' || IsPunctuation(prev))
        return false;
    const char16_t next = letters[i + 1];
    return !(next == u' ' || next == u'\r' || next == u'A' || next == u'>' || next == u'<' || next == Hamza ||
             IsPunctuation(next));
}

namespace {
// The shaping's working texts, kept per thread: a counter shaped every frame
// then reuses their room instead of allocating each step anew.
struct Scratch {
    // FixInPlace passes units and shaped through the shaping, so they must stay separate from the
    // texts AppendFixedLine overwrites.
    std::u16string letters, origin, final, run;
    std::vector<TashkeelLocation> locations;
    std::u16string units, shaped;  // the UTF-8 entry's
};
Scratch& Buffers() {
    thread_local Scratch scratch;
    return scratch;
}
}  // namespace

void ArabicFixerTool::RemoveTashkeelInto(std::u16string_view str, std::vector<TashkeelLocation>& locations,
                                         std::u16string& out) {
    locations.clear();
    out.clear();
    out.reserve(str.size());
    for (size_t i = 0; i < str.size(); ++i) {
        const char16_t c = str[i];
        if (c >= 0x064B && c <= 0x0653) {
            locations.push_back({c, static_cast<int>(i)});
        } else {
            out.push_back(c);
        }
    }
}

std::u16string ArabicFixerTool::RemoveTashkeel(const std::u16string& str, std::vector<TashkeelLocation>& locations) {
    std::u16string out;
    RemoveTashkeelInto(str, locations, out);
    return out;
}

// Relies on the locations being in rising order: when a mark goes in, those before it are already
// back, so its old index is right again. With marks at 1 and 3 in a line of five, the three
// letters grow to four and then five. The letters must have kept their count since the removal.
void ArabicFixerTool::ReturnTashkeelInPlace(std::u16string& letters, const std::vector<TashkeelLocation>& locations) {
    for (const auto& location : locations) {
        const size_t at = std::min(static_cast<size_t>(std::max(location.position, 0)), letters.size());
        letters.insert(letters.begin() + static_cast<std::ptrdiff_t>(at), location.tashkeel);
    }
}

std::u16string ArabicFixerTool::ReturnTashkeel(const std::u16string& letters,
                                               const std::vector<TashkeelLocation>& locations) {
    std::u16string out = letters;
    ReturnTashkeelInPlace(out, locations);
    return out;
}

std::u16string ArabicFixerTool::FixLine(const std::u16string& str) {
    std::u16string out;
    AppendFixedLine(str, out);
    return out;
}

void ArabicFixerTool::AppendFixedLine(std::u16string_view str, std::u16string& out) {
    // A colour code never spans lines or calls: a "color" without its ">"
    // must not keep the digits of the next text Western.
    isParsingColor = false;

    Scratch& scratch = Buffers();
    std::vector<TashkeelLocation>& locations = scratch.locations;
    std::u16string& origin = scratch.origin;
    std::u16string& final = scratch.final;
    RemoveTashkeelInto(str, locations, scratch.letters);
    origin.assign(scratch.letters);
    // final starts from the unconverted letters, so a letter that joins nothing keeps its basic
    // code. The tests below read origin and the results go to final, so a chosen form does not
    // disturb the tests on its neighbours.
    final.assign(scratch.letters);
    const ArabicTable& table = ArabicTable::ArabicMapper();
    for (auto& c : origin) c = static_cast<char16_t>(table.Convert(c));

    const size_t n = origin.size();
    for (size_t i = 0; i < n; ++i) {
        if (i + 5 <= str.size() && str.compare(i, 5, u"color") == 0) isParsingColor = true;
        if (origin[i] == u'>') isParsingColor = false;

        bool lamAlef = false;
        if (origin[i] == IsolatedLam && i + 1 < n) {
            // The codes stored here lie two below the isolated ligature, to suit the offsets added
            // further down. Plain alef gives 0xFEF9, which becomes 0xFEFB, the isolated lam-alef,
            // as a leading letter, or 0xFEFC, the final one, as a middle letter. The alef stays in
            // origin, so the letter after it starts a new join.
            switch (origin[i + 1]) {
                case 0xFE87: origin[i] = 0xFEF7; lamAlef = true; break;
                case 0xFE8D: origin[i] = 0xFEF9; lamAlef = true; break;
                case 0xFE83: origin[i] = 0xFEF5; lamAlef = true; break;
                case 0xFE81: origin[i] = 0xFEF3; lamAlef = true; break;
                default: break;
            }
            // Marking the alef instead of erasing it keeps the length, on which the positions of
            // the vowel marks depend.
            if (lamAlef) final[i + 1] = Marker;
        }

        if (!IsIgnoredCharacter(origin[i])) {
            // The forms of a letter follow each other as isolated, final, initial and medial,
            // hence the offsets 1, 2 and 3. Three behs in a row, 0xFE8F each, become 0xFE91,
            // 0xFE92 and 0xFE90.
            if (IsMiddleLetter(origin, i)) {
                final[i] = static_cast<char16_t>(origin[i] + 3);
            } else if (IsFinishingLetter(origin, i)) {
                final[i] = static_cast<char16_t>(origin[i] + 1);
            } else if (IsLeadingLetter(origin, i)) {
                final[i] = static_cast<char16_t>(origin[i] + 2);
            }
        }

        // Skips the swallowed alef, which would otherwise get a form of its own over the marker.
        if (lamAlef) ++i;

        if (useHinduNumbers && !isParsingColor && origin[i] >= u'0' && origin[i] <= u'9') {
            final[i] = static_cast<char16_t>(0x0660 + (origin[i] - u'0'));
        }
    }

    if (showTashkeel) ReturnTashkeelInPlace(final, locations);

    // Reverse the line, keeping runs of Latin text, digits, symbols and
    // punctuation in their own reading order.
    const size_t m = final.size();
    std::u16string& run = scratch.run;
    run.clear();
    out.reserve(out.size() + m);
    auto flushRun = [&] {
        out.append(run.rbegin(), run.rend());
        run.clear();
    };
    // Walking from the end fills run back to front, and flushRun appends it backwards, which
    // restores the reading order: for "ab" the run holds "ba".
    for (size_t k = m; k-- > 0;) {
        const char16_t c = final[k];
        const bool inner = k > 0 && k + 1 < m;
        if (IsPunctuation(c) && inner && (IsPunctuation(final[k - 1]) || IsPunctuation(final[k + 1]))) {
            out.push_back(Mirror(c));
        } else if (c == u' ' && inner &&
                   (IsLower(final[k - 1]) || IsUpper(final[k - 1]) || IsNumber(final[k - 1])) &&
                   (IsLower(final[k + 1]) || IsUpper(final[k + 1]) || IsNumber(final[k + 1]))) {
            // Without this case the space would end the run, and "ab cd" would come out as "cd
            // ab".
            run.push_back(c);
        } else if (IsNumber(c) || IsLower(c) || IsUpper(c) || IsSymbol(c) || IsPunctuation(c)) {
            run.push_back(Mirror(c));
        } else if (IsSurrogate(c)) {
            // The walk meets the low half of a pair first; flushing the run puts the high half in
            // front again.
            run.push_back(c);
        } else {
            flushRun();
            if (c != Marker) out.push_back(c);
        }
    }
    flushRun();
}

void ArabicFixer::FixInto(std::u16string_view str, bool showTashkeel, bool useHinduNumbers, std::u16string& result) {
    ArabicFixerTool::showTashkeel = showTashkeel;
    ArabicFixerTool::useHinduNumbers = useHinduNumbers;
    result.clear();
    size_t start = 0;
    // The text after the last newline is a line too, even if empty, so a trailing newline is kept.
    while (true) {
        const size_t end = str.find(u'\n', start);
        ArabicFixerTool::AppendFixedLine(
            str.substr(start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start), result);
        if (end == std::u16string_view::npos) break;
        result += u'\n';
        start = end + 1;
    }
}

std::u16string ArabicFixer::Fix(const std::u16string& str, bool showTashkeel, bool useHinduNumbers) {
    std::u16string result;
    FixInto(str, showTashkeel, useHinduNumbers, result);
    return result;
}

std::string ArabicFixer::Fix(const std::string& str, bool showTashkeel, bool useHinduNumbers) {
    return Utf::ToUtf8(Fix(Utf::ToUtf16(str), showTashkeel, useHinduNumbers));
}

std::string ArabicFixer::Fix(const std::string& str) { return Fix(str, false, true); }

void ArabicFixer::FixInPlace(std::string& text) {
    Scratch& scratch = Buffers();
    scratch.units.clear();
    Utf::AppendAsUtf16(scratch.units, text);
    FixInto(scratch.units, false, true, scratch.shaped);
    text.clear();
    Utf::AppendAsUtf8(text, scratch.shaped);
}

}  // namespace Korv::Translation
