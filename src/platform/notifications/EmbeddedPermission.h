#pragma once

#include "platform/notifications/NotificationPermission.h"

namespace kerbside {

/// Asks with a simple dialog, until the player has answered it once.
class EmbeddedPermission : public NotificationPermission {
public:
    /// The preference that holds the answer: 1 for yes and 0 for no.
    static constexpr const char* answerKey = "Platform.NotificationPermission";

    bool IsGranted() const override;
    void Request(std::function<void(Answer)> answered) override;
};

}  // namespace kerbside
