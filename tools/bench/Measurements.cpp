#include "bench/Measurements.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "engine/core/Scenes.h"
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
        return std::chrono::duration<double, std::milli>(now - std::exchange(last, now)).count();
    }

private:
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
};

template <class Figures>
Figures InOwnProcess(PlayerOptions options, const std::function<Figures(const PlayerOptions&)>& measure) {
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
        _exit(0);
    }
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
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

double PeakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

DrawnFigures MeasureDrawn(BenchedLevel level, PlayerOptions::Tier tier) {
    return InOwnProcess<DrawnFigures>({.tier = tier}, [level](const PlayerOptions& options) {
        Stopwatch stopwatch;
        std::vector<double> frames;
        std::size_t buildingFrame = 0;
        Player player(options);
        Engine::Get().frameEnded.Connect([&] { frames.push_back(stopwatch.Lap()); });
        Scenes::Get().loaded.Connect([&] { buildingFrame = frames.size(); });
        // A player sees the menu first, which is when the shaders are compiled.
        Scenes::Get().loaded.Connect([&] {
            if (Scenes::ActiveName() == "MainMenu") player.Look();
        });

        StartLevel(player, level.mode, level.number);
        player.Look();
        const double loadMs = frames.at(buildingFrame) + stopwatch.Lap();

        frames.clear();
        Engine::Get().drawing.Connect([&] { player.Look(); });
        Autopilot(player).Drive(drawnDrive);
        return DrawnFigures{Percentile(frames, 0.5), Percentile(frames, 0.99), loadMs, PeakMb()};
    });
}

double MeasureUndrawnSpeed(BenchedLevel level) {
    return InOwnProcess<double>({}, [level](const PlayerOptions& options) {
        Player player(options);
        StartLevel(player, level.mode, level.number);
        Stopwatch stopwatch;
        const DriveReport report = Autopilot(player).Drive();
        return report.seconds * 1000 / stopwatch.Lap();
    });
}

double MeasureFirstFrameMs() {
    return InOwnProcess<double>({}, [](const PlayerOptions& options) {
        Stopwatch stopwatch;
        Player player(options);
        player.RunFrame();
        player.Look();
        return stopwatch.Lap();
    });
}

}  // namespace kerbside
