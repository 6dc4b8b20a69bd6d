/*
 * Measures the game by playing it: frame times and memory of a drawn drive, the speed of an
 * undrawn one, and the time to a first frame. Each measurement goes through InOwnProcess, which
 * forks, plays in the child on a separate data folder and gets the figures back through a pipe.
 * For the two drives, Enter first brings the player into the level, and the figures of the drive
 * are taken from there on.
 */
#include "bench/Measurements.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "engine/core/Scenes.h"
#include "platform/Preferences.h"
#include "playtest/Autopilot.h"
#include "playtest/LevelStart.h"

namespace kerbside {
namespace {

constexpr Seconds drawnDrive = 25s;

class Stopwatch {
public:
    /// Milliseconds since the last lap.
    double Lap() {
        const auto now = std::chrono::steady_clock::now();
        // The exchange makes this moment the start of the next lap, so no time is lost between
        // laps.
        return std::chrono::duration<double, std::milli>(now - std::exchange(last, now)).count();
    }

private:
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

// The figures cross the pipe as raw bytes, so the type must be trivially copyable and small enough
// for a single write and read.
template <class Figures>
Figures InOwnProcess(PlayerOptions options, const std::function<Figures(const PlayerOptions&)>& measure) {
    // Named before the fork, so that both processes mean the same folder and the parent can remove
    // it.
    options.game.platform.dataFolder =
        std::filesystem::temp_directory_path() / fmt::format("kerbside-bench-{}", getpid());
    int channel[2];
    if (pipe(channel) != 0) Fail("cannot open a pipe");
    const pid_t child = fork();
    if (child == 0) {
        Guarded([&] {
            const Figures figures = measure(options);
            if (write(channel[1], &figures, sizeof figures) < 0) Fail("cannot report the figures");
        });
        // Skips the exit handlers and static destructors inherited from the parent. The pipe, not
        // this status, tells whether the measurement worked.
        _exit(0);
    }
    // While the parent held its own write end open, the read below would never end for a child
    // that died without reporting.
    close(channel[1]);
    Figures figures{};
    const bool hasReported = read(channel[0], &figures, sizeof figures) == sizeof figures;
    close(channel[0]);
    waitpid(child, nullptr, 0);
    std::filesystem::remove_all(options.game.platform.dataFolder);
    if (!hasReported) Fail("the game could not be played");
    return figures;
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // The position is rounded down: among 101 values a share of 0.99 takes index 99, and among 5
    // it takes index 3, from 3.96.
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

double PeakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// A long, winding road in the weather that is costliest to draw.
void BuildInEditor(Player& player, int props) {
    constexpr int nightStorm = 9;
    const std::array choices{std::string("Ends0"), fmt::format("Props{}", props), fmt::format("Weather{}", nightStorm)};
    for (const std::string& item : choices) Preferences::SetInt(item, 1);
    Preferences::SetInt("UserCreativeFirstTime", 1);
    StartLevel(player, Modes::userCreative, 1);
    for (const std::string& item : choices) {
        player.Tap(item);
        player.Tap("Select");
    }
    for (const int piece : {0, 0, 0, 0, 1, 0, 3, 0, 2, 0, 0, 0}) player.Tap(fmt::format("Road{}", piece));
    player.Tap("Create");
    player.UntilControl("StartEngine");
}

void Enter(Player& player, BenchedLevel level) {
    // For a road built in the editor the number picks the props; the level started is always 1.
    if (level.mode == Modes::userCreative) return BuildInEditor(player, level.number);
    StartLevel(player, level.mode, level.number);
}

}  // namespace

DrawnFigures MeasureDrawn(BenchedLevel level, PlayerOptions::Tier tier) {
    return InOwnProcess<DrawnFigures>({.game = {.hasWindow = true}, .tier = tier}, [level](const auto& options) {
        Stopwatch stopwatch;
        std::vector<double> frames;
        Player player(options);
        Engine::Get().frameEnded.Connect([&] { frames.push_back(stopwatch.Lap()); });
        // The stopwatch runs on, so the first frame kept still includes the time since the
        // previous frame ended.
        Scenes::Get().loaded.Connect([&] { frames.clear(); });

        Enter(player, level);
        // The load time adds the slowest later frame to the first, so it needs at least two:
        // frames of 900, 16 and 40 ms give 940.
        player.RunFrame();
        const double loadMs = frames.front() + *std::max_element(frames.begin() + 1, frames.end());

        // Drops the loading frames, so that the percentiles describe the drive alone.
        frames.clear();
        Autopilot(player).Drive(drawnDrive);
        return DrawnFigures{Percentile(frames, 0.5), Percentile(frames, 0.99), loadMs, PeakMb()};
    });
}

double MeasureUndrawnSpeed(BenchedLevel level) {
    return InOwnProcess<double>({}, [level](const PlayerOptions& options) {
        Player player(options);
        Enter(player, level);
        Stopwatch stopwatch;
        const DriveReport report = Autopilot(player).Drive();
        // Seconds driven per second of real time: 60 s driven in 2000 ms give 30.
        return report.seconds * 1000 / stopwatch.Lap();
    });
}

double MeasureFirstFrameMs() {
    return InOwnProcess<double>({}, [](const PlayerOptions& options) {
        // playtest is looked for beside the running executable. Both paths travel as environment
        // variables, which the shell expands inside quotes, so spaces in them do no harm.
        setenv("playtest", std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest").c_str(), true);
        setenv("data", options.game.platform.dataFolder.c_str(), true);
        Stopwatch stopwatch;
        std::FILE* answers = popen(R"(echo wait 0.02 | "$playtest" --window --data-dir "$data")", "r");
        if (!answers) Fail("cannot start playtest");
        // Blocks until playtest writes its first byte, so the lap covers the start of the process
        // as well.
        std::fgetc(answers);
        const double firstFrameMs = stopwatch.Lap();
        while (std::fgetc(answers) != EOF) continue;
        if (pclose(answers) != 0) Fail("playtest failed");
        return firstFrameMs;
    });
}

}  // namespace kerbside
