/*
 * Checks what is left of the stored values after relaunches, kills, a disk that takes no writes
 * and damaged database files. Changes are readable at once and are stored together at the end of a
 * frame, so RunFrames(1) marks a commit; quitting stores what is left. Kills happen in a second
 * process, after which the test relaunches on the same folder and looks at what survived.
 */
#include "platform/Preferences.h"

#include <sys/resource.h>

#include <csignal>

#include "engine/core/Assets.h"
#include "support/Killing.h"
#include "support/PlatformTest.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// While it exists nothing can be written to any file.
class FullDisk {
public:
    FullDisk() {
        // Writing past the limit raises this signal, which ends the process by default. Ignored,
        // it lets the write fail with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &usual);
        // Only the soft limit drops to 0. The hard one stays, or the destructor could not raise
        // the limit again.
        const rlimit none{0, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual;
};

class PreferencesTest : public PlatformTest {
protected:
    /// Launches the game in a second process, which must end by being killed.
    void PlayUntilKilled(const std::function<void()>& play) {
        // Frees the data folder, whose lock would keep the second process out.
        Quit();
        RunUntilKilled([&] {
            Relaunch();
            play();
        });
    }
};

TEST_F(PreferencesTest, KeepEveryTypeOverARelaunch) {
    Preferences::SetInt("gone", 1);
    // Stores the value first, so that its removal has to reach the file as well.
    RunFrames(1);
    Preferences::Remove("gone");
    Preferences::SetInt("cash", -5);
    Preferences::AddInt("cash", 30);
    Preferences::SetFloat("whole", 2);
    Preferences::SetString("digits", "007");
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    Preferences::SetString("name", std::string("Zo\xc3\xab'\0;", 7));
    const Preferences::Values written = Preferences::All();

    Relaunch();

    EXPECT_EQ(Preferences::All(), written);
    EXPECT_EQ(Preferences::GetInt("cash"), 25);
    EXPECT_FALSE(Preferences::Has("gone"));
}

TEST_F(PreferencesTest, AValueOfTheWrongTypeReadsAsTheFallback) {
    Preferences::SetString("cash", "100");
    Preferences::SetInt("time", 3);

    EXPECT_EQ(Preferences::GetInt("cash", 7), 7);
    // Even an int read as a float is not converted.
    EXPECT_EQ(Preferences::GetFloat("time", 0.5f), 0.5f);
    EXPECT_EQ(Preferences::GetString("time", "none"), "none");
}

TEST_F(PreferencesTest, AddingNeverWrapsAround) {
    Preferences::SetInt("cash", INT_MAX - 1);
    EXPECT_EQ(Preferences::AddInt("cash", 100), INT_MAX);
}

TEST_F(PreferencesTest, WhatAComponentWritesAsTheGameQuitsIsStored) {
    struct Farewell : Component {
        // Runs while the game shuts down, so the last save has to come after the components are
        // destroyed.
        void OnDestroy() override { Preferences::SetFloat("TimePlayed", 12); }
    };
    Object::Create("Bridge").Add<Farewell>();

    Relaunch();

    EXPECT_EQ(Preferences::GetFloat("TimePlayed"), 12);
}

TEST_F(PreferencesTest, AKillKeepsFinishedFramesAndDropsTheUnfinishedOne) {
    PlayUntilKilled([&] {
        Preferences::SetInt("cash", 100);
        RunFrames(1);
        // No frame ends after this, so it must not be stored.
        Preferences::SetInt("cash", 0);
        Die();
    });
    Relaunch();

    EXPECT_EQ(Preferences::GetInt("cash"), 100);
}

TEST_F(PreferencesTest, AKillDuringACommitNeverSplitsAFrame) {
    constexpr int keys = 3;
    // Each key is a removal and an insertion: a kill inside the first key, between two keys, before the transaction
    // ends, and after it.
    for (const int writes : {1, 2, 3, 4, 2 * keys, SavePoint::afterTheCommit}) {
        SCOPED_TRACE(writes == SavePoint::afterTheCommit ? "after the commit" : fmt::format("after {} writes", writes));
        PlayUntilKilled([&] {
            // The first frame's commit goes through, and the kill strikes at the second.
            KillAt({.commit = 2, .writes = writes});
            for (int frame = 0; frame < 3; ++frame) {
                for (int key = 0; key < keys; ++key) Preferences::AddInt(std::to_string(key));
                RunFrames(1);
            }
        });
        Relaunch();

        Preferences::Values framesStored;
        for (int key = 0; key < keys; ++key) {
            // Every key must show the same number of frames: 1 if the second commit was cut short,
            // 2 if it was finished. The third frame is never stored.
            framesStored[std::to_string(key)] = writes == SavePoint::afterTheCommit ? 2 : 1;
        }
        EXPECT_EQ(Preferences::All(), framesStored);
        // Empties the store for the next round, whose counts start from 0 again.
        for (int key = 0; key < keys; ++key) Preferences::Remove(std::to_string(key));
    }
}

TEST_F(PreferencesTest, AFullDiskIsLoggedOnceAndTheWriteIsTriedAgain) {
    {
        const FullDisk fullDisk;
        Preferences::SetInt("cash", 250);
        // Several frames fail to save, yet one error is expected.
        RunFrames(5);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));

    // Quitting, now that the disk takes writes again, stores the value that failed before.
    Relaunch();

    EXPECT_EQ(Preferences::GetInt("cash"), 250);
}

TEST_F(PreferencesTest, ALaunchOnAFullDiskFindsTheSaveAndLeavesItWhole) {
    Preferences::SetInt("cash", 100);
    Quit();
    {
        const FullDisk fullDisk;
        Relaunch();
        // The old save can be read and changed in memory, but the 150 never reaches the file,
        // which still holds 100.
        EXPECT_EQ(Preferences::AddInt("cash", 50), 150);
        Quit();
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("could not be saved")));

