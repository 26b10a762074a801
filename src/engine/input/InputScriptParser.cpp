// The text form of input scripts: one command a line, times turned into
// frames of the run's step, pixels from the top left turned into input's
// bottom-left positions.
#include <cmath>
#include <sstream>
#include <vector>

#include "core/Utf.h"
#include "engine/input/Input.h"

namespace Korv {

namespace {

// Thrown by Reader with a bare message; Parse catches it and puts the file name and line number in
// front.
struct Fault {
    std::string message;
};

// Splits at any whitespace, so the carriage return of a Windows line end vanishes here. A blank
// line gives an empty list, which Parse skips.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// "500ms", "2s", "1.5m", "4h", "1d", or several run together ("4h1s").
std::optional<double> ParseDuration(const std::string& text) {
    // Each pass takes one number and the unit right behind it: "4h1s" gives 4 * 3600 + 1 = 14401.
    // A number without a unit matches none of the units below and fails the whole text.
    double total = 0;
    std::size_t i = 0;
    if (text.empty()) return std::nullopt;
    while (i < text.size()) {
        std::size_t start = i;
        while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || text[i] == '.')) ++i;
        // A minus sign ends up here too, so a duration is never negative.
        if (i == start) return std::nullopt;
        double value = 0;
        try {
            std::size_t used = 0;
            value = std::stod(text.substr(start, i - start), &used);
            // stod stops at a second dot: of "1.2.3" it uses 3 characters out of 5, and the text
            // is refused. A lone "." or a number out of range makes it throw instead.
            if (used != i - start) return std::nullopt;
        } catch (...) {
            return std::nullopt;
        }
        std::size_t unitStart = i;
        while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) ++i;
        // The whole run of letters is the unit, so "ms" is not taken for minutes followed by
        // something else.
        const std::string unit = text.substr(unitStart, i - unitStart);
        if (unit == "ms") total += value / 1000.0;
        else if (unit == "s") total += value;
        else if (unit == "m") total += value * 60.0;
        else if (unit == "h") total += value * 3600.0;
        else if (unit == "d") total += value * 86400.0;
        else return std::nullopt;
    }
    return total;
}

// Keeps a cursor, frame_, at which the next command starts. Each command checks its room, places
// its events from the cursor on and then moves it past them, so commands never overlap and frame_
// stays within MaxFrames.
class Reader {
public:
    static constexpr long MaxFrames = InputScript::MaxFrames;
    static constexpr double MaxPauseSeconds = 100.0 * 365.0 * 86400.0;

    Reader(const InputScriptSettings& settings, InputScript& script) : settings_(settings), script_(script) {}

