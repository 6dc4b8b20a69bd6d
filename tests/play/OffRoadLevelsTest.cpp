/*
 * Plays the off-road levels in a launched game and compares them with their trail records: start,
 * drive, cut scenes, restarts and the way to the next level. Most tests start a level, put the bus
 * where something should happen and hold the gas, or leave the whole route to the autopilot. What
 * they check is read from the managers' current instances, so a level has to be started first. The
 * bus outlives a restart, which is why several tests look for things left behind on it.
 */
#include "content/offroad/TrailRecord.h"
#include "content/templates/bus/Bus.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/camera/Orbit.h"
#include "game/garage/BusProperties.h"
#include "game/level/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/PlayerBus.h"
#include "game/level/UIManager.h"
#include "game/menu/MainMenu.h"
#include "game/offroad/OffRoadClassicManager.h"
#include "game/passengers/Passengers.h"
#include "play/LevelSteps.h"
#include "play/PlayTest.h"
#include "playtest/Autopilot.h"
#include "playtest/LevelStart.h"

namespace kerbside {
namespace {

using Tier = PlayerOptions::Tier;

OffRoadClassicManager& Manager() {
    return *OffRoadClassicManager::instance;
}

// The result and the hits are expected rather than asserted, so the caller's later checks still
// run after a bad drive.
void DriveToTheEnd(Player& player) {
    const DriveReport report = Autopilot(player).Drive(180s);
    EXPECT_EQ(report.result, DriveReport::Result::complete);
    EXPECT_EQ(report.hits, 0);
}

/// Stands the bus a little way before an object of the level, and drives on until the condition holds.
void DriveInto(Player& player, std::string_view name, const std::function<bool()>& condition) {
    // The offset lifts the bus by 0.3 and sets it 9 back along z, so that holding the gas carries
    // it into the object.
    playerBus::Get().SetWorldPose(Moved(FindByName(name)->WorldPose(), {0, 0.3f, -9}));
    player.Hold("Gas");
    if (!player.WaitFor(condition, 10s)) Fail("nothing happened at \"{}\"", name);
    player.Release("Gas");
}

bool IsInCutScene() {
    return UIManager::instance->cinematics->IsActive();
}

class OffRoadLevel : public PlayTest, public testing::WithParamInterface<int> {};

// The level number counts from 1 and the records from 0, hence the number - 1. The record says how
// the level should begin, and the drive then shows that it can be finished and is stored as
// progress.
TEST_P(OffRoadLevel, CanBeDrivenWithoutAScratch) {
    const int number = GetParam();
    const TrailRecord& record = TrailRecord::All().at(number - 1);
    // Between them the levels of each land try every tier, and the whole mode every bus.
    options.tier = static_cast<Tier>(number % 3);
    Launch([&](Player& player) {
        // The division comes first, so the bus changes with every second level while the tier
        // changes with each: levels 6 and 7 both give 3, then wrapped to the number of buses. The
        // choice is stored before the level starts so that the level begins with it.
        ChooseBus(number / 2 % BusCount());
        StartLevel(player, Modes::offroad, number);
        // A level with people to pick up begins with an empty bus, and the others with eight
        // aboard.
        EXPECT_EQ(Passengers::OfPlayer().passengersInBus, record.PicksUp() ? 0 : 8);
        const Object& anchors = *playerBus::Properties().camPosition.at(Orbit::chase)->Parent();
        // The raise is applied to the parent of the chase position, and so moves everything that
        // hangs below it.
        EXPECT_FLOAT_EQ(anchors.LocalPosition().y, record.raisedCamera);
        EXPECT_EQ(RenderSettings::Get().sky == Manager().nightSkybox, record.night);
        EXPECT_EQ(static_cast<bool>(Manager().currentWorldTxt), record.showsTitle);

        DriveToTheEnd(player);
        EXPECT_EQ(Preferences::GetInt("offroadLevel"), number);
        EXPECT_TRUE(GameManager::currentCheckPoint->HasTag("checkpoint"));
        // What belonged to the finished level gets a moment to be cleared away before the
        // references are tested.
        player.Wait(0.1s);
        EXPECT_FALSE(Manager().currentWorldTxt || Manager().monkey || Manager().lightning);
    });
}

// The upper end of Range is exclusive, hence the + 1: 30 records would give levels 1 to 30.
INSTANTIATE_TEST_SUITE_P(Every, OffRoadLevel, testing::Range(1, static_cast<int>(TrailRecord::All().size()) + 1),
                         testing::PrintToStringParamName());

using OffRoad = PlayTest;

TEST_F(OffRoad, StormsAndFullSceneryAreForHighEndDevices) {
    // Pointers to members let one loop check a different storm of the manager for each level.
    const std::pair<int, Ref<Object> OffRoadClassicManager::*> storms[]{{3, &OffRoadClassicManager::Storm},
                                                                        {26, &OffRoadClassicManager::snowStorm},
                                                                        {28, &OffRoadClassicManager::sandStorm}};
    // Draws with repetition leave 1 / e^share of the trees.
    for (const auto& [tier, treesLeft] : {std::pair{Tier::high, 1.0}, {Tier::mid, 0.61}, {Tier::low, 0.45}}) {
        options.tier = tier;
        for (const auto& [level, storm] : storms) {
            Launch([&](Player& player) {
                StartLevel(player, Modes::offroad, level);
                const bool isHighEnd = tier == Tier::high;
                EXPECT_EQ(static_cast<bool>(Manager().*storm), isHighEnd);
                EXPECT_EQ(Manager().Grass->IsActive(), isHighEnd);
                // Level 3 has no active birds on any tier, not even on a high-end device.
                EXPECT_EQ(Manager().Birds->IsActive(), isHighEnd && level != 3);
                const auto trees = Manager().Tree->Children();
                const double standing = std::ranges::count_if(trees, [](Ref<Object> tree) { return tree->IsActive(); });
                // The expected shares are 1 / e^0.5 = 0.607 and 1 / e^0.8 = 0.449, rounded. The
                // margin of 0.06 takes up the spread of the draws. The count is held as a double
                // so that the division keeps its fraction.
                EXPECT_NEAR(standing / trees.size(), treesLeft, 0.06);
            });
        }
    }
}

TEST_F(OffRoad, ACutSceneHandsTheBusBackWhetherItIsWatchedOrSkipped) {
    // Level 29 runs both ways, so that the same scene is seen to its end and cut short.
    for (const auto& [level, skips] :
         {std::pair{7, false}, {11, false}, {22, false}, {29, false}, {29, true}, {19, true}}) {
        SCOPED_TRACE(level);
        Launch([&](Player& player) {
            StartLevel(player, Modes::offroad, level);
            DriveInto(player, "Cut-scene Trigger", IsInCutScene);
            player.Wait(1s);
            EXPECT_FALSE(player.CanTap("Gas"));
            // While the scene plays, the picture must come from a camera other than the one that
            // follows the bus.
            EXPECT_NE(Camera::Main(), Orbit::instance->cam);

            if (skips) {
                player.Tap("SkipCutscene");
                const Animator& scene = *Manager().Cinematics.at(LevelManager::instance->levelIndex);
                // Two truth values are compared, so a scene without a skip animation must also not
                // be in the "skipped" state.
                EXPECT_EQ(scene.State() == "skipped", TrailRecord::All().at(level - 1).skipAnimation);
            }
            // A skipped scene has one second to end, and a watched one seven.
            EXPECT_TRUE(player.WaitFor([] { return !IsInCutScene(); }, skips ? 1s : 7s));
            CloseAdsUntil(player, "Gas");
            EXPECT_EQ(Camera::Main(), Orbit::instance->cam);
            EXPECT_EQ(static_cast<bool>(Manager().snowStorm), level == 7);
            EXPECT_FALSE(FindByName("Dust Cloud"));
            DriveToTheEnd(player);
        });
        // The events are read from the log file after the launch has ended. The log is shared by
        // all the cases, and the level number in the name picks out the right event.
        EXPECT_THAT(EventNames(), testing::Contains(fmt::format("level_Mid_offroad_{}", level)));
    }
}

TEST_F(OffRoad, TheMonkeyRidesAlongButNotIntoTheNextAttempt) {
    Launch([](Player& player) {
        StartLevel(player, Modes::offroad, 21);
        DriveInto(player, "Cut-scene Trigger", IsInCutScene);
        CloseAdsUntil(player, "Pause");
        // The monkey now hangs below the bus, which a restart keeps, so it has to be taken off
        // explicitly before the next attempt.
        EXPECT_TRUE(playerBus::Get().FindBelow("Monkey"));

        player.Tap("Pause");
        CloseAdsUntil(player, "Restart");
        TapForLevel(player, "Restart");
        EXPECT_FALSE(playerBus::Get().FindBelow("Monkey"));
        EXPECT_EQ(Passengers::OfPlayer().passengersInBus, 8);
    });
}

TEST_F(OffRoad, ABusThatLeavesTheTrackStaysInTheWorldAndCanGoBackToItsCheckpoint) {
    Launch([](Player& player) {
        StartLevel(player, Modes::offroad, 16);
        DriveInto(player, "Checkpoint", [] { return GameManager::currentCheckPoint->HasTag("checkpoint"); });
        const Pose checkpoint = GameManager::currentCheckPoint->WorldPose();
        // Each run starts at the checkpoint's position, turned away from its heading, and holds
        // the gas long enough to leave the track.
        for (const float heading : {-90.0f, 60.0f, 120.0f}) {
            playerBus::Get().SetWorldPose(Turned(checkpoint, heading));
            player.Hold("Gas");
            player.Wait(20s);
            player.Release("Gas");
            EXPECT_GT(playerBus::Get().Position().y, checkpoint.position.y - 60);

            // The repair panel need not come up in every run, so it is closed only if it is there.
            if (player.CanTap("RepairPanelClose")) player.Tap("RepairPanelClose");
            player.Tap("Respawn");
            player.Wait(3s);
            // The pose was taken before the first run, so this also shows that driving off the
            // track has not moved the checkpoint.
            EXPECT_LT(glm::distance(playerBus::Get().Position(), checkpoint.position), 1);
        }
    });
}

/// What the player sees of the bus once it has stood for a moment at a level's start.
struct View {
    // The local position of the chase camera's parent, which is where a level's raise shows.
    Vec3 anchors;
    Vec3 camera;
    std::string doors;
    int passengers;
    bool headLights, wipersOn, leftIndicatorOn, rearViewOn;
};

// Takes copies, so that a view can still be compared after its level is gone. The values follow
// the order of the fields in View; the four switches at the end are all bool, so a swapped pair
// would still compile.
View LookAtTheBus(Player& player) {
    player.Wait(2s);
    const BusProperties& bus = playerBus::Properties();
    return {bus.camPosition.at(Orbit::chase)->Parent()->LocalPosition(),
            Orbit::instance->cam->Owner().Position(),
            bus.doorAnim->State(),
            Passengers::OfPlayer().passengersInBus,
            bus.headLights->IsActive(),
            bus.wipers->IsEnabled(),
            bus.leftIndicator->IsActive(),
            bus.rearViewCam->IsActive()};
}

TEST_F(OffRoad, TheLevelAfterARaisedCameraAndARestartStartFromTheBusAsDesigned) {
    // Levels count from 1: level 4 is at index 3 and raises the camera, and level 5 at index 4
    // does not. The two assertions stop the test if the records change, as it would then prove
    // nothing.
    constexpr int raising = 4;
    ASSERT_GT(TrailRecord::All().at(raising - 1).raisedCamera, 0);
    ASSERT_EQ(TrailRecord::All().at(raising).raisedCamera, 0);
    Launch([](Player& player) {
        StartLevel(player, Modes::offroad, raising + 1);
        // Level 5 entered from the menu is the standard against which the same level, reached from
        // level 4, is measured.
        const View fresh = LookAtTheBus(player);
        player.Tap("Pause");
        CloseAdsUntil(player, "PauseHome");
        player.Tap("PauseHome");
        ASSERT_TRUE(player.WaitFor([] { return static_cast<bool>(MainMenu::instance); }));

        StartLevel(player, Modes::offroad, raising);
        // The hazard lights, the wipers and the rear-view camera are left on as well.
        BusProperties& bus = playerBus::Properties();
        bus.TurnWipersOn();
        bus.BothIndicators();
        bus.rearViewCam->SetActive(true);
        DriveToTheEnd(player);
        CloseAdsUntil(player, "Next");
        TapForLevel(player, "Next");
        // The views can only be compared if Next has really led to level 5.
        ASSERT_EQ(MainMenu::Current_Level_OffRoad, raising + 1);
        const View next = LookAtTheBus(player);

        EXPECT_EQ(next.anchors, fresh.anchors);
        // The anchors must match exactly, but the camera is compared with a small tolerance.
        EXPECT_NEAR(next.camera.y, fresh.camera.y, 0.02f);
        EXPECT_LT(glm::distance(next.camera, fresh.camera), 0.05f);
        EXPECT_EQ(next.doors, fresh.doors);
        EXPECT_EQ(next.passengers, fresh.passengers);
        EXPECT_EQ(next.headLights, fresh.headLights);
        // The fresh view is checked too, since two views with the same switch left on would agree.
        EXPECT_FALSE(fresh.wipersOn || fresh.leftIndicatorOn || fresh.rearViewOn);
        EXPECT_FALSE(next.wipersOn || next.leftIndicatorOn || next.rearViewOn);

        // A restart, unlike the end of a level, keeps the bus switched on throughout.
        playerBus::Properties().TurnWipersOn();
        playerBus::Properties().BothIndicators();
        player.Tap("Pause");
        CloseAdsUntil(player, "Restart");
        TapForLevel(player, "Restart");
        const View restarted = LookAtTheBus(player);
        EXPECT_FALSE(restarted.wipersOn);
        EXPECT_FALSE(restarted.leftIndicatorOn);
    });
}

}  // namespace
}  // namespace kerbside
