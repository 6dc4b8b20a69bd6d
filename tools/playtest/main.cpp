/*
 * Builds a player from the command line and lets it obey commands from standard input, with the
 * answers going to standard output. The options are bound by reference first, and the player is
 * made from them only inside the callback given to RunProgram.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/CommandLine.h"
#include "engine/core/Calendar.h"
#include "engine/core/EnumName.h"
#include "playtest/Commands.h"
#include "playtest/Player.h"

namespace kerbside {
namespace {

/// Adds an option that is read by a function which gives nothing for a bad text.
template <class Value, class Parse>
void AddParsedOption(CLI::App& command, const std::string& name, Value& value, Parse parse, const std::string& form,
                     const std::string& help) {
    // The reader outlives this call, so it copies everything but the value, which must itself live
    // until parsing is over. A bad text throws before the assignment and leaves the default in
    // place.
    const auto read = [=, &value](const std::string& text) {
        const auto parsed = parse(text);
        if (!parsed) throw CLI::ValidationError(name, "expected " + form);
        value = *parsed;
    };
    command.add_option_function<std::string>(name, read, help)->type_name(form);
}

}  // namespace
}  // namespace kerbside

int main(int argc, char** argv) {
    using namespace kerbside;

    PlayerOptions options;
    CLI::App command("Plays Kerbside by the commands on standard input, answering each in JSON", "playtest");
    AddApplicationOptions(command, options.game);
    AddParsedOption(command, "--now", options.now, ParseDateTime, "2026-01-31T09:00:00", "The local time at launch");
    AddParsedOption(command, "--tier", options.tier, ParseEnum<PlayerOptions::Tier>, "low|mid|high",
                    "The kind of phone");
    command.add_flag("--window", options.game.hasWindow, "Show every frame in a window, uncapped");

    return RunProgram(command, argc, argv, [&] {
        Player player(options);
        return RunCommands(player, std::cin, std::cout) ? 0 : 1;
    });
}
