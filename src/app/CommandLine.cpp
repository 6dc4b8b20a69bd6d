/*
 * Binds the shared options to an ApplicationOptions and turns what a program throws into one line
 * and an exit status. The bindings hold references, so the struct has to outlive the parse, and
 * its values are final only when RunProgram calls the program.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace kerbside {
namespace {

Vec2 ParseSize(const std::string& text) {
    constexpr int smallest = 240, largest = 4096;
    int width = 0, height = 0;
    char extra = 0;
    // The %c catches trailing text: "1280x720" fills two fields and passes, "1280x720p" fills
    // three and is refused. Five characters at most keep each number within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 || std::min(width, height) < smallest ||
        std::max(width, height) > largest) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WIDTHxHEIGHT, each from {} to {}", smallest, largest));
    }
    return {width, height};
}

}  // namespace

void AddApplicationOptions(CLI::App& command, ApplicationOptions& options) {
    command.add_option("--data-dir", options.platform.dataFolder, "Where saves and settings are kept")
        ->type_name("DIR");
    command.add_flag("--offline", options.platform.offline, "Play as a phone with no network");
    command.add_option("--seed", options.seed, "The seed of all chance");
    command.add_option("--scene", options.firstScene, "The scene to open first")->type_name("NAME");
    command
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = ParseSize(text); }, "The screen, in pixels")
        ->type_name("1280x720");
    command.add_flag_callback(
        "--verbose", [] { Log::SetPrintedLevel(Log::Level::Debug); }, "Print the debug log too");
}

int RunProgram(CLI::App& command, int argc, char** argv, const std::function<int()>& program) {
    constexpr int couldNotRun = 2;
    try {
        command.parse(argc, argv);
        return program();
    } catch (const CLI::Success& request) {
        // Requests such as --help arrive as exceptions too; they must be caught before
        // std::exception, their base, or they would count as failures.
        return command.exit(request);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", command.get_name(), error.what());
        return couldNotRun;
    }
}

}  // namespace kerbside
