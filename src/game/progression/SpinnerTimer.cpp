/*
 * Keeps a 24-hour countdown that rests on a stored date: Daysetting works out the hours and
 * minutes from it, and TimeSetting then runs them down by frame time. When they run out, control
 * goes back to Daysetting, which checks the date again before it frees the spin.
 */
#include "game/progression/SpinnerTimer.h"

#include "engine/core/Calendar.h"
#include "engine/ui/Text.h"
#include "platform/Preferences.h"

namespace kerbside {
namespace {

constexpr const char* lastResetKey = "OldSpin";

/// A date that is missing or unreadable starts the count now.
DateTime LastReset(DateTime now) {
    if (const auto stored = DecodeDateTime(Preferences::GetString(lastResetKey))) return *stored;
    Preferences::SetString(lastResetKey, EncodeDateTime(now));
    return now;
}

}  // namespace

void SpinnerTimer::Daysetting() {
    const DateTime now = Time::LocalNow();
    const auto span = now - LastReset(now);
    const bool isDue = span >= 24h;
    const auto intoDay = isDue ? 0s : span;
    // With 5 h 20 min gone, hours is 23 - 5 = 18 and minutes 59 - 20 = 39. A span that is due
    // counts as zero, which gives 23 and 59.
    hours = 23 - static_cast<int>(intoDay / 1h);
    minutes = 59 - static_cast<int>(intoDay % 1h / 1min);
    if (!isDue) return;
    Preferences::SetInt("spinner", 0);
    Preferences::SetInt("Onedaysspin", 1);
    Preferences::SetInt("Firsttime", 0);
    Preferences::SetString(lastResetKey, EncodeDateTime(now));
    spinnerTimer->text = "00 : 00 : 00";
}

void SpinnerTimer::OnUpdate() {
    if (Preferences::GetInt("Firsttime") == 1) TimeSetting();
}

void SpinnerTimer::TimeSetting() {
    // The countdown rests while this holds the 1 that Daysetting writes on a reset.
    if (Preferences::GetInt("Onedaysspin") != 0) return;
    secondsCounter -= Time::Delta();
    if (secondsCounter <= 0) {
        secondsCounter = 60;
        if (--minutes <= 0) {
            minutes = 59;
            if (--hours < 0) return Daysetting();
        }
    }
    spinnerTimer->text = fmt::format("{} : {} : {}", hours, minutes, static_cast<int>(secondsCounter));
    if (currentTimer) currentTimer->text = spinnerTimer->text;
}

}  // namespace kerbside