    Relaunch();

    EXPECT_EQ(Preferences::GetInt("cash"), 100);
}

TEST_F(PreferencesTest, EachDamagedFileIsKeptAndTheGameStartsAnew) {
    // Enough keys to fill several pages, so that the cut and the overwritten page below hit real
    // content.
    for (int key = 0; key < 2000; ++key) Preferences::SetInt(std::to_string(key), key);
    Quit();
    const std::string sound = ReadFile(folder / "preferences.db");
    // The same file with a table of another shape, which reads as sound page by page.
    const auto reshaped = [&](std::string_view columns, std::string_view otherColumns) {
        // Both texts must have the same length, or everything behind them would shift and the file
        // would be damaged in another way.
        return std::string(sound).replace(sound.find(columns), columns.size(), otherColumns);
    };
    const std::pair<std::string, std::string> cases[] = {
        {"preferences.db.damaged", "This is not a database, though it is long enough to look like one."},
        {"preferences.db.damaged-2", sound.substr(0, sound.size() / 2)},
        {"preferences.db.damaged-3", std::string(sound).replace(3 * 4096, 4096, 4096, 'x')},
        {"preferences.db.damaged-4", reshaped("NOT NULL, value)", "NOT NULL, worth)")},
        // It would store "007" as the number 7.
        {"preferences.db.damaged-5", reshaped("KEY NOT NULL, value)", "KEY, value INTEGER) ")},
    };

    // The order matters, since the number in each name counts the damaged files already kept.
    for (const auto& [keptAs, content] : cases) {
        folder.Write("preferences.db", content);
        Relaunch();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(keptAs)));
        EXPECT_THAT(Preferences::All(), testing::IsEmpty());

        // The new store has to work too, and not just open.
        Preferences::SetInt("cash", 1);
        Relaunch();
        EXPECT_EQ(Preferences::GetInt("cash"), 1);
        Quit();
    }
    // Compared after all the rounds, so a later damaged file that replaced an earlier one would
    // show.
    for (const auto& [keptAs, content] : cases) EXPECT_TRUE(ReadFile(folder / keptAs) == content) << keptAs;
}

}  // namespace
}  // namespace kerbside
