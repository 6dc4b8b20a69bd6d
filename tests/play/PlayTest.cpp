/*
 * Runs each launch of the game in a copy of the test process, so that a crash or leftover state
 * stays out of the next one. Results come back in two ways: failures through the copy's exit
 * status, and stored data through files in the test's folder, which later launches and the readers
 * below share.
 */
#include "play/PlayTest.h"

#include <sys/wait.h>

#include <fstream>

#include "content/Content.h"
#include "game/garage/Garage.h"
#include "game/level/LevelData.h"
#include "game/menu/MainMenu.h"
#include "platform/notifications/EmbeddedPermission.h"
#include "support/Copies.h"

namespace kerbside {
namespace {

void SkipGreetings() {
    MainMenu::isSplashToMainMenu = false;
    Preferences::SetInt(EmbeddedPermission::answerKey, 1);
}

}  // namespace

PlayTest::PlayTest() {
    options.game.platform.dataFolder = folder.Path();
    // Under a sanitizer on a busy machine, a loopback server may take more than a player's patience.
    options.game.platform.serverPatience = std::nullopt;
}

void PlayTest::Launch(const std::function<void(Player&)>& play) {
    const int status = RunInACopy([&] {
        Guarded([&] {
            Player player(options);
            if (!isGreeted) SkipGreetings();
            play(player);
        });
        EXPECT_THAT(Log::Errors(), testing::IsEmpty());
        // Expectations that fail in the copy are unknown to the parent, so they are turned into an
        // exit status. Exiting here also keeps the copy from running the rest of the test.
        std::exit(HasFailedInThisCopy() ? EXIT_FAILURE : EXIT_SUCCESS);
    });
    EXPECT_FALSE(WIFSIGNALED(status)) << "the game died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), EXIT_SUCCESS) << "the launch failed; see above";
}

void PlayTest::ChooseBus(int bus) {
    Preferences::SetInt("Bus", bus);
    // A loan left from before could otherwise take the place of the chosen bus.
    Preferences::SetInt("TryOnceBus", Garage::noLoan);
    Preferences::SetInt(fmt::format("Bus{}", bus), 1);
}

int PlayTest::LevelsOf(Modes mode) {
    static const LevelData data = MakeLevelData();
    return data.CountOf(mode);
}

void PlayTest::SetRemoteConfig(std::string_view json) const {
    std::ofstream(folder.Path() / "remote-config.json") << json;
}

std::vector<Table> PlayTest::Records(const std::string& fileName) const {
    std::vector<Table> records;
    std::ifstream file(folder.Path() / fileName);
    // Each line is a record of its own, and a file that does not exist gives an empty list.
    for (std::string line; std::getline(file, line);) records.push_back(Table::Parse(line, fileName));
    return records;
}

std::vector<std::string> PlayTest::EventNames() const {
    std::vector<std::string> names;
    for (const Table& event : Records("analytics.jsonl")) names.push_back(event["name"].Text());
    return names;
}

}  // namespace kerbside
