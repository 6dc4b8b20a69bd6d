#pragma once

#include <functional>

#include "engine/core/Current.h"

namespace kerbside {

/// The player's leave to show notifications, which newer phones insist on. The platform owns its implementation.
class NotificationPermission : public Current<NotificationPermission> {
public:
    enum class Answer { Granted, Denied, DeniedForGood };

    static constexpr const char* name = "android.permission.POST_NOTIFICATIONS";

    virtual ~NotificationPermission() = default;

    virtual bool IsGranted() const = 0;
    /// Whether a prompt appears is the phone's decision.
    virtual void Request(std::function<void(Answer)> answered) = 0;
};

}  // namespace kerbside
