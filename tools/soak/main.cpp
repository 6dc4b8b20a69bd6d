/*
 * Runs one seeded monkey trial in the given data folder, prints the scenes it saw, one to a line,
 * and reports logged errors through the exit code.
 */
#include <CLI/CLI.hpp>

#include "app/CommandLine.h"
#include "playtest/MonkeyTrial.h"

int main(int argc, char** argv) {
    using namespace kerbside;

    PlayerOptions options;
    int seed = 0, steps = 0;
    CLI::App command("Lets a monkey play one launch, and fails on an error or a dead end", "soak");
    command.add_option("seed", seed, "Decides the whole run")->required()->check(CLI::NonNegativeNumber);
    command.add_option("steps", steps, "How long the monkey plays")->required();
    command.add_option("folder", options.game.platform.dataFolder, "An empty data folder")
        ->required()
        ->check(CLI::ExistingDirectory);

    return RunProgram(command, argc, argv, [&] {
        const MonkeyTrial trial(seed);
        // Must come before the player, which is built from the options that this fills in.
        trial.Prepare(options);
        {
            // The inner scope destroys the player before the log is read, so errors logged while
            // the game shuts down count as well.
            Player player(options);
            fmt::print("{}\n", fmt::join(trial.Run(player, steps), "\n"));
        }
        return Log::Errors().empty() ? 0 : 1;
    });
}