    // `rest` is the line after the command's name, as written (for `type`).
    void Command(const std::vector<std::string>& w, std::string_view rest, int line) {
        const std::string& name = w[0];
        // Checked before the name is looked at, so even "wait 0" needs two frames left.
        Reserve(2);  // the longest of the short commands
        if (name == "type") {
            // The rest of the line without its outer blanks: inner spaces count.
            const std::size_t first = rest.find_first_not_of(" \t\r");
            // substr throws for npos, so a rest of nothing but blanks is turned into an empty view
            // and gets the message below.
            std::string text(first == std::string_view::npos ? std::string_view() : rest.substr(first));
            while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.pop_back();
            if (text.empty()) throw Fault{"type needs a text, as in \"type mayor\""};
            if (!Utf::IsValidUtf8(text)) throw Fault{"the text to type is not UTF-8"};
            script_.Type(frame_, std::move(text));
            frame_ += 1;
        } else if (name == "enter") {
            Count(w, 0);
            script_.Key(frame_, KeyCode::Return);
            frame_ += 2;
        } else if (name == "wait") {
            Count(w, 1);
            const long frames = WaitFrames(w[1]);
            // Must come before the cursor moves, or a long wait could carry it past the limit.
            Reserve(frames);
            frame_ += static_cast<int>(frames);
        } else if (name == "tap") {
            Count(w, 2);
            const Vector2 p = Point(w, 1);
            // The move goes in ahead of the press so that the pointer is already at the point. A
            // tap at frame 10 presses in 10 and releases in 11, and the next command starts at 12.
            script_.Add(frame_, InputEvent::MouseMove(p)).Add(frame_, InputEvent::MouseDown(p));
            script_.Add(frame_ + 1, InputEvent::MouseUp(p));
            frame_ += 2;
        } else if (name == "press" || name == "move" || name == "release") {
            Count(w, 2);
            const Vector2 p = Point(w, 1);
            // All three move the pointer first and take one frame, so a script can build its own
            // gesture from press, several moves and release.
            script_.Add(frame_, InputEvent::MouseMove(p));
            if (name == "press") script_.Add(frame_, InputEvent::MouseDown(p));
            if (name == "release") script_.Add(frame_, InputEvent::MouseUp(p));
            frame_ += 1;
        } else if (name == "drag") {
            Count(w, 5);
            const Vector2 from = Point(w, 1), to = Point(w, 3);
            const int steps = StepsOf(w[5]);
            // The gesture takes two frames more than its steps. With a step of 0.125 s, "500ms"
            // makes 4 steps and moves the cursor by 6.
            Reserve(steps + 2);
            script_.MouseDrag(frame_, from, to, steps);
            frame_ += steps + 2;
        } else if (name == "wheel") {
            Count(w, 3);
            const Vector2 p = Point(w, 1);
            script_.Wheel(frame_, p, static_cast<float>(Number(w[3])));
            frame_ += 1;
        } else if (name == "pinch") {
            Count(w, 5);
            const Vector2 center = Point(w, 1);
            const double from = Number(w[3]), to = Number(w[4]);
            // The pinch module reports zoom as the ratio of one finger distance to the one before,
            // which a distance of 0 cannot express.
            if (from <= 0 || to <= 0) throw Fault{"a pinch's finger distances must be above 0"};
            const int steps = StepsOf(w[5]);
            Reserve(steps + 2);
            script_.Pinch(frame_, center, static_cast<float>(from), static_cast<float>(to), steps);
            frame_ += steps + 2;
        } else if (name == "back") {
            Count(w, 0);
            script_.Key(frame_, KeyCode::Escape);
            frame_ += 2;
        } else if (name == "pause") {
            if (w.size() < 2) throw Fault{"pause needs a time, as in \"pause 4h\""};
            double seconds = 0;
            // The times add up, so "pause 4h 30m" lasts 16200 seconds.
            for (std::size_t i = 1; i < w.size(); ++i) seconds += Duration(w[i]);
            if (seconds <= 0) throw Fault{"a pause must last longer than 0"};
            // The device clock moves on by every pause; past its range it
            // cannot tell the date.
            if (seconds > MaxPauseSeconds - pausedSeconds_)
                throw Fault{"the script's pauses last longer than 100 years together"};
            pausedSeconds_ += seconds;
            // The length travels with the action while the cursor moves a single frame, so a long
            // pause does not eat into MaxFrames as a wait does.
            script_.Action(frame_, {ScriptAction::Type::Pause, {}, seconds, line});
            frame_ += 1;
        } else if (name == "screenshot") {
            Count(w, 1);
            script_.Action(frame_, {ScriptAction::Type::Screenshot, w[1], 0, line});
            frame_ += 1;
        } else if (name == "deeplink") {
            // A link arriving while the game runs, as the platform hands it over.
            Count(w, 1);
            script_.Action(frame_, {ScriptAction::Type::DeepLink, w[1], 0, line});
            frame_ += 1;
        } else if (name == "quit") {
            Count(w, 0);
            // Parsing goes on after a quit, so the lines below it must still be valid.
            script_.Action(frame_, {ScriptAction::Type::Quit, {}, 0, line});
            frame_ += 1;
        } else {
            throw Fault{"unknown command \"" + name + "\""};
        }
    }

    int Frame() const { return frame_; }

private:
    // w[0] is the command's own name and is not counted. The handlers call this before they read
    // w[1] and beyond, which are not checked again.
    static void Count(const std::vector<std::string>& w, std::size_t arguments) {
        if (w.size() - 1 != arguments)
            throw Fault{w[0] + " takes " + std::to_string(arguments) + " argument" + (arguments == 1 ? "" : "s") +
                        ", not " + std::to_string(w.size() - 1)};
    }

