/*
 * Turns the words of an operator's command into calls on the ServerStore and writes the outcome as
 * text. The words are split into positional ones, which together with the command name select the
 * branch, and "--name value" options, which gift and code read for their time window and limit.
 * Input is parsed in full before the store is changed, so an unreadable word leaves the data as it
 * was. The result is 0 when a command ran and 2 when its words could not be used.
 */
#include "server/OperatorCommands.h"

#include <limits>

#include "core/DateTime.h"
#include "core/InvariantNumber.h"

namespace Korv::Server {

namespace {

// The end of a window when no --end is given. At half the largest value, seconds can still be
// added to it without overflow.
constexpr std::int64_t Forever = std::numeric_limits<std::int64_t>::max() / 2;

bool ReadInt(const std::string& text, std::int64_t& value) { return InvariantNumber::TryParseInt64(text, value); }

// Options "--name value" after the positional words.
std::optional<std::string> Option(const std::vector<std::string>& words, const std::string& name) {
    // The loop stops one word early so that words[i + 1] exists. Writing i + 1 < size() instead of
    // i < size() - 1 also keeps an empty list from wrapping around. The first match wins.
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i] == name) return words[i + 1];
    return std::nullopt;
}

// Drops each word starting with "--" together with the word after it. "7 G50 --end 2020-09-15"
// leaves "7" and "G50", so options do not disturb the word counts that RunOperatorCommand tests.
std::vector<std::string> Positional(const std::vector<std::string>& words) {
    std::vector<std::string> result;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (words[i].rfind("--", 0) == 0) {
            ++i;
            continue;
        }
        result.push_back(words[i]);
    }
    return result;
}

// Fills start and end, with 0 and Forever as defaults. On false the reason has already been
// written to out, so the caller just returns its exit code.
bool Window(const std::vector<std::string>& words, std::int64_t& start, std::int64_t& end, std::ostream& out) {
    start = 0;
    end = Forever;
    if (auto s = Option(words, "--start")) {
        auto t = ParseUtcTime(*s);
        // The comma operator writes the message first and then yields false; the same form returns
        // 2 in the commands below.
        if (!t) return out << "Unreadable --start: " << *s << "\n", false;
        start = *t;
    }
    // "2020-09-15" has ten characters, so its midnight is moved 86399 seconds on to 23:59:59. A
    // longer text with a time is taken as it stands.
    if (auto e = Option(words, "--end")) {
        auto t = ParseUtcTime(*e);
        if (!t) return out << "Unreadable --end: " << *e << "\n", false;
        // A date alone names its whole day.
        end = *t + (e->size() == 10 ? 86399 : 0);
    }
    return true;
}

}  // namespace

std::optional<std::int64_t> ParseUtcTime(const std::string& text) {
    // A time without a zone is UTC, the server's only zone.
    auto time = DateTime::TryParseIso(text);
    if (!time) return std::nullopt;
    return time->ToUnixTimeSeconds();
}

const char* OperatorUsage() {
    return "  gift USER|all REWARD [--start DATE] [--end DATE]   offer a gift (reward text such as G50,C100)\n"
           "  code CODE REWARD [--start DATE] [--end DATE] [--limit N]   add or change a gift code\n"
           "  push USER KEY=VALUE...                      queue a push message for the user\n"
           "  line KEY VALUE | unline KEY                 set or remove an answer line (overrides, multipliers)\n"
           "  users                                       list the users\n"
           "  figures USER                                the figures of the user's last extended sync\n"
           "  errors                                      the error reports\n";
}

int RunOperatorCommand(ServerStore& store, const std::vector<std::string>& words, std::ostream& out) {
    if (words.empty()) return out << OperatorUsage(), 2;
    const std::string& command = words[0];
    // Two views of the same words: args has the positional ones for counting and indexing, options
    // keeps them all so that names and their values can be looked up.
    std::vector<std::string> args = Positional({words.begin() + 1, words.end()});
    std::vector<std::string> options(words.begin() + 1, words.end());
    if (command == "gift" && args.size() == 2) {
        GiftPlan plan;
        // For "all" the plan's userId stays as GiftPlan sets it; a number is needed for anything
        // else.
        if (args[0] != "all") {
            std::int64_t id;
            if (!ReadInt(args[0], id)) return out << "Unreadable user id: " << args[0] << "\n", 2;
            plan.userId = id;
        }
        plan.reward = args[1];
        // Must come before AddGift, so that an unreadable date ends the command with no gift
        // stored.
        if (!Window(options, plan.start, plan.end, out)) return 2;
        out << "gift." << store.AddGift(plan) << "=" << plan.reward << "\n";
        return 0;
    }
    if (command == "code" && args.size() == 2) {
        CodeRecord code{args[0], args[1], 0, Forever, 0};
        if (!Window(options, code.start, code.end, out)) return 2;
        // Without --limit the test stops at the empty option and the record keeps its initial
        // limit. ReadInt writes straight into the record, which is not stored until after this
        // check.
        if (auto limit = Option(options, "--limit"); limit && !ReadInt(*limit, code.useLimit))
            return out << "Unreadable --limit: " << *limit << "\n", 2;
        store.AddCode(code);
        out << "code " << code.code << " = " << code.reward << "\n";
        return 0;
    }
    if (command == "push" && args.size() >= 2) {
        std::int64_t id;
        if (!ReadInt(args[0], id)) return out << "Unreadable user id: " << args[0] << "\n", 2;
        Lines data;
        for (std::size_t i = 1; i < args.size(); ++i) {
            // Splits at the first '=', so "text=a=b" gives the key "text" and the value "a=b". An
            // empty key is refused, while an empty value is accepted.
            auto eq = args[i].find('=');
            if (eq == std::string::npos || eq == 0) return out << "Not KEY=VALUE: " << args[i] << "\n", 2;
            data.emplace_back(args[i].substr(0, eq), args[i].substr(eq + 1));
        }
        // Reached once all pairs have passed, so a bad one never leaves a partial message in the
        // queue.
        out << "push message " << store.QueuePush(id, data) << " queued for user " << id << "\n";
        return 0;
    }
    if (command == "line" && args.size() == 2) {
        store.SetLine(args[0], args[1]);
        out << args[0] << "=" << args[1] << "\n";
        return 0;
    }
    if (command == "unline" && args.size() == 1) {
        store.RemoveLine(args[0]);
        return 0;
    }
    if (command == "users" && args.empty()) {
        for (const auto& user : store.Users()) out << user.id << " " << user.userKey << " " << user.abGroup << "\n";
        return 0;
    }
    if (command == "figures" && args.size() == 1) {
        std::int64_t id;
        if (!ReadInt(args[0], id)) return out << "Unreadable user id: " << args[0] << "\n", 2;
        for (const auto& [name, value] : store.FiguresOf(id)) out << name << "=" << value << "\n";
        return 0;
    }
    if (command == "errors" && args.empty()) {
        // Each report becomes one output line of name=value fields, with a blank after each.
        for (const auto& report : store.ErrorReports()) {
            for (const auto& [name, value] : report) out << name << "=" << value << " ";
            out << "\n";
        }
        return 0;
    }
    // A known command with the wrong number of positional words matches no branch and ends here
    // too.
    out << OperatorUsage();
    return 2;
}

}  // namespace Korv::Server
