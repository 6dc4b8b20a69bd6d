#pragma once

#include <iosfwd>

namespace kerbside {

class Player;

/// Carries out one command for each line of `input`, answering each with a line of JSON. False if any failed.
bool RunCommands(Player& player, std::istream& input, std::ostream& output);

}  // namespace kerbside
