/*
 * Checks which reminders a launch leaves scheduled, given the date, the player's answer to the
 * permission prompt and the phone's system version. RemindersOf sets the clock, plays one launch
 * and replays the notification records it wrote. Launches within a test share a folder, so the
 * installation date and the player's answer carry over between them.
 */
#include "engine/core/Calendar.h"
#include "game/shell/NotificationManager.h"
#include "platform/Device.h"
#include "play/PlayTest.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class RemindersTest : public PlayTest {
protected:
    /// The times of the reminders that one launch sets.
    std::vector<std::string> RemindersOf(const char* date, const std::function<void(Player&)>& play = {}) {
        // Records returns every launch's lines, so the file is removed to leave only this
        // launch's.
        std::filesystem::remove(folder.Path() / "notifications.jsonl");
        options.now = *ParseDateTime(date);
        Launch([&](Player& player) {
            if (play) play(player);
            player.Wait(0.1s);
        });
        std::vector<std::string> times;
        for (const Table& record : Records("notifications.jsonl")) {
            // Later records undo earlier ones, so only what was scheduled after the last
            // cancellation counts.
            if (record["action"].Text() == "cancelAll") times.clear();
            // Skips the year and drops the seconds: 2026-01-11T22:30:00 becomes 01-11T22:30.
            if (record["action"].Text() == "schedule") times.push_back(record["fireTime"].Text().substr(5, 11));
        }
        return times;
    }
};

TEST_F(RemindersTest, QuietHoursBeginTwoDaysAfterInstallation) {
    // The first launch overwrites InstallTime with text that is no date, yet the later results
    // must still turn 48 hours after that launch.
    const auto spoilDate = [](Player&) { Preferences::SetString("InstallTime", "last week"); };
    // The three reminders come 24, 4 and 8 hours after the launch.
    EXPECT_THAT(RemindersOf("2026-01-10T22:30:00", spoilDate),
                ElementsAre("01-11T22:30", "01-11T02:30", "01-11T06:30"));
    // One minute short of 48 hours all three remain; two minutes later only the one a day ahead
    // does.
    EXPECT_THAT(RemindersOf("2026-01-12T22:29:00"), SizeIs(3));
    EXPECT_THAT(RemindersOf("2026-01-12T22:31:00"), ElementsAre("01-13T22:31"));
    EXPECT_THAT(RemindersOf("2026-01-14T00:59:00"), IsEmpty());
    // The hour of the launch matters, not just the reminder's: 05:00 is kept here, while a launch
    // at 22:31 lost its 06:31.
    EXPECT_THAT(RemindersOf("2026-01-14T01:00:00"), ElementsAre("01-15T01:00", "01-14T05:00", "01-14T09:00"));
}

TEST_F(RemindersTest, AReminderWithoutATitleOrABodyIsDroppedAlone) {
    isGreeted = true;
    const auto silence = [](Player& player) {
        player.UntilText("Allow notifications?");
        NotificationManager& manager = *FindByName("NotificationManager")->Get<NotificationManager>();
        // Both changes are made while the prompt is open, before Allow lets the reminders be set.
        // Only the one a day ahead still has its title and body.
        manager.fourhourlyBodiesArray.clear();
        std::ranges::fill(manager.hourlyTitlesArray, "");
        player.Tap("Allow");
    };
    EXPECT_THAT(RemindersOf("2026-01-10T12:00:00", silence), ElementsAre("01-11T12:00"));
}

TEST_F(RemindersTest, ThePlayerIsAskedOnceAndMayAnswerAfterTheSplash) {
    isGreeted = true;
    const auto allowLate = [](Player& player) {
        player.SetOnline(false);
        player.WaitFor([] { return Scenes::ActiveName() == "MainMenu"; });
        player.Tap("Allow");
    };
    EXPECT_THAT(RemindersOf("2026-01-10T12:00:00", allowLate), SizeIs(3));
    // This launch answers no prompt, so its reminders rest on the permission kept from the first.
    EXPECT_THAT(RemindersOf("2026-01-10T13:00:00"), SizeIs(3));
}

TEST_F(RemindersTest, ARefusalIsKeptButOlderPhonesDoNotAsk) {
    isGreeted = true;
    const auto refuse = [](Player& player) {
        player.UntilText("Allow notifications?");
        player.Tap("DismissPrompt");
    };
    EXPECT_THAT(RemindersOf("2026-01-10T12:00:00", refuse), IsEmpty());

    // Android asks for this permission from API 33 on. The refusal made above therefore still
    // holds for API 34, while API 31 gets its three reminders in spite of it.
    const std::pair<const char*, int> phones[]{
        {"Android OS 14 / API-34", 0}, {"Android OS 12 / API-31", 3}, {"Android OS 8.1.0 / API-27", 0}, {"Linux", 0}};
    for (const auto& phone : phones) {
        const auto launchAsPhone = [&](Player& player) {
            Device::Get().operatingSystem = phone.first;
            player.Wait(0.1s);
            EXPECT_FALSE(player.Sees("Allow notifications?"));
        };
        EXPECT_THAT(RemindersOf("2026-01-10T13:00:00", launchAsPhone), SizeIs(phone.second)) << phone.first;
    }
}

}  // namespace
}  // namespace kerbside
