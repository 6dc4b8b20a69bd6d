/*
 * Plays the driving lesson that comes before a level: the order in which it hands out controls,
 * mistakes and interruptions on the way, damage and repair in the offroad mode, and the passage to
 * the level that was chosen. LaunchToLesson brings each test to the start button, and from there
 * the tests follow the instructor by waiting for parts of his text. Text and pedal belong
 * together: the gas is held until the next instruction shows, then let go before the next control
 * is used. Some tests then pass the bus to the autopilot to show that the lesson can still be
 * finished.
 */
#include "content/kit/street/Path.h"
#include "content/levels/LevelRecord.h"
#include "engine/core/EnumName.h"
#include "engine/core/Screen.h"
#include "engine/core/Table.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiRect.h"
#include "game/driving/VehicleHealth.h"
#include "game/driving/VehicleHealthSystem.h"
#include "game/level/GameManager.h"
#include "game/level/LevelManager.h"
#include "game/level/PlayerBus.h"
#include "game/level/UIManager.h"
#include "play/LevelSteps.h"
#include "play/MenuTest.h"
#include "playtest/Autopilot.h"

namespace kerbside {
namespace {

using Result = DriveReport::Result;
using Tier = PlayerOptions::Tier;

class Tutorial : public MenuTest {
protected:
    /// A new player picks that level, accepts the lesson, and is ready to drive.
    void LaunchToLesson(Modes mode, int level, const std::function<void(Player&)>& play) {
        LaunchToMenu({}, [&](Player& player) {
            // The mode comes first, because the level number is then stored through CurrentMode().
            // Starting through the menu object skips the cards and the garage, which are not what
            // is tested here.
            MainMenu::mode = mode;
            CurrentMode().SetCurrentLevel(level);
            MainMenu::instance->StartLevel();
            TapThrough(player, {"StartTutorial"});
            Reach(player, "StartEngine");
            play(player);
        });
    }

    /// From the bus to where the street first bends, in metres.
    static float DistanceToTheBend() {
        // The record is read from the file, so the distance follows any change to the tutorial
        // street.
        const Path street = LevelRecord::Read(Table::Load("levels/tutorial.json")).course.path;
        // Walks the path a metre at a time, so the bend is found at most a metre late. A street
        // with no bend would end the walk at its full length.
        float bend = 0;
        while (bend < street.Length() && street.CurvatureAt(bend) == 0) ++bend;
        return FlatDistance(GameManager::instance->player->Position(), street.At(bend).position);
    }

