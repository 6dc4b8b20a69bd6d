/*
 * Starts a built program through the shell and talks to it over one socket pair, a line out and a
 * line back. Finish closes the sending side, drains the output and collects the exit status. A
 * process of 0 means there is nothing left to signal or wait for.
 */
#include "play/Program.h"

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

namespace kerbside {

Program::Program(const std::string& commandLine, const std::string& environment) {
    // The shell's exec keeps the process id, so a signal sent to that id reaches the program
    // itself.
    const std::string script =
        fmt::format("unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER; export ALSOFT_DRIVERS=null {}; exec '{}'/{} 2>'{}'",
                    environment, std::filesystem::read_symlink("/proc/self/exe").parent_path().string(), commandLine,
                    (scratch / "errors").string());
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (process = fork()) < 0) {
        Fail("Cannot start {}", commandLine);
    }
    if (process == 0) {
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    channel = ends[0];
}

Program::~Program() {
    close(channel);
    if (process == 0) return;
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

Table Program::Ask(const std::string& command) {
    const std::string line = command + "\n";
    // MSG_NOSIGNAL makes a write to an ended program an error here, instead of a SIGPIPE that
    // would kill the tests.
    if (send(channel, line.data(), line.size(), MSG_NOSIGNAL) < 0) Fail("The program ended before \"{}\"", command);
    return Table::Parse(ReadLine(), "the answer to " + command);
}

void Program::AskToQuit() const {
    if (process != 0) kill(process, SIGTERM);
}

Program::Ending Program::Finish() {
    shutdown(channel, SHUT_WR);
    std::string output;
    // A blank line still holds its newline, so only the end of the stream gives an empty string.
    for (std::string line; !(line = ReadLine()).empty();) output += line;
    int status = 0;
    waitpid(std::exchange(process, 0), &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output, ReadFile(scratch / "errors")};
}

std::string Program::ReadLine() {
    std::string line;
    for (char letter = 0; letter != '\n' && read(channel, &letter, 1) == 1;) line += letter;
    return line;
}

}  // namespace kerbside
