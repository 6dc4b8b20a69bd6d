#include <benchmark/benchmark.h>

#include "bench/Measurements.h"
#include "engine/core/EnumName.h"

namespace kerbside {
namespace {

using Tier = PlayerOptions::Tier;

/// The level of each mode with the most to draw: by the median of `Renderer::LastFrame`'s triangles over a drive.
constexpr BenchedLevel heaviestLevels[] = {{Modes::easy, 40},     {Modes::hard, 27},           {Modes::traffic, 30},
                                           {Modes::offroad, 27},  {Modes::dailyChallenge, 11}, {Modes::userCreative, 9},
                                           {Modes::randomMaps, 1}};

/// `measure` plays once and fills in the counters.
void Register(const std::string& name, const std::function<void(benchmark::UserCounters&)>& measure) {
    const auto run = [measure](benchmark::State& state) {
        for ([[maybe_unused]] auto pass : state) {
            try {
                measure(state.counters);
            } catch (const std::exception& error) {
                state.SkipWithError(error.what());
                break;
            }
        }
    };
    benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(1)->Unit(benchmark::kSecond);
}

void RegisterLevel(BenchedLevel level) {
    const std::string name = fmt::format("{}{}", EnumName(level.mode), level.number);
    for (const Tier tier : {Tier::high, Tier::mid, Tier::low}) {
        Register(fmt::format("{}/{}", name, EnumName(tier)), [=](auto& counters) {
            const DrawnFigures figures = MeasureDrawn(level, tier);
            counters = {{"median_ms", figures.medianMs},
                        {"p99_ms", figures.percentile99Ms},
                        {"load_ms", figures.loadMs},
                        {"peak_mb", figures.peakMb}};
        });
    }
    Register(name + "/undrawn", [=](auto& counters) { counters["times_real_time"] = MeasureUndrawnSpeed(level); });
}

}  // namespace
}  // namespace kerbside

int main(int argc, char** argv) {
    using namespace kerbside;

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    // Without a display the window is only a buffer, but it is drawn into all the same.
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", false);
    Register("launch", [](auto& counters) { counters["first_frame_ms"] = MeasureFirstFrameMs(); });
    for (const BenchedLevel level : heaviestLevels) RegisterLevel(level);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
