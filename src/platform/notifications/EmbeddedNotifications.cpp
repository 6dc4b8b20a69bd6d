/*
 * Turns each notification request into one JSON object and appends it to the file; it shows
 * nothing and judges nothing itself.
 */
#include "platform/notifications/EmbeddedNotifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/Calendar.h"

namespace kerbside {

void EmbeddedNotifications::RegisterChannel(const NotificationChannel& channel) {
    // The enumerations are written as their numbers: a channel with default settings has
    // importance 3 and lockScreenVisibility 0.
    file.Append({{"action", "channel"},
                 {"id", channel.id},
                 {"name", channel.name},
                 {"description", channel.description},
                 {"importance", static_cast<int>(channel.importance)},
                 {"lockScreenVisibility", static_cast<int>(channel.lockScreenVisibility)}});
}

// Cancelling is one more entry. Nothing here withdraws the earlier ones, so their order carries
// meaning.
void EmbeddedNotifications::CancelAll() {
    file.Append({{"action", "cancelAll"}});
}

void EmbeddedNotifications::Send(const Notification& notification, const std::string& channelId) {
    file.Append({{"action", "schedule"},
                 {"channel", channelId},
                 {"title", notification.title},
                 {"text", notification.text},
                 {"smallIcon", notification.smallIcon},
                 {"largeIcon", notification.largeIcon},
                 {"fireTime", FormatDateTime(notification.fireTime)}});
}

}  // namespace kerbside
