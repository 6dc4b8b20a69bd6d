#pragma once

#include <string>

#include "engine/core/Current.h"
#include "engine/core/Time.h"

namespace kerbside {

/// A group of notifications that the player can switch off as one. It has no badge, lights or vibration.
struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default, High };
    enum class Visibility { Secret = -1, Private, Public };

    std::string id, name, description;
    Importance importance = Importance::Default;
    Visibility lockScreenVisibility = Visibility::Private;
};

struct Notification {
    std::string title, text;
    std::string smallIcon, largeIcon;
    DateTime fireTime;
};

/// The phone's local notifications. The platform owns its implementation.
class NotificationCenter : public Current<NotificationCenter> {
public:
    virtual ~NotificationCenter() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Those that are waiting, and those on display.
    virtual void CancelAll() = 0;
    virtual void Send(const Notification& notification, const std::string& channelId) = 0;
};

}  // namespace kerbside
