/*
 * Schedules up to three local reminders, 4, 8 and 24 hours ahead. The start checks the Android
 * version and the permission, then reaches SetUp either directly or from the player's answer.
 * SetUp registers the channel before the reminders that are sent to it. Each reminder goes through
 * Remind, which works out its time, applies the quiet hours and picks a message.
 */
#include "game/shell/NotificationManager.h"

#include <sstream>

#include "engine/core/Calendar.h"
#include "engine/core/Random.h"
#include "game/shell/Ads.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "platform/notifications/NotificationCenter.h"
#include "platform/notifications/NotificationPermission.h"

namespace kerbside {
namespace {

using Texts = NotificationManager::Texts;

constexpr const char* channelId = "game_channel0";
constexpr const char* installTimeKey = "InstallTime";
constexpr const char* settledKey = "2DaysSinceInstalled";
constexpr int firstVersionWithReminders = 11;
constexpr int firstVersionWithPermission = 13;

/// From a description such as "Android OS 8.1.0 / API-27"; 0 for one of another form.
int AndroidMajorVersion() {
    // The first two words are skipped and the number ends at the point, so the example gives 8. If
    // the reading fails, version is 0, which is below the first version with reminders.
    std::istringstream description(Device::Get().operatingSystem);
    std::string word;
    int version = 0;
    description >> word >> word >> version;
    return version;
}

/// A date that is missing or unreadable starts the count now.
DateTime InstallTime() {
    if (const auto stored = ParseDateTime(Preferences::GetString(installTimeKey))) return *stored;
    Preferences::SetString(installTimeKey, FormatDateTime(Time::LocalNow()));
    return Time::LocalNow();
}

void Remind(float hours, int quietUntilHour, const Texts& titles, const Texts& bodies) {
    const DateTime fireTime = Time::LocalNow() + std::chrono::round<std::chrono::seconds>(hours * Seconds(1h));
    // A reminder in the quiet hours is dropped, not moved. After a launch at 22:30, the one for 4
    // hours later falls at 2:30, and since 2 is less than 5 it is not sent.
    if (Preferences::GetInt(settledKey) == 1 && HourOfDay(fireTime) < quietUntilHour) return;

    // The wording is no rule of the game, so it leaves the shared generator alone.
    const int index = Random(fireTime.time_since_epoch().count()).Int(0, static_cast<int>(titles.size()));
    // The index is drawn by the number of titles, so it is checked against each list: the bodies
    // may be fewer, or either list empty. A message without a title or a body is not sent.
    const auto has = [index](const Texts& texts) { return index < std::ssize(texts) && !texts[index].empty(); };
    if (has(titles) && has(bodies)) NotificationManager::SendNotification(titles[index], bodies[index], fireTime);
}

}  // namespace

void NotificationManager::HandleAndroidNotificationPermissionAndInit() {
    const int version = AndroidMajorVersion();
    if (version < firstVersionWithReminders) return;
    if (version < firstVersionWithPermission || NotificationPermission::Get().IsGranted()) return SetUp();
    AskPermission();
}

void NotificationManager::AskPermission() {
    using enum NotificationPermission::Answer;
    // Set before the request, so that coming back from the system's dialog is not met with an
    // app-open ad.
    ads::SkipNextAppOpenAd();
    NotificationPermission::Get().Request([self = Ref(*this)](NotificationPermission::Answer answer) {
        if (answer == Granted) return self->SetUp();
        Log::Warning("Notification permission denied{}: {}", answer == DeniedForGood ? " with 'Don't Ask Again'" : "",
                     NotificationPermission::name);
    });
}

void NotificationManager::SetUp() const {
    Guarded(InitializeAndroidNotificationChannel);
    ProceedWithNotificationSetup();
}

void NotificationManager::InitializeAndroidNotificationChannel() {
    NotificationCenter::Get().RegisterChannel(
        {.id = channelId, .name = "Game Alerts", .description = "Game notifications"});
}

void NotificationManager::ProceedWithNotificationSetup() const {
    // Clears the reminders of earlier launches, which would otherwise pile up beside the new ones.
    NotificationCenter::Get().CancelAll();
    // The first call of InstallTime stores the present time, so the difference starts near zero.
    // The flag must be settled before the reminders below, which read it.
    if (Time::LocalNow() - InstallTime() >= 48h) Preferences::SetInt(settledKey, 1);
    Guarded([this] { RewardReminder(24); });
    Guarded([this] { FourHourlyReminder(4); });
    Guarded([this] { HourlyReminder(8); });
}

void NotificationManager::RewardReminder(float hours) const {
    constexpr int quietUntilHour = 1;
    Remind(hours, quietUntilHour, rewardTitlesArray, rewardBodiesArray);
}

// Once the quiet hours apply, launches from 20:00 to 0:59 lead to no reminder of this kind.
void NotificationManager::FourHourlyReminder(float hours) const {
    constexpr int quietUntilHour = 5;
    Remind(hours, quietUntilHour, fourhourlyTitlesArray, fourhourlyBodiesArray);
}

// With 8 hours and a limit of 9, launches from 16:00 to 0:59 are the ones left without this
// reminder.
void NotificationManager::HourlyReminder(float hours) const {
    constexpr int quietUntilHour = 9;
    Remind(hours, quietUntilHour, hourlyTitlesArray, hourlyBodiesArray);
}

void NotificationManager::SendNotification(const std::string& title, const std::string& body, DateTime deliveryTime) {
    NotificationCenter::Get().Send(
        {.title = title, .text = body, .smallIcon = "icon_0", .largeIcon = "icon_1", .fireTime = deliveryTime},
        channelId);
    Log::Debug("Scheduled Notification: {} at {}", title, FormatDateTime(deliveryTime));
}

}  // namespace kerbside
