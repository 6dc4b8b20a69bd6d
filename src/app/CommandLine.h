#pragma once

#include <functional>

#include "app/Application.h"

namespace CLI {
class App;
}

namespace kerbside {

/// Adds the options that the game and its tools share.
void AddApplicationOptions(CLI::App& command, ApplicationOptions& options);

/// Parses the arguments and runs `program`. A bad option or a failure to start is one line and a non-zero status.
int RunProgram(CLI::App& command, int argc, char** argv, const std::function<int()>& program);

}  // namespace kerbside
