#pragma once

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace kerbside {

/// The debug and error log, written to standard error. Any thread may use it.
class Log {
public:
    enum class Level { Debug, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    template <class... Args>
    static void Debug(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    static void Write(Level level, std::string text);

    /// Lines below this level are remembered but not printed.
    static void SetPrintedLevel(Level level);
    /// The latest lines of any level, oldest first.
    static std::vector<Line> Recent();
    /// The first errors of the run, oldest first.
    static std::vector<std::string> Errors();
    static void Clear();
};

/// Throws an error that says what was wrong.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Runs an action; what it throws becomes a line of the error log.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Log::Write(Log::Level::Error, error.what());
    }
}

}  // namespace kerbside
