/*
 * Plays the game in a window, frame by frame, until it asks to quit. It is built inside the
 * callback, after the options are parsed, so that --seed can replace the random seed and a failed
 * start is reported.
 */
#include <CLI/CLI.hpp>
#include <random>

#include "app/CommandLine.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/window/Window.h"

int main(int argc, char** argv) {
    using namespace kerbside;

    ApplicationOptions options{.seed = std::random_device()(), .hasWindow = true};
    options.platform.desktop = {.openUrl = Window::OpenUrl, .shareText = Window::CopyToClipboard};
    CLI::App command("Kerbside, a bus-driving game", "kerbside");
    AddApplicationOptions(command, options);

    return RunProgram(command, argc, argv, [&] {
        Application game(std::make_unique<SystemClock>(), options);
        Audio::Get().OpenOutput();
        while (!game.IsQuitting()) game.RunFrame();
        return 0;
    });
}
