/*
 * Drives real levels with the autopilot and measures what the street, the fog, the arrows and the
 * autopilot itself do. The level records supply both the list of levels to drive and the values a
 * started level is compared with. A test launches the game, starts a level, may put objects in the
 * way, and then lets the autopilot drive to a result or a time limit. Modes, buses and steering
 * are chosen before the level starts, as the level is built from them.
 */
#include "content/kit/street/Markers.h"
#include "content/kit/street/Roads.h"
#include "content/kit/street/Route.h"
#include "content/levels/LevelRecord.h"
#include "content/templates/bus/Bus.h"
#include "engine/core/EnumName.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSettings.h"
#include "game/Layers.h"
#include "game/level/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/menu/MainMenu.h"
#include "game/sound/AudioManager.h"
#include "play/PlayTest.h"
#include "play/ViewWatcher.h"
#include "playtest/Autopilot.h"
#include "playtest/LevelStart.h"

namespace kerbside {
namespace {

using Result = DriveReport::Result;
using Tier = PlayerOptions::Tier;

struct Level {
    Modes mode;
    int number;
};

// Level numbers start at 1 and come from the length of each record file, so a level added to a
// file gets its own test. The list is made while tests are registered, before any of them has
// launched the game.
std::vector<Level> AllLevels() {
    std::vector<Level> levels;
    for (const Modes mode : {Modes::easy, Modes::hard}) {
        const auto count = LevelRecord::LoadAll(fmt::format("levels/{}.json", EnumName(mode))).size();
        for (int number = 1; number <= static_cast<int>(count); ++number) levels.push_back({mode, number});
    }
    return levels;
}

Object& Bus() {
    return *GameManager::instance->player;
}

class StreetLevel : public PlayTest, public testing::WithParamInterface<Level> {};

TEST_P(StreetLevel, CanBeDrivenInFullViewWithoutAScratch) {
    const Level level = GetParam();
    // Records are counted from 0 and levels from 1.
    const LevelRecord record =
        LevelRecord::LoadAll(fmt::format("levels/{}.json", EnumName(level.mode))).at(level.number - 1);
    Launch([&](Player& player) {
        // Between them the levels try every bus, with the wheel and with the arrows.
        const int bus = level.number % BusCount();
        ChooseBus(bus);
        // Every fifth level is driven with the arrows: level 5 stores false, level 6 true.
        Preferences::SetInt("isSteering", level.number % 5 != 0);
        StartLevel(player, level.mode, level.number);
        EXPECT_EQ(MainMenu::busNum, bus);
        EXPECT_EQ(record.conditions.snow, GameManager::instance->IsSnow);
        EXPECT_EQ(record.startsInReverse, GameManager::instance->isReverse);

        // The watcher joins before the drive so that it sees all of it, and is told of a start in
        // reverse, which changes where the bus is heading.
        auto& view = Object::Create("Watcher").Add<ViewWatcher>();
        view.startsInReverse = record.startsInReverse;
        const DriveReport report = Autopilot(player).Drive(125s);
        EXPECT_EQ(report.result, Result::complete);
        EXPECT_EQ(report.hits, 0);
        // A drive of 40 seconds or less would mean that the level ended without its route having
        // been driven.
        EXPECT_GT(report.seconds, 40);
        view.ExpectClearViews();
        // A drop-off does not end in a parking bay, so there is no position to measure.
        if (record.finish == Finish::dropOff) return;
        // In the bay's own axes the limits hold whichever way it faces. Sideways the bus may be
        // off by 0.4, lengthwise by 1.5.
        const Vec3 inBay = LevelManager::instance->parkingLocation->PointToLocal(Bus().Position());
        EXPECT_NEAR(inBay.x, 0, 0.4f);
        EXPECT_NEAR(inBay.z, 0, 1.5f);
    });
}

// Names each test after its mode and number, such as easy3, so that a single level can be run by
// filter.
INSTANTIATE_TEST_SUITE_P(Every, StreetLevel, testing::ValuesIn(AllLevels()), [](const auto& info) {
    return fmt::format("{}{}", EnumName(info.param.mode), info.param.number);
});

using Sight = PlayTest;

TEST_F(Sight, ALowEndDeviceSeesLessFarInTownButNotOnTheTrails) {
    struct Case {
        Modes mode;
        Tier tier;
        float fogEnd;
    };
    // In town the view shrinks with the tier, down to 130 on a low one. On the trails even a low
    // tier sees 245, further than the 240 of a high tier in town.
    for (const Case& sight : {Case{Modes::easy, Tier::high, 240},
                              {Modes::easy, Tier::low, 130},
                              {Modes::traffic, Tier::mid, 175},
                              {Modes::traffic, Tier::low, 130},
                              {Modes::offroad, Tier::low, 245}}) {
        SCOPED_TRACE(EnumName(sight.mode));
        // The tier has to be set before the launch, which reads the options.
        options.tier = sight.tier;
        Launch([&](Player& player) {
            StartLevel(player, sight.mode, 1);
            EXPECT_EQ(RenderSettings::Get().DrawnFog().end, sight.fogEnd) << EnumName(sight.tier);
        });
    }
}

using SideStreets = PlayTest;

TEST_F(SideStreets, LeaveNoGapThatABusWouldFitThrough) {
    // Index 2 is the record of level 3, the level started below; the two must stay in step, or the
    // rays would be cast at the wrong place.
    const Course course = LevelRecord::LoadAll("levels/easy.json").at(2).course;
    // A junction where the course turns leaves a street going straight on, and that is the opening
    // the rays look into.
    const auto turning = std::ranges::find_if(course.stretches, [](const Course::Stretch& stretch) {
        return stretch.kind == Course::Stretch::Kind::Junction && stretch.turn != 0;
    });
    ASSERT_NE(turning, course.stretches.end());
    Launch([&](Player& player) {
        StartLevel(player, Modes::easy, 3);
        // The rays start beyond the beginning of the junction by its reach, raised by 0.8 so that
        // they pass over the ground and the kerbs.
        const Pose center = Moved(course.path.At(turning->from), {0, 0.8f, roads::junctionReach});
        constexpr float wall = roads::halfWidth + roads::pavementWidth, step = 0.25f;
        float gap = 0;
        for (float x = -wall; x < wall; x += step) {
            const bool isShut = PhysicsWorld::Get()
                                    .RayCast(center * Vec3(x, 0, 0), center.rotation * axis::forward,
                                             roads::junctionReach + 3, allLayers, Triggers::Ignore)
                                    .has_value();
            // Adds up the open width between neighbouring rays and starts again from 0 at each
            // hit. Seven open rays in a row make 1.75, which is allowed; the eighth makes 2 and
            // fails.
            gap = isShut ? 0 : gap + step;
            EXPECT_LT(gap, 2) << x;
        }
    });
}

using DirectionArrows = PlayTest;

TEST_F(DirectionArrows, AnnounceTheirTurnOnlyInTraffic) {
    Launch([](Player& player) {
        StartLevel(player, Modes::easy, 1);
        const Ref<AudioSource> voice = AudioManager::Instance()->voiceOversSource;
        for (const Modes mode : {Modes::easy, Modes::traffic}) {
            // The mode is changed under a running level, so both cases share one street and differ
            // in nothing but the mode.
            MainMenu::mode = mode;
            // Without this, a clip still playing from before could be taken for the announcement.
            voice->Stop();
            const std::vector<Vec3> line{Bus().Position(), Bus().PointToWorld({0, 0, 9})};
            const auto arrows =
                markers::AddArrows(Object::Create("Junction"), line, ArrowMove::Direction::left).Get<ArrowMove>();
            player.Wait(0.2s);
            // Both the clip and the playing state are compared, since the source may be playing
            // something else or hold a clip that has stopped.
            EXPECT_EQ(voice->IsPlaying() && voice->clip == arrows->leftAudio, mode == Modes::traffic);
        }
    });
}

/// Puts a box on the route, that many points from its start.
Object& Obstruct(std::size_t point, Vec3 size, int layer) {
    Object& box = Object::Create("Obstacle");
    box.layer = layer;
    // The box is raised by half its height so that it stands on the route instead of being sunk
    // into it. A point past the end of the first leg throws.
    box.SetPosition(FindComponent<Route>()->legs.at(0).points.at(point).position + axis::up * (size.y / 2));
    box.Add<BoxCollider>(size);
    return box;
}

using AutopilotTest = PlayTest;

TEST_F(AutopilotTest, QueuesBehindTrafficAndCarriesOnWhenItHasGone) {
    Launch([](Player& player) {
        StartLevel(player, Modes::hard, 3);
        // The layer decides how the autopilot behaves: it waits behind a box on the traffic layer,
        // but drives into one on the scenery layer, as the next test shows.
        Object& car = Obstruct(110, {2, 1.5f, 2}, layers::traffic);
        EXPECT_EQ(Autopilot(player).Drive(30s).hits, 0);
        // The bus must have come up to the car and stopped with its centre 7 to 13 away; without
        // this, a bus that never moved would also have no hits.
        EXPECT_NEAR(glm::distance(Bus().Position(), car.Position()), 10, 3);

        car.Destroy();
        // A second autopilot takes over from where the bus stands, so the queue must have left the
        // level in a state that can still be finished.
        EXPECT_EQ(Autopilot(player).Drive().result, Result::complete);
    });
}

TEST_F(AutopilotTest, BacksAwayFromAWallAndTriesAgainUntilTheLevelIsLost) {
    Launch([](Player& player) {
        StartLevel(player, Modes::hard, 1);
        // At 20 wide, the wall leaves no way round, so each new try ends in another hit.
        Obstruct(25, {20, 4, 1}, layers::scenery);
        const DriveReport report = Autopilot(player).Drive(120s);
        EXPECT_EQ(report.result, Result::failed);
        // The fifth hit ends the level, so the result is a loss and not the time limit of 120
        // seconds.
        EXPECT_EQ(report.hits, 5);
    });
}

}  // namespace
}  // namespace kerbside