    // The whole word must be a number: "12px" is refused. stod also accepts "inf" and "nan", which
    // the finite check turns away; its exceptions end in the same message.
    static double Number(const std::string& text) {
        try {
            std::size_t used = 0;
            const double value = std::stod(text, &used);
            if (used == text.size() && std::isfinite(value)) return value;
        } catch (...) {
        }
        throw Fault{"\"" + text + "\" is not a number"};
    }

    // Both edges belong to the screen. On a screen 720 high, y = 100 from the top becomes 620 from
    // the bottom, and y = 0 becomes 720.
    Vector2 Point(const std::vector<std::string>& w, std::size_t at) const {
        const double x = Number(w[at]), y = Number(w[at + 1]);
        if (x < 0 || y < 0 || x > settings_.screenWidth || y > settings_.screenHeight)
            throw Fault{w[at] + " " + w[at + 1] + " is outside the " + std::to_string(settings_.screenWidth) + " x " +
                        std::to_string(settings_.screenHeight) + " screen"};
        return {static_cast<float>(x), static_cast<float>(settings_.screenHeight - y)};
    }

    static double Duration(const std::string& text) {
        if (auto seconds = ParseDuration(text)) return *seconds;
        throw Fault{"\"" + text + "\" is not a time (use ms, s, m, h or d, as in 500ms)"};
    }

    int FramesOf(double seconds) const {
        // Rounds up, so a time is never cut short: 0.3 s at a step of 0.125 s is 2.4 steps and
        // gives 3 frames. The small subtraction keeps a quotient that rounding left just above a
        // whole number from costing an extra frame.
        const double frames = std::ceil(seconds / settings_.stepSeconds - 1e-9);
        // Compared while still a double, since converting a value too large for an int is
        // undefined.
        if (frames > MaxFrames) throw Fault{"the time is too long for the run's step"};
        return static_cast<int>(frames);
    }

    // Every command's frames count against the whole script, so the frame
    // numbers never overflow however many long commands follow each other.
    void Reserve(long frames) const {
        // Subtracts from the limit instead of adding to the cursor, so the check itself cannot
        // overflow.
        if (frames > MaxFrames - frame_)
            throw Fault{"the script runs longer than " + std::to_string(MaxFrames) + " frames at this step"};
    }

    // Frames of a gesture; at least one.
    int StepsOf(const std::string& text) const { return std::max(1, FramesOf(Duration(text))); }

    int WaitFrames(const std::string& text) const {
        // Digits alone are a count of frames, anything else a duration: "wait 30" is 30 frames,
        // "wait 30s" is 30 seconds.
        const bool plain = text.find_first_not_of("0123456789") == std::string::npos;
        if (plain) {
            const double frames = Number(text);
            if (frames > MaxFrames) throw Fault{"the wait is too long"};
            return static_cast<int>(frames);
        }
        return FramesOf(Duration(text));
    }

    // Both are held by reference and must outlive the reader.
    const InputScriptSettings& settings_;
    InputScript& script_;
    // The first frame not yet taken by a command.
    int frame_ = 0;
    double pausedSeconds_ = 0;
};

}  // namespace

// Stops at the first fault, sets error to "file:line: message" and drops what was read so far. On
// success error is left as it was.
std::optional<InputScript> InputScript::Parse(std::string_view text, const std::string& fileName,
                                              const InputScriptSettings& settings, std::string& error) {
    InputScript script;
    Reader reader(settings, script);
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        ++lineNumber;
        // A # starts a comment wherever it stands, also inside the text of a type command.
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        const std::vector<std::string> words = Words(line);
        if (!words.empty()) {
            // The words carry no positions, so the rest is found again by skipping the indent and
            // the name's length. From "  type  a b" it keeps "  a b", inner blanks included.
            const std::size_t nameStart = line.find_first_not_of(" \t");
            const std::string_view rest = line.substr(nameStart + words[0].size());
            try {
                reader.Command(words, rest, lineNumber);
            } catch (const Fault& fault) {
                error = fileName + ":" + std::to_string(lineNumber) + ": " + fault.message;
                return std::nullopt;
            }
        }
        if (end == text.size()) break;
        start = end + 1;
    }
    // The cursor after the last command, so a wait at the end lengthens the script although it
    // adds no event.
    script.endFrame_ = reader.Frame();
    return script;
}

}  // namespace Korv
