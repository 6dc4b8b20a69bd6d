/*
 * Reads level records from small JSON tables, then builds streets from them and probes the result.
 * Routes that cannot be driven are refused while the record is read, before anything is built. The
 * tests that do build need the engine fixture, because they create objects and cast rays in the
 * physics world.
 */
#include "content/levels/LevelBuilder.h"

#include "content/kit/street/DeferredContent.h"
#include "content/kit/street/Route.h"
#include "engine/core/Table.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/EngineTest.h"

namespace kerbside {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// The route and finish go into the JSON text unescaped, so neither may hold a quote or a
// backslash. The name test.json is what the refusals must repeat.
LevelRecord Record(std::string_view route, std::string_view finish) {
    return LevelRecord::Read(Table::Parse(
        fmt::format(R"({{"districts": ["oldTown"], "route": "{}", "finish": "{}"}})", route, finish), "test.json"));
}

TEST(LevelRecord, OneThatCouldNotBeDrivenIsRefusedWithTheReason) {
    const std::vector<std::array<const char*, 3>> cases{
        {"S90 left S40 left S40 left S90", "kerb", "runs into itself"},
        {"S90 left S40 left S20 left S10", "kerb", "over its finish"},
        {"S20 left S30 left S40 left S90", "kerb", "over its start"},
        {"S40 R90/10", "kerb", "too tight"},
        {"S40^3", "kerb", "leaves the ground"},
        {"S40 tunnel", "kerb", "\"tunnel\""},
        {"", "kerb", "empty"},
        {"S40", "dropOff", "nobody is picked up"},
        {"pickup pickup pickup pickup", "kerb", "more passengers"},
    };
    for (const auto& fault : cases) {
        EXPECT_THAT([&] { Record(fault[0], fault[1]); },
                    testing::ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr("test.json"), HasSubstr("route"), HasSubstr(fault[2]))));
    }
}

using LevelBuilder = EngineTest;

TEST_F(LevelBuilder, ALevelStaysEmptyUntilItIsFirstSwitchedOn) {
    const LevelRecord record = Record("S40", "kerb");
    // The builder captures the record by reference, so the record has to outlive the first
    // switching on.
    Object& level = DeferredContent::AddTo(Object::Create("Level"), "Level 1",
                                           [&](Object& object) { BuildStreetLevel(object, record); });
    EXPECT_EQ(level.ChildCount(), 0);
    level.SetActive(true);
    level.SetActive(false);
    level.SetActive(true);
    // Switched on twice, the level still holds one route; a second build would make it 2.
    EXPECT_EQ(level.GetAllInChildren<Route>().size(), 1u);
}

TEST_F(LevelBuilder, TheRouteLiesOnGroundAndThereIsNoWayOutOfTheStreets) {
    const LevelRecord record = Record("S30 left S20 bridge R70/20 cross right left S20 L40/30 S20", "reverse");
    Object& level = Object::Create("Level");
    Build([&] { BuildStreetLevel(level, record); });
    const auto cast = [](Vec3 from, Vec3 direction) {
        return PhysicsWorld::Get().RayCast(from, direction, 400, allLayers, Triggers::Ignore);
    };

    for (const Route::Leg& leg : level.Get<Route>()->legs) {
        for (const Route::Point& point : leg.points) {
            // The ray starts 1 above the point, so a hit at a distance of 1 puts the ground level
            // with the route, give or take 0.03.
            const auto ground = cast(point.position + axis::up, -axis::up);
            ASSERT_TRUE(ground && ground->collider->HasTag("ground"));
            ASSERT_NEAR(ground->distance, 1, 0.03f);
            // Over the furniture and the bridge, but under the top of the walls.
            const Vec3 eye{point.position.x, 3.5f, point.position.z};
            // Headings run 3, 18 and so on to 348, which makes 24 rays from each point, and each
            // must meet something within 400.
            for (float heading = 3; heading < 360; heading += 15) {
                ASSERT_TRUE(cast(eye, Euler(0, heading, 0) * axis::forward))
                    << eye.x << ", " << eye.z << ": " << heading;
            }
        }
    }
}

}  // namespace
}  // namespace kerbside