    static void HoldGasUntil(Player& player, const std::string& text) {
        player.Hold("Gas");
        player.UntilText(text);
        player.Release("Gas");
        // One frame lets the game notice the release before the test presses anything else.
        player.RunFrame();
    }
};

TEST_F(Tutorial, HandsOutTheControlsOneLessonAtATime) {
    LaunchToLesson(Modes::easy, 1, [](Player& player) {
        // None of these may be usable yet, as each is handed out by a later lesson.
        for (const char* control : {"Gear", "Camera", "Respawn", "SteeringWheel", "UseArrows"}) {
            EXPECT_FALSE(player.CanTap(control)) << control;
        }
        EXPECT_FALSE(FindByName("GasHand"));
        player.Tap("StartEngine");
        // The belt is fastened only after this text, and the hand that points at the gas only
        // after the belt.
        player.UntilText("20+");
        TapThrough(player, {"SeatBelt"});
        EXPECT_TRUE(player.WaitFor([] { return bool(FindByName("GasHand")); }, 2s));
        player.Tap("Gas");
        EXPECT_FALSE(FindByName("GasHand"));

        HoldGasUntil(player, "for reverse");
        // The gas is taken away until the gear has been changed, so the player cannot drive on
        // past this lesson.
        EXPECT_FALSE(player.CanTap("Gas"));
        EXPECT_TRUE(FindByName("GearHand"));
        player.Tap("Gear");
        // One tap on the lever hands out the camera but not yet the wheel, which has to be earned
        // by driving in reverse.
        EXPECT_TRUE(player.CanTap("Camera"));
        EXPECT_FALSE(player.CanTap("SteeringWheel"));
        EXPECT_EQ(Preferences::GetInt("PlayerSpeed"), 1);

        HoldGasUntil(player, "earned the steering");
        player.Tap("Gear");
        HoldGasUntil(player, "Drag the wheel");
        // The chase camera shows a bend clearly from about this far.
        EXPECT_LT(DistanceToTheBend(), 40);
        player.Tap("SteeringWheel");
        EXPECT_FALSE(FindByName("SteeringHint"));

        // From here on the gear lever is only a gear lever.
        player.Tap("Gear");
        player.Tap("Gear");
        // The first tap left the value at 1. This is the fourth, and each tap switches between the
        // two gears, so it ends at 2.
        EXPECT_EQ(Preferences::GetInt("PlayerSpeed"), 2);
    });
}

TEST_F(Tutorial, APlayerWhoDoesEverythingWrongStillGetsThrough) {
    LaunchToLesson(Modes::hard, 1, [](Player& player) {
        // Neither the engine button nor the belt is touched here: holding the gas is enough to get
        // as far as the gear lesson.
        HoldGasUntil(player, "for reverse");
        player.Back();
        Reach(player, "Resume");
        EXPECT_FALSE(player.CanTap("PauseSkip"));
        // Two taps put the lever into reverse and straight out again, so the bus faces the road
        // block in the forward gear.
        TapThrough(player, {"Resume", "Gear", "Gear"});

        // Forwards into the road block, with no steering to get round it.
        player.Hold("Gas");
        player.Wait(12s);
        player.Release("Gas");
        // The lesson waits for the bus to reverse and keeps saying so, however long the player
        // pushes forwards.
        EXPECT_TRUE(player.Sees("The bay is behind you"));
        player.Tap("Gear");
        HoldGasUntil(player, "earned the steering");
        TapThrough(player, {"Gear", "UseArrows"});

        // More crashes than the mode has lives.
        for (int crash = 0; crash < 6; ++crash) Crash(player);
        EXPECT_EQ(Autopilot(player).Drive(90s).result, Result::complete);
    });
}

TEST_F(Tutorial, TheGasHandIsGoneOnceTheInstructorAsksForTheBrake) {
    LaunchToLesson(Modes::easy, 1, [](Player& player) {
        player.Tap("StartEngine");
        player.UntilText("20+");
        TapThrough(player, {"SeatBelt"});
        HoldGasUntil(player, "for reverse");
        player.Tap("Gear");
        // The gas is held on through the gear change, as a thumb or a key easily is, so the pedal's hint starts again
        // under it.
        player.Hold("Gas");
        player.UntilText("earned the steering");
        player.Tap("Gear");
        player.UntilText("Drag the wheel");
        player.Tap("SteeringWheel");
        // Setting the bus down 30 behind the bay jumps over the rest of the street. The gas stays
        // pressed for another half second, so the bus is rolling towards the bay when it is
        // released.
        const Pose bay = LevelManager::instance->parkingLocation->WorldPose();
        playerBus::Get().SetWorldPose(Moved(bay, {0, 0.3f, -30}));
        player.Wait(0.5s);
        player.Release("Gas");
        // Looks ten times over one second, because a hint that comes back late or blinks could be
        // missed by a single look.
        for (int step = 0; step < 10; ++step) {
            player.Wait(0.1s);
            ASSERT_TRUE(player.Sees("Slow down"));
            // The hand may be gone altogether or only hidden; both count as not shown.
            const Ref<Object> hand = FindByName("GasHand");
            EXPECT_FALSE(hand && hand->IsActiveInTree())
                << "the lesson shows the gas while the card asks for the brake";
        }
    });
}

TEST_F(Tutorial, CanBeRestartedAndLeftHalfWay) {
    LaunchToLesson(Modes::easy, 1, [](Player& player) {
        // Stops in the middle of the lesson, where the gas is locked and a gear change is awaited.
        HoldGasUntil(player, "for reverse");
        player.Back();
        TapThrough(player, {"Restart"});
        Reach(player, "StartEngine");
        // The same text has to come again from the start, which shows that the restart took the
        // lesson back to its beginning.
        HoldGasUntil(player, "for reverse");
        player.Back();
        TapThrough(player, {"PauseHome"});
        player.UntilScene("MainMenu");
    });
}

/// The health read-out shares the instructor's corner, and keeps clear of the card, of the coins that hang from it and
/// of the steering wheel below.
void ExpectTheReadOutInTheClearOnEveryScreenShape() {
    const Object& hud = *UIManager::instance->HUDPanel;
    Object& card = hud.Child("Instructor").Child("Card");
    const Ref<Object> readOut[] = {hud.FindBelow("Health"), hud.FindBelow("Repair")};
    const Ref<Object> others[] = {Ref(card), Ref(card.Child("EngineGift")), hud.FindBelow("SteeringWheel")};
    // A long phone, a nearly square tablet and the usual wide screen. Anchored parts move against
    // each other as the shape changes, so all 18 pairings are compared. The last size stays in
    // force for the rest of the test.
    for (const Vec2 screen : {Vec2(1600, 720), Vec2(1024, 768), Vec2(1280, 720)}) {
        Screen::Resize(screen);
        for (const Ref<Object>& part : readOut) {
            for (const Ref<Object>& other : others) {
                EXPECT_FALSE(part->Get<UiRect>()->ScreenRect().Overlaps(other->Get<UiRect>()->ScreenRect()))
                    << part->name << " and " << other->name << " at " << screen.x << " x " << screen.y;
            }
        }
    }
}

/// Whether `upper` is drawn over `lower`: later in the tree's order, as the interface draws it.
bool IsDrawnOver(Object& root, const Object& upper, const Object& lower) {
    // Numbers the objects in the order of the walk. With the upper at 7 and the lower at 3 the
    // answer is true. An object outside the tree keeps -1, and the answer is then false, whichever
    // of the two is missing.
    int place = 0, upperPlace = -1, lowerPlace = -1;
    root.Walk([&](Object& object) {
        if (&object == &upper) upperPlace = place;
        if (&object == &lower) lowerPlace = place;
        ++place;
    });
    return upperPlace > lowerPlace && lowerPlace >= 0;
}

/// Every vertex of the bus's meshes that can be dented, in order.
std::vector<Vec3> DentableBodywork(const VehicleHealth& health) {
    std::vector<Vec3> vertices;
    for (const Ref<MeshRenderer>& part : health.dents.deformableMeshFilters) {
        const std::vector<Vec3> positions = part->mesh->Positions();
        vertices.insert(vertices.end(), positions.begin(), positions.end());
    }
    return vertices;
}

TEST_F(Tutorial, InTheOffroadModeDamagesTheBusAndRepairsAWreckAsAnOffroadLevelDoes) {
    // Repair is switched on remotely, and this has to be in place before the launch.
    SetRemoteValues(R"("Bus_Repair": "True")");
    LaunchToLesson(Modes::offroad, 1, [](Player& player) {
        VehicleHealth& health = *playerBus::Get().Get<VehicleHealth>();
        EXPECT_TRUE(health.IsEnabled());
        EXPECT_TRUE(player.Sees("100%"));
        EXPECT_FALSE(health.dents.deformableMeshFilters.empty()) << "the bodywork was not readied for dents";
        // Taken before the wall is hit, as later there would be no whole bodywork left to compare
        // with.
        const std::vector<Vec3> undented = DentableBodywork(health);
        TapThrough(player, {"StartEngine", "SeatBelt"});
        Object& wall = Object::Create("Wall");
        // The wall is placed in the bus's own axes, 16 ahead of it, so it is met whichever way the
        // street starts.
        wall.SetWorldPose(playerBus::Get().WorldPose() * Pose{{0, 2, 16}});
        wall.Add<BoxCollider>(Vec3(4, 4, 1));
        player.Hold("Gas");
        EXPECT_TRUE(player.WaitFor([&] { return health.isDamaged; }, 10s));
        player.Release("Gas");
        // Removed at once, so that the autopilot finds the street free at the end.
        wall.DestroyNow();
        EXPECT_LT(health.currentHealth, health.maxHealth);
        EXPECT_TRUE(DentableBodywork(health) != undented) << "the wall left no dent";
        // Brings the health to exactly 50, whatever the crash has cost: damaged enough for the
        // repair button, but not a wreck.
        health.TakeDamage(health.currentHealth - 50);
        player.RunFrame();
        EXPECT_TRUE(player.CanTap("Repair"));
        ExpectTheReadOutInTheClearOnEveryScreenShape();

        // Damage of the full health wrecks the bus from any state. The dialog does not open by
        // itself; it comes up when the player next presses the gas.
        health.TakeDamage(health.maxHealth);
        ASSERT_TRUE(health.isDestroyed);
        EXPECT_FALSE(player.CanTap("RepairWithCoins"));
        player.Hold("Gas");
        player.RunFrame();
        player.Release("Gas");
        ASSERT_TRUE(player.CanTap("RepairWithCoins"));
        Object& hud = *UIManager::instance->HUDPanel;
        EXPECT_TRUE(IsDrawnOver(hud, *hud.FindBelow("RepairPanel"), hud.Child("Instructor").Child("Card")))
            << "the instructor's card covers the repair dialog";
        // With exactly the price in hand, the 0 afterwards shows that the whole price was taken
        // and that it was enough.
        Preferences::SetInt("cash", VehicleHealthSystem::repairPrice);
        player.Tap("RepairWithCoins");
        EXPECT_FALSE(health.isDestroyed);
        EXPECT_EQ(Preferences::GetInt("cash"), 0);
        EXPECT_TRUE(player.Sees("100%"));
        // The repaired bus must also be able to drive, not only show full health.
        EXPECT_EQ(Autopilot(player).Drive(120s).result, Result::complete);
    });
}

// One way into the lesson: the mode and level picked, the device it runs on, and the scene that
// has to follow.
struct Choice {
    Modes mode;
    int level;
    Tier tier;
    const char* scene;
};

class TutorialBefore : public Tutorial, public testing::WithParamInterface<Choice> {};

TEST_P(TutorialBefore, IsDrivenToItsEndAndLeadsToTheChosenLevel) {
    const Choice choice = GetParam();
    options.tier = choice.tier;
    SetRemoteValues(R"("Bus_Repair": "True")");
    LaunchToLesson(choice.mode, choice.level, [&](Player& player) {
        const DriveReport report = Autopilot(player).Drive(120s);
        ASSERT_EQ(report.result, Result::complete);
        EXPECT_EQ(report.hits, 0);
        // Finishing the lesson must not count as finishing a level, or the chosen mode would move
        // on by one.
        EXPECT_EQ(CurrentMode().Progress(), 0);

        TapThrough(player, {"TutorialNext"});
        // The scene shows that the choice made before the lesson was kept through it.
        player.UntilScene(choice.scene);
        // A mode whose level is built has no start button to wait for and no drive to its end
        // here; it only has to run for five seconds.
        if (CurrentMode().IsBuilt()) return player.Wait(5s);
        Reach(player, "StartEngine");
        EXPECT_EQ(Autopilot(player).Drive().result, Result::complete);
    });
    // Looked at after the level as well, so neither a second report nor one made by the level's
    // own finish would go unnoticed.
    EXPECT_THAT(EventNames(), testing::Contains("tutorial_completed").Times(1));
}

// The second easy level begins in reverse, which the tutorial must not.
INSTANTIATE_TEST_SUITE_P(Each, TutorialBefore,
                         testing::Values(Choice{Modes::easy, 2, Tier::high, "DayLevelsEasy"},
                                         Choice{Modes::hard, 1, Tier::mid, "DayLevelsHard"},
                                         Choice{Modes::traffic, 1, Tier::low, "CityDay"},
                                         Choice{Modes::offroad, 1, Tier::mid, "OffRoadGreenery"},
                                         Choice{Modes::userCreative, 0, Tier::high, "UserCreative"},
                                         Choice{Modes::randomMaps, 0, Tier::high, "RandomMaps"},
                                         Choice{Modes::dailyChallenge, 1, Tier::low, "DailyChallenges"}),
                         [](const auto& info) { return std::string(EnumName(info.param.mode)); });

}  // namespace
}  // namespace kerbside
