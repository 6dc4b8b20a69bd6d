#pragma once

#include "platform/JsonLinesFile.h"
#include "platform/notifications/NotificationCenter.h"

namespace kerbside {

/// Writes each request to a file, as an object whose "action" is "channel", "cancelAll" or "schedule".
class EmbeddedNotifications : public NotificationCenter {
public:
    explicit EmbeddedNotifications(std::filesystem::path path) : file(std::move(path)) {}

    void RegisterChannel(const NotificationChannel& channel) override;
    void CancelAll() override;
    void Send(const Notification& notification, const std::string& channelId) override;

private:
    JsonLinesFile file;
};

}  // namespace kerbside
