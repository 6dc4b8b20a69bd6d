#pragma once

#include <sys/types.h>

#include <string>

#include "engine/core/Table.h"
#include "support/TemporaryFolder.h"

namespace kerbside {

/// One of the built programs, running with no display and no sound card. It is killed if it outlives this object.
class Program {
public:
    struct Ending {
        /// -1 when a signal ended the program.
        int status;
        /// What it wrote to standard output after the last answer that was read.
        std::string output;
        std::string errors;
    };

    /// `commandLine` is the program's name and its arguments, and `environment` a row of NAME=value, both for the
    /// shell. The program inherits this process's environment, the sanitizers' options with it; a variable set in
    /// `environment` replaces what it inherits, so one that adds an option names the old value, as in
    /// `ASAN_OPTIONS=$ASAN_OPTIONS:name=value`.
    explicit Program(const std::string& commandLine, const std::string& environment = {});
    ~Program();

    /// Sends one line, and waits for the line of JSON that answers it.
    Table Ask(const std::string& command);
    /// As the desktop does when the user logs out.
    void AskToQuit() const;
    /// Ends its input, and waits for it to exit.
    Ending Finish();

private:
    std::string ReadLine();

    TemporaryFolder scratch;
    pid_t process = 0;
    /// Both its standard input and its standard output.
    int channel = -1;
};

}  // namespace kerbside
