/*
 * Drives the city levels with the autopilot and checks the traffic, the view, the spoken
 * directions and the map pointer. The level list is read from the game's own table, so a level
 * added there is tested too. Observers are added once the level has started, since they need its
 * bus and scene, and are read after the drive.
 */
#include "content/kit/Sounds.h"
#include "content/templates/bus/Bus.h"
#include "engine/core/EnumName.h"
#include "engine/core/Table.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/ui/UiRect.h"
#include "game/camera/Pointer.h"
#include "game/level/LevelManager.h"
#include "game/level/PlayerBus.h"
#include "game/sound/AudioManager.h"
#include "game/traffic/TrafficMove.h"
#include "play/PlayTest.h"
#include "play/ViewWatcher.h"
#include "playtest/Autopilot.h"
#include "playtest/LevelStart.h"

namespace kerbside {
namespace {

using Tier = PlayerOptions::Tier;

struct Level {
    int number;
    Tier tier = Tier::high;
};

std::vector<Level> AllLevels() {
    // Four samples on the lower tiers come first, then every level on the high one. The tier is
    // part of the test's name, so level 2 may appear as both low2 and high2.
    std::vector<Level> levels{{2, Tier::low}, {12, Tier::low}, {7, Tier::mid}, {9, Tier::mid}};
    const auto count = Table::Load("levels/city.json")["levels"].Items().size();
    for (int number = 1; number <= static_cast<int>(count); ++number) levels.push_back({number});
    return levels;
}

/// On the bus: counts collisions with cars that go its way. One that is brushed in a turn costs a player nothing, and
/// is left out.
class RoadManners : public Component {
public:
    int shunts = 0;

private:
    void OnCollisionEnter(const Collision& collision) override {
        const Object& other = collision.collider->Owner();
        // The comparison adds 1 or 0. A car heading the same way as the bus counts, while one
        // crossing at 90 degrees or coming towards it does not.
        shunts += other.HasTag(TrafficMove::carTag) && AngleBetween(other.Forward(), Owner().Forward()) < 20;
    }
};

class CityLevel : public PlayTest, public testing::WithParamInterface<Level> {};

TEST_P(CityLevel, CanBeDrivenThroughTheTrafficInFullViewWithoutAPenalty) {
    const Level level = GetParam();
    options.tier = level.tier;
    Launch([&](Player& player) {
        // The remainder is a valid bus index for any level number, and successive levels take
        // different buses in turn.
        ChooseBus(level.number % BusCount());
        StartLevel(player, Modes::traffic, level.number);
        // Checks both directions: no traffic on the low tier, and some on every other.
        EXPECT_EQ(FindComponent<TrafficMove>() == nullptr, level.tier == Tier::low);

        const auto& manners = playerBus::Get().Add<RoadManners>();
        const auto& view = Object::Create("Watcher").Add<ViewWatcher>();
        const DriveReport report = Autopilot(player).Drive(420s);
        EXPECT_EQ(report.result, DriveReport::Result::complete);
        EXPECT_EQ(report.hits, 0);
        EXPECT_EQ(manners.shunts, 0);
        view.ExpectClearViews();
    });
}

INSTANTIATE_TEST_SUITE_P(Every, CityLevel, testing::ValuesIn(AllLevels()), [](const auto& info) {
    return fmt::format("{}{}", EnumName(info.param.tier), info.param.number);
});

using CityVoice = PlayTest;

TEST_F(CityVoice, CallsOutTheTurnsOfTheRouteInOrder) {
    Launch([](Player& player) {
        StartLevel(player, Modes::traffic, 3);
        std::string turns;
        AudioClipPtr lastHeard;
        const auto listen = [&] {
            const Ref<AudioSource> voice = AudioManager::Instance()->voiceOversSource;
            const AudioClipPtr heard = voice->IsPlaying() ? voice->clip : nullptr;
            // Runs every frame, so a clip counts only when it starts. exchange() stores the new
            // clip and returns the old one; silence stores null, so the same call counts again
            // after a pause.
            if (heard == std::exchange(lastHeard, heard)) return;
            if (heard == sounds::Spoken("turnLeft")) turns += "L";
            if (heard == sounds::Spoken("turnRight")) turns += "R";
        };
        Object& listener = Object::Create("Listener");
        Engine::Get().frameEnded.Connect(listener, listen);
        Autopilot(player).Drive();
        // The callback writes to local variables by reference, so its listener must go before they
        // do.
        listener.DestroyNow();
        EXPECT_EQ(turns, "RLR");
    });
}

using MiniMap = PlayTest;

TEST_F(MiniMap, PointsFromItsEdgeUntilTheFinishComesIntoView) {
    Launch([](Player& player) {
        StartLevel(player, Modes::traffic, 2);
        const auto placeOfPointer = [] {
            const Object& pointer = FindComponent<Pointer>()->Owner();
            const Rect map = pointer.Parent()->Get<UiRect>()->ScreenRect();
            // The pointer's centre as a fraction of the map: 0 to 1 on each axis, with 0.5 in the
            // middle.
            return (pointer.Get<UiRect>()->ScreenRect().Center() - map.min) / map.Size();
        };
        // The finish lies far ahead, a little to the left.
        player.Wait(0.5s);
        EXPECT_NEAR(placeOfPointer().y, 1, 0.01f);
        EXPECT_LT(placeOfPointer().x, 0.45f);

        const Object& finish = *LevelManager::instance->parkingLocation;
        // Puts the bus 21 behind the finish and facing the same way, so the pointer must leave the
        // edge and sit straight ahead, just above the middle.
        playerBus::Get().SetWorldPose({finish.PointToWorld({0, 0.2f, -21}), finish.Rotation()});
        player.Wait(0.2s);
        EXPECT_NEAR(placeOfPointer().x, 0.5f, 0.01f);
        EXPECT_NEAR(placeOfPointer().y, 0.6f, 0.01f);
    });
}

}  // namespace
}  // namespace kerbside
