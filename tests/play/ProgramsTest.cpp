/*
 * Runs the built kerbside and playtest programs as separate processes and checks them from
 * outside: their answers, exit statuses, error output and the files they leave. Commands go
 * through Succeed, which expects every answer to be ok, while starts that must fail go through
 * ExpectRefusal. Programs started on the test's folder share one save, so a second launch shows
 * what the first one kept.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "play/Program.h"

namespace kerbside {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class Programs : public testing::Test {
protected:
    // The path is quoted for the shell, which also joins on whatever directly follows the closing
    // quote.
    std::string OnFolder(std::string_view commandLine) const {
        return fmt::format("{} --data-dir '{}'", commandLine, folder.Path().string());
    }

    /// Gives the answer to the last command.
    static Table Succeed(Program& playtest, const std::vector<std::string>& commands) {
        // At least one command is needed, since the answer is read after the loop.
        std::optional<Table> answer;
        for (const std::string& command : commands) {
            answer = playtest.Ask(command);
            EXPECT_TRUE((*answer)["ok"].Bool()) << command << ": " << answer->Json();
        }
        return *answer;
    }

    // A refusal is exit status 2, nothing on standard output, and exactly one line of errors that
    // holds the reason.
    static void ExpectRefusal(const std::string& commandLine, const std::string& reason,
                              const std::string& environment = {}) {
        SCOPED_TRACE(commandLine);
        const Program::Ending ending = Program(commandLine, environment).Finish();
        EXPECT_EQ(ending.status, 2);
        EXPECT_EQ(ending.output, "");
        EXPECT_THAT(ending.errors, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(ending.errors, '\n'), 1) << ending.errors;
    }

    TemporaryFolder folder;
};

TEST_F(Programs, PlaytestAnswersEachLineAtOnceAndARelaunchFindsTheSave) {
    Program playtest(OnFolder("playtest --size 640x360 --now 2027-03-04T10:00:00"));
    const Table first = Succeed(playtest, {"pref Whole 7", R"(pref Text "two words")", "pref List [1]", "state"});
    EXPECT_EQ(first["scene"].Text(), "Splash");

    const Table moving = Succeed(
        playtest, {"level easy 1", "until-text LEVEL: 1", "tap START ENGINE", "wait 3", "hold Gas", "wait 1", "state"});
    EXPECT_GT(moving["bus"]["speed"].Float(), 1);
    EXPECT_EQ(moving["timeScale"].Float(), 1);
    EXPECT_THAT(moving["controls"].Json(), HasSubstr(R"("name":"Pause")"));
    // Releasing a control that is not held is refused, so the last command also checks that a hold
    // can still be released after a suspend and resume.
    Succeed(playtest, {"suspend", "resume", "hold Gas", "suspend", "resume", "release Gas"});
    // Running out of time is still an ok answer, and the next drive carries on from there to the
    // end of the level.
    EXPECT_EQ(Succeed(playtest, {"drive 1"})["result"].Text(), "timeout");
    EXPECT_EQ(Succeed(playtest, {"drive"})["result"].Text(), "complete");

    // The space in the file name checks that the command takes it as part of one path.
    const Table parked = Succeed(playtest, {"shot " + (folder / "a picture.png").string(), "state"});
    EXPECT_LT(parked["bus"]["speed"].Float(), 1);
    EXPECT_EQ(parked["errors"].Json(), "[]");
    EXPECT_THAT(ReadFile(folder / "a picture.png"), StartsWith("\x89PNG"));
    const Program::Ending ending = playtest.Finish();
    EXPECT_EQ(ending.status, 0);
    EXPECT_EQ(ending.output, "");

    // No date is given this time, so the InstallDate below can only come from the first launch.
    Program relaunch(OnFolder("playtest"));
    const Table prefs = Succeed(relaunch, {"state"})["prefs"];
    EXPECT_EQ(prefs["Whole"].Int(), 7);
    EXPECT_EQ(prefs["Text"].Text(), "two words");
    EXPECT_EQ(prefs["List"].Text(), "[1]");
    EXPECT_EQ(prefs["InstallDate"].Text(), "2027-03-04");
    EXPECT_GT(prefs["TimePlayed"].Float(), 0) << "written only when the game quits in good order";
}

TEST_F(Programs, PlaytestGoesOnAfterABadCommandAndExitsWithOne) {
    // Each command is paired with a part of the error it must give. 3000000000 is beyond a 32-bit
    // signed integer and 1e300 beyond a float. The last row sends a byte that is not valid UTF-8,
    // and its answer must still parse as JSON.
    const std::pair<const char*, const char*> refusals[] = {
        {"fly", "no command"},
        {"wait soon", "number"},
        {"wait -1", "number"},
        {"tap", "argument"},
        {"tap Nothing", "no control"},
        {"release Gas", "not held"},
        {"pref Key {", "JSON"},
        {"pref Key 3000000000", "JSON"},
        {"pref Key 1e300", "JSON"},
        {"level bus 1", "no mode"},
        {"level easy 0", "levels 1 to"},
        {"until Nowhere", "Nowhere"},
        {"until-text \xff", "no visible text"},
    };
    Program playtest(OnFolder("playtest"));
    for (const auto& [command, reason] : refusals) {
        const Table answer = playtest.Ask(command);
        ASSERT_FALSE(answer["ok"].Bool()) << command;
        EXPECT_THAT(answer["error"].Text(), HasSubstr(reason));
    }

    // The three refused pref commands must leave no trace of their key. The program still answers
    // here, and the earlier refusals show only in its exit status of 1.
    EXPECT_FALSE(Succeed(playtest, {"state"})["prefs"].Has("Key"));
    EXPECT_EQ(playtest.Finish().status, 1);
}

TEST_F(Programs, TheSameSeedRepeatsARunExactly) {
    const auto play = [](int seed) {
        // Each run gets an empty folder, so no save carries over. It is declared before the
        // program and so is removed after the program has been killed.
        const TemporaryFolder data;
        Program playtest(fmt::format("playtest --seed {} --data-dir '{}'", seed, data.Path().string()));
        const Table state = Succeed(playtest, {"level traffic 1", "drive 10", "monkey 30", "state"});
        return state.Json() + ReadFile(data / "analytics.jsonl");
    };

    const std::string first = play(5);
    EXPECT_EQ(play(5), first);
    EXPECT_NE(play(6), first);
}

TEST_F(Programs, WhatCannotStartSaysWhyInOneLine) {
    folder.Write("file", "");
    ExpectRefusal(OnFolder("kerbside"), "no display");
    // With a video driver named, the start gets past the display check and stops at the graphics
    // context instead.
    ExpectRefusal(OnFolder("kerbside"), "OpenGL ES 3.0", "SDL_VIDEODRIVER=dummy");
    ExpectRefusal(OnFolder("playtest --window"), "no display");
    ExpectRefusal(OnFolder("playtest --tier top"), "low|mid|high");
    ExpectRefusal(OnFolder("playtest --now 2026-02-31T09:00:00"), "--now");
    for (const std::string program : {"kerbside", "playtest"}) {
        ExpectRefusal(OnFolder(program + " --fly"), "--fly");
        ExpectRefusal(OnFolder(program + " --size 1x1"), "--size");
        ExpectRefusal(OnFolder(program + " --scene Nowhere"), "Nowhere");
        // DayLevelsEasy is a scene of the game, yet it cannot be started directly, and the refusal
        // lists the names that can.
        ExpectRefusal(OnFolder(program + " --scene DayLevelsEasy"), "Splash, AdsPanel");
        // The path leads below the regular file written above, so no folder can be made there.
        ExpectRefusal(OnFolder(program) + "/file/below", "Cannot write to the data folder");
    }
}

TEST_F(Programs, TheGameKeepsASecondCopyOutAndSavesWhenToldToQuit) {
    Program game(OnFolder("kerbside --size 480x270"), "SDL_VIDEODRIVER=offscreen");
    // The attribution service starts a second into the game, and its first record shows that frames are running.
    for (int tries = 0; !std::filesystem::exists(folder / "attribution.jsonl"); ++tries) {
        ASSERT_LT(tries, 3000) << "the game never got going";
        std::this_thread::sleep_for(100ms);
    }
    // The game still holds the folder, so both programs must be turned away from it.
    for (const char* program : {"kerbside", "playtest"}) ExpectRefusal(OnFolder(program), "Another copy");

    // The signal has to come before Finish, which waits for the program to exit. The saved play
    // time is then read by a launch of playtest on the same folder.
    game.AskToQuit();
    const Program::Ending ending = game.Finish();
    EXPECT_EQ(ending.status, 0) << ending.errors;
    Program relaunch(OnFolder("playtest"));
    EXPECT_GT(Succeed(relaunch, {"state"})["prefs"]["TimePlayed"].Float(), 0);
}

}  // namespace
}  // namespace kerbside
