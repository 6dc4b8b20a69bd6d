/*
 * Feeds routes that cannot be driven to the trail reader, then compares the land with the track on
 * every level in the trail table.
 */
#include <gmock/gmock.h>

#include "content/offroad/TrailSite.h"
#include "engine/core/Table.h"

namespace kerbside {
namespace {

TEST(Trail, ARouteThatCouldNotBeDrivenIsRefusedByName) {
    const std::pair<const char*, const char*> cases[]{
        {"S40 volcano", "\"volcano\" is not a piece"},
        {"S40 L90/15", "too tight"},
        {"S40^9", "too steep"},
        {"S80 R270/30 S80", "runs into itself"},
        {"lake R180/26 S80", "runs into the water of its lake"},
        {"view S40 wolf", "one cut-scene"},
    };
    for (const auto& [route, problem] : cases) {
        // The other fields are the same in every case, so only the route can make the difference,
        // and the message must name it along with the reason.
        const Table table = Table::Parse(
            fmt::format(R"({{"level": 1, "land": "snow", "finish": "bay", "route": "{}"}})", route), "test");
        EXPECT_THAT([&] { TrailRecord::Read(table); }, testing::ThrowsMessage<std::runtime_error>(testing::AllOf(
                                                           testing::HasSubstr("route"), testing::HasSubstr(problem))));
    }
}

TEST(Trail, TheLandNeverBreaksThroughATrack) {
    for (const TrailRecord& record : TrailRecord::All()) {
        const Terrain terrain(record);
        float highest = -1;
        // Samples the centre line and both edges. The result is how far the land rises above the
        // track: land at 5.01 over a track at 5.00 gives 0.01, which is within the limit.
        for (const float offset : {-trail::halfWidth, 0.0f, trail::halfWidth}) {
            for (const Vec3 point : record.path.Points(offset))
                highest = std::max(highest, terrain.GroundAt(point).point.y - point.y);
        }
        EXPECT_LT(highest, 0.02f) << "level " << record.number;
    }
}

}  // namespace
}  // namespace kerbside
