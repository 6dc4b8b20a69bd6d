/*
 * Replaces the engine and platform in place for a second launch, and reads back what a run left in
 * the data folder and the log.
 */
#include "support/PlatformTest.h"

#include <fstream>

#include "engine/core/Table.h"

namespace kerbside {

void PlatformTest::Relaunch(DateTime now) {
    Quit();
    // The platform was built on this engine, so it has to be gone by now. Rebuilding in the same
    // storage lets the fixture's member go on being used.
    std::destroy_at(&engine);
    std::construct_at(&engine, std::make_unique<VirtualClock>(now), 1);
    platform.emplace(engine, Options());
}

std::vector<std::string> PlatformTest::LinesOf(std::string_view fileName) const {
    std::vector<std::string> lines;
    std::ifstream file(folder / fileName);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> PlatformTest::AnalyticsEvents() const {
    std::vector<std::string> events = LinesOf("analytics.jsonl");
    // Each line is a document of its own, replaced here by its name alone.
    for (std::string& event : events) event = Table::Parse(event, "analytics.jsonl")["name"].Text();
    return events;
}

std::string PlatformTest::LogText() {
    std::string text;
    for (const Log::Line& line : Log::Recent()) text += line.text + "\n";
    return text;
}

}  // namespace kerbside
