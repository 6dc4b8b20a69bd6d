/*
 * Feeds faulty level records to the reader, using the real city plan, and checks that each is
 * refused with a message naming the field and the reason.
 */
#include "content/city/CityLevelRecord.h"

#include <gmock/gmock.h>

#include "content/city/CityPlan.h"
#include "engine/core/Table.h"

namespace kerbside {
namespace {

TEST(CityLevelRecord, ARouteThatCannotBeDrivenIsRefusedWithTheReason) {
    const CityPlan plan = CityPlan::Read(Table::Load("levels/city.json"));
    struct Case {
        const char *from, *route, *finish, *error;
    };
    // Each case breaks one thing. Only the first has another starting cell, since its fault is the
    // start itself; the last has a fault in the finish and not in the route.
    for (const Case& faulty : {
             Case{"[0, 4]", "cross", "kerb", "from: no road enters the city there"},
             Case{"[2, 4]", "cross lfet", "kerb", "route: unknown word \"lfet\""},
             Case{"[2, 4]", "pickup cross", "kerb", "route: there is no room for a stop"},
             Case{"[2, 4]", "cross right pickup cross", "kerb", "route: there is no room for a stop"},
             Case{"[2, 4]", "cross cross left left left cross", "kerb", "route: the route runs into itself"},
             Case{"[2, 4]", "left left cross", "kerb", "route: the route goes on after leaving the city"},
             Case{"[2, 4]", "cross cross cross cross", "kerb", "route: no road leaves the city there"},
             Case{"[2, 4]", "cross cross", "reverse", "finish: there is no room for it in that street"},
         }) {
        // Doubled braces come out as single ones. The start is inserted without quotes because it
        // is a JSON array.
        const std::string json =
            fmt::format(R"({{"from": {}, "heading": "south", "route": "{}", "finish": "{}", "road": "S20"}})",
                        faulty.from, faulty.route, faulty.finish);
        // The reader is wrapped in a lambda so that the matcher can call it and catch the
        // exception. Only part of the message is compared.
        EXPECT_THAT([&] { CityLevelRecord::Read(Table::Parse(json, "city.json"), plan); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(faulty.error)));
    }
}

}  // namespace
}  // namespace kerbside
