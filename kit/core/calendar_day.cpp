/*
 * Converts between Unix seconds, day numbers and date text. ParseDay splits the text into three
 * numbers, decides their order from the first number's width and the separator, and has
 * DayFromDate check the result. Working in whole day numbers lets callers compare or subtract days
 * without time-of-day or time-zone effects.
 */
#include "kit/core/calendar_day.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <vector>

namespace evo {

namespace {

using namespace std::chrono;

std::optional<std::int64_t> DayFromDate(int y, int m, int d) {
    const year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    // Rejects days the calendar lacks, such as 30 February, instead of rolling them into the next
    // month.
    if (!date.ok()) return std::nullopt;
    return sys_days(date).time_since_epoch().count();
}

// Splits "12/31/2024" into its numbers and the one separator used; false on anything else.
bool SplitDate(std::string_view text, std::vector<int>& parts, std::vector<int>& widths, char& separator) {
    separator = 0;
    int value = 0;
    int width = 0;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            // The four-digit limit also keeps value at 9999 or below, so it cannot overflow.
            if (++width > 4) return false;
            value = value * 10 + (c - '0');
            continue;
        }
        if (c != '/' && c != '.' && c != '-') return false;
        // Refuses an empty number, as in "1//2024", and mixed separators, as in "1/2-2024".
        if (width == 0 || (separator != 0 && c != separator)) return false;
        separator = c;
        parts.push_back(value);
        widths.push_back(width);
        value = width = 0;
    }
    // The last number has no separator after it, so it is stored here; a trailing separator leaves
    // width at 0 and fails.
    if (width == 0) return false;
    parts.push_back(value);
    widths.push_back(width);
    return parts.size() == 3;
}

// "24" becomes 2024, while a longer year is kept as written.
int FullYear(int year, int width) { return width <= 2 ? 2000 + year : year; }

}  // namespace

std::int64_t DayOf(std::int64_t unixSeconds) {
    // floor rounds towards the past, so second -1 falls on day -1; plain integer division would
    // give day 0.
    return floor<days>(sys_seconds(seconds(unixSeconds))).time_since_epoch().count();
}

std::string FormatDay(std::int64_t dayNumber) {
    const year_month_day date{sys_days(days(dayNumber))};
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text.data();
}

bool IsStoredDayForm(std::string_view text) {
    const auto day = ParseDay(text);
    // Compares by round trip: "2024-1-5" parses, but formats as "2024-01-05", so it is not in the
    // stored form.
    return day && FormatDay(*day) == text;
}

std::optional<std::int64_t> ParseDay(std::string_view text) {
    std::vector<int> parts;
    std::vector<int> widths;
    char separator = 0;
    if (!SplitDate(text, parts, widths, separator)) return std::nullopt;
    // Year first: "yyyy-MM-dd" (stored form) and "yyyy/MM/dd".
    if (widths[0] == 4) return DayFromDate(parts[0], parts[1], parts[2]);
    const int year = FullYear(parts[2], widths[2]);
    // "M/d/yyyy" unless the first number cannot be a month; dots and dashes are day first.
    if (separator == '/' && parts[0] <= 12) return DayFromDate(year, parts[0], parts[1]);
    return DayFromDate(year, parts[1], parts[0]);
}

}  // namespace evo
