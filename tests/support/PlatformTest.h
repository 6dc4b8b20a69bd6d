#pragma once

#include <optional>

#include "platform/Platform.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace kerbside {

/// An engine with a platform on a temporary data folder.
class PlatformTest : public EngineTest {
protected:
    /// Quits in good order.
    void Quit() { platform.reset(); }
    /// Quits, then starts a new engine and platform on the same folder. Statics are not reset.
    void Relaunch(DateTime now = VirtualClock::defaultStart);

    /// The lines of a file in the data folder; none when there is no such file.
    std::vector<std::string> LinesOf(std::string_view fileName) const;
    /// The names of the events that have reached the analytics service, in order.
    std::vector<std::string> AnalyticsEvents() const;
    /// The recent lines of the log, of every level, as one text.
    static std::string LogText();

    /// A loopback server that is slow to answer on a busy machine still answers.
    PlatformOptions Options() const { return {.dataFolder = folder.Path(), .serverPatience = std::nullopt}; }

    TemporaryFolder folder;
    std::optional<Platform> platform{std::in_place, engine, Options()};
};

}  // namespace kerbside
