#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Time.h"

namespace kerbside {

/// As "2026-01-31T09:00:00".
std::string FormatDateTime(DateTime time);
std::optional<DateTime> ParseDateTime(std::string_view text);

/// As one 64-bit number in decimal digits, the form in which the game stores dates.
std::string EncodeDateTime(DateTime time);
std::optional<DateTime> DecodeDateTime(std::string_view text);

int DayOfMonth(DateTime time);
int HourOfDay(DateTime time);

}  // namespace kerbside
