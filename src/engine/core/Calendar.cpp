/*
 * Turns dates into two kinds of text and back: one shows the calendar fields, the other is a count
 * of seconds since the epoch. Both parsers answer bad text with an empty result instead of
 * throwing.
 */
#include "engine/core/Calendar.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdio>

namespace kerbside {

using namespace std::chrono;

std::string FormatDateTime(DateTime time) {
    const year_month_day date(floor<days>(time));
    const hh_mm_ss clock(time - floor<days>(time));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The widths are only upper limits, so `2026-1-31T9:00:00` also yields six fields; it fails at
    // the comparison below, where it is written back with its zeros.
    if (std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s) != 6) return {};
    const year_month_day date = year(y) / mo / d;
    if (!date.ok()) return {};
    const DateTime time = local_days(date) + hours(h) + minutes(mi) + seconds(s);
    // Writing it back rejects a 25th hour and anything left over.
    return FormatDateTime(time) == text ? std::optional(time) : std::nullopt;
}

std::string EncodeDateTime(DateTime time) {
    return std::to_string(time.time_since_epoch().count());
}

std::optional<DateTime> DecodeDateTime(std::string_view text) {
    constexpr DateTime latest = local_days(December / 31 / 9999);
    std::int64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // `from_chars` stops quietly at the first character that is no digit, so the check of `end` is
    // what turns away `12x`.
    if (error != std::errc() || end != text.data() + text.size()) return {};
    if (count < 0 || count > latest.time_since_epoch().count()) return {};
    return DateTime(seconds(count));
}

int DayOfMonth(DateTime time) {
    // `floor` rounds down even before the epoch, where a plain cast would round up into the next
    // day.
    return static_cast<int>(unsigned(year_month_day(floor<days>(time)).day()));
}

int HourOfDay(DateTime time) {
    return static_cast<int>(floor<hours>(time - floor<days>(time)).count());
}

}  // namespace kerbside
