#include "core/HttpDate.h"

#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace Korv {

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

int MonthOf(std::string_view name) {
    static const std::array<const char*, 12> months = {"jan", "feb", "mar", "apr", "may", "jun",
                                                       "jul", "aug", "sep", "oct", "nov", "dec"};
    const std::string l = Lower(name);
    for (int i = 0; i < 12; ++i)
        if (l == months[i]) return i + 1;
    return 0;
}

// 0 = Sunday, as DayOfWeek counts.
int WeekdayOf(std::string_view name) {
    static const std::array<const char*, 7> shortNames = {"sun", "mon", "tue", "wed", "thu", "fri", "sat"};
    static const std::array<const char*, 7> longNames = {"sunday",   "monday", "tuesday", "wednesday",
                                                         "thursday", "friday", "saturday"};
    const std::string l = Lower(name);
    for (int i = 0; i < 7; ++i)
        if (l == shortNames[i] || l == longNames[i]) return i;
    return -1;
}

bool Number(std::string_view s, int minDigits, int maxDigits, int& out) {
    if (s.size() < static_cast<std::size_t>(minDigits) || s.size() > static_cast<std::size_t>(maxDigits)) return false;
    out = 0;
    for (char c : s) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        out = out * 10 + (c - '0');
    }
    return true;
}

bool Clock(std::string_view s, int& h, int& m, int& sec) {
    if (s.size() != 8 || s[2] != ':' || s[5] != ':') return false;
    return Number(s.substr(0, 2), 2, 2, h) && Number(s.substr(3, 2), 2, 2, m) && Number(s.substr(6, 2), 2, 2, sec) &&
           h < 24 && m < 60 && sec < 60;
}

// Offset in minutes east of UTC.
bool Zone(std::string_view s, int& minutes) {
    const std::string l = Lower(s);
    if (l == "gmt" || l == "utc" || l == "ut" || l == "z") {
        minutes = 0;
        return true;
    }
    if (s.size() == 5 && (s[0] == '+' || s[0] == '-')) {
        int hh = 0, mm = 0;
        if (!Number(s.substr(1, 2), 2, 2, hh) || !Number(s.substr(3, 2), 2, 2, mm) || mm >= 60) return false;
        minutes = (hh * 60 + mm) * (s[0] == '-' ? -1 : 1);
        return true;
    }
    return false;
}

std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t') ++i;
        if (i > start) parts.push_back(text.substr(start, i - start));
    }
    return parts;
}

std::optional<DateTime> Make(int weekday, int year, int month, int day, int h, int m, int s, int zoneMinutes) {
    if (month < 1 || day < 1 || year < 1 || year > 9999) return std::nullopt;
    if (day > DateTime::DaysInMonth(year, month)) return std::nullopt;
    try {
        DateTime local(year, month, day, h, m, s, DateTimeKind::Utc);
        if (weekday >= 0 && static_cast<int>(local.DayOfWeek()) != weekday) return std::nullopt;
        return DateTime::SpecifyKind(local.AddMinutes(-zoneMinutes), DateTimeKind::Utc);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<DateTime> HttpDate::Parse(std::string_view text) {
    auto parts = Split(text);
    int h = 0, m = 0, s = 0, zone = 0, day = 0, year = 0;
    if (parts.size() == 6 && parts[0].size() > 1 && parts[0].back() == ',') {
        // Sun, 06 Nov 1994 08:49:37 GMT
        const int weekday = WeekdayOf(parts[0].substr(0, parts[0].size() - 1));
        const int month = MonthOf(parts[2]);
        if (weekday < 0 || !month || !Number(parts[1], 1, 2, day) || !Number(parts[3], 4, 4, year) ||
            !Clock(parts[4], h, m, s) || !Zone(parts[5], zone))
            return std::nullopt;
        return Make(weekday, year, month, day, h, m, s, zone);
    }
    if (parts.size() == 4 && parts[0].size() > 1 && parts[0].back() == ',') {
        // Sunday, 06-Nov-94 08:49:37 GMT
        const int weekday = WeekdayOf(parts[0].substr(0, parts[0].size() - 1));
        auto d = parts[1];
        if (weekday < 0 || d.size() != 9 || d[2] != '-' || d[6] != '-') return std::nullopt;
        const int month = MonthOf(d.substr(3, 3));
        int yy = 0;
        if (!month || !Number(d.substr(0, 2), 2, 2, day) || !Number(d.substr(7, 2), 2, 2, yy) ||
            !Clock(parts[2], h, m, s) || !Zone(parts[3], zone))
            return std::nullopt;
        year = yy < 50 ? 2000 + yy : 1900 + yy;
        return Make(weekday, year, month, day, h, m, s, zone);
    }
    if (parts.size() == 5) {
        // Sun Nov  6 08:49:37 1994
        const int weekday = WeekdayOf(parts[0]);
        const int month = MonthOf(parts[1]);
        if (weekday < 0 || !month || !Number(parts[2], 1, 2, day) || !Clock(parts[3], h, m, s) ||
            !Number(parts[4], 4, 4, year))
            return std::nullopt;
        return Make(weekday, year, month, day, h, m, s, 0);
    }
    return std::nullopt;
}

}  // namespace Korv
