#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace kerbside {

/// Once a launch, replaces the game's reminders with three for the hours ahead, asking the player's leave if the phone
/// needs it. Its object outlives the splash scene, since the answer may come later.
class NotificationManager : public Component {
public:
    using Texts = std::vector<std::string>;

    // A title and the body at the same index make one message.
    Texts hourlyTitlesArray, hourlyBodiesArray;
    Texts fourhourlyTitlesArray, fourhourlyBodiesArray;
    Texts rewardTitlesArray, rewardBodiesArray;

    void HandleAndroidNotificationPermissionAndInit();
    static void InitializeAndroidNotificationChannel();
    void ProceedWithNotificationSetup() const;

    // From the third day after installation, each of these keeps its own quiet hours after midnight.
    void RewardReminder(float hours) const;
    void FourHourlyReminder(float hours) const;
    void HourlyReminder(float hours) const;
    static void SendNotification(const std::string& title, const std::string& body, DateTime deliveryTime);

private:
    void OnStart() override { HandleAndroidNotificationPermissionAndInit(); }

    void AskPermission();
    void SetUp() const;
};

}  // namespace kerbside
