#include <functional>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/vehicle/CarController.h"
#include "game/level/GameManager.h"
#include "game/level/PlayerBus.h"
#include "game/level/UIManager.h"
#include "play/PlayTest.h"
#include "playtest/LevelStart.h"

namespace kerbside {
namespace {

using DrivingFeel = PlayTest;

/// Counts the bus's contacts with anything but the ground.
class ContactCount : public Component {
public:
    int begun = 0;
    int ended = 0;

    bool IsTouching() const { return begun > ended; }

private:
    void OnCollisionEnter(const Collision& collision) override { begun += !collision.HasTag("ground"); }
    void OnCollisionExit(const Collision& collision) override { ended += !collision.HasTag("ground"); }
};

CarController& Bus() {
    return *GameManager::instance->playerController;
}

int Fines() {
    return UIManager::instance->HitCounterForEasyMode;
}

float Heading() {
    const Vec3 forward = playerBus::Get().Forward();
    return Degrees(std::atan2(forward.x, forward.z));
}

void HoldKeys(Player& player, std::initializer_list<Key> keys, Seconds time) {
    for (const Key key : keys) Input::Get().SetKey(key, true);
    player.Wait(time);
    for (const Key key : keys) Input::Get().SetKey(key, false);
}

/// Puts the bus down on a floor of its own, far from the level's scenery, heading along the world's forward, and
/// starts counting its contacts afresh.
ContactCount& GoToPad(Player& player) {
    constexpr Vec3 far{3000, 0, 3000};
    static Ref<Object> pad;
    if (!pad) {
        pad = Object::Create("Test Pad");
        pad->tag = "ground";
        pad->SetWorldPose(Pose{far - axis::up * 0.5f});
        pad->Add<BoxCollider>(Vec3(800, 1, 800));
    }
    Object& start = Object::Create("Pad Start");
    start.SetWorldPose(Pose{far - axis::forward * 300.0f});
    GameManager::currentCheckPoint = start;
    player.Tap("Respawn");
    player.Wait(2.5s);
    ContactCount& contacts = playerBus::Get().GetOrAdd<ContactCount>();
    contacts.begun = contacts.ended = 0;
    return contacts;
}

/// A block of scenery, placed in the bus's own frame.
Object& PutBlock(Vec3 size, Vec3 center, float turn) {
    Object& object = Object::Create("Test Block");
    object.SetWorldPose(playerBus::Get().WorldPose() * Pose{center, Euler(0, turn, 0)});
    object.Add<BoxCollider>(size);
    return object;
}

/// A long wall on the right that closes in on the bus's way at that many degrees, 6 m ahead of its front corner.
Object& PutWall(float slant) {
    constexpr float length = 40, thickness = 1, height = 3, frontCorner = 4.9f, halfWidth = 1.25f;
    const Vec3 meets{halfWidth, 0, frontCorner + 6};
    const Vec3 along{-std::sin(Radians(slant)), 0, std::cos(Radians(slant))};
    const Vec3 outwards{along.z, 0, -along.x};
    return PutBlock({thickness, height, length}, meets + outwards * (thickness / 2) + axis::up * (height / 2), -slant);
}

/// Creeps ahead, as a player does along a kerb, until the bus has met something and gone on pushing for a second.
void CreepInto(Player& player, const ContactCount& contacts) {
    Bus().maxSpeed = 8;
    Input::Get().SetKey(Key::Up, true);
    EXPECT_TRUE(player.WaitFor([&] { return contacts.IsTouching(); }, 12s)) << "the bus met nothing";
    player.Wait(1s);
    Input::Get().SetKey(Key::Up, false);
    Bus().maxSpeed = 60;
}

struct Slant {
    const char* what;
    std::function<Object&()> put;
};

TEST_F(DrivingFeel, ABusThatMeetsSomethingAtASlantSteersOffItWithTheGasForOneFine) {
    const Slant slants[] = {
        {"a wall nearly parallel", []() -> Object& { return PutWall(3); }},
        {"a wall at 10 degrees", []() -> Object& { return PutWall(10); }},
        {"a wall at 30 degrees", []() -> Object& { return PutWall(30); }},
        // Its corner is a hand's width inside the bus's front corner.
        {"a post",
         []() -> Object& {
             return PutBlock({0.3f, 3, 0.3f}, {1.1f, 1.5f, 9}, 30);
         }},
        {"a car parked at a slant",
         []() -> Object& {
             return PutBlock({1.9f, 1.5f, 4.5f}, {1.3f, 0.75f, 12}, 30);
         }},
    };
    Launch([&](Player& player) {
        StartLevel(player, Modes::easy, 1);
        for (const Slant& slant : slants) {
            ContactCount& contacts = GoToPad(player);
            Object& block = slant.put();
            const int fines = Fines();
            CreepInto(player, contacts);

            const Vec3 met = playerBus::Get().Position();
            HoldKeys(player, {Key::Up, Key::Left}, 2s);
            EXPECT_GT(glm::distance(playerBus::Get().Position(), met), 2) << slant.what;
            HoldKeys(player, {Key::Up, Key::Left}, 2s);
            EXPECT_FALSE(contacts.IsTouching()) << slant.what;
            EXPECT_EQ(Fines(), fines + 1) << slant.what;
            block.DestroyNow();
        }
    });
}

TEST_F(DrivingFeel, PushingHeadOnIntoAWallCostsOneFineAndASecondOfReverseFreesTheBus) {
    Launch([](Player& player) {
        StartLevel(player, Modes::easy, 1);
        ContactCount& contacts = GoToPad(player);
        PutBlock({8, 3, 1}, {0, 1.5f, 9}, 0);
        const int fines = Fines();
        CreepInto(player, contacts);
        HoldKeys(player, {Key::Up}, 10s);
        player.Wait(5s);
        EXPECT_EQ(Fines(), fines + 1);
        EXPECT_EQ(contacts.begun, 1) << "a contact that goes on began again";
        EXPECT_TRUE(contacts.IsTouching());

        const Vec3 met = playerBus::Get().Position();
        HoldKeys(player, {Key::G}, 0.05s);
        HoldKeys(player, {Key::Up}, 1s);
        EXPECT_GT(glm::distance(playerBus::Get().Position(), met), 0.5f);
        EXPECT_FALSE(contacts.IsTouching());
    });
}

/// Degrees that the bus turns through after a key is held that long at that speed, until it runs straight again.
float TurnAfterHold(Player& player, float kmh, float seconds) {
    GoToPad(player);
    Bus().maxSpeed = kmh;
    Input::Get().SetKey(Key::Up, true);
    player.Wait(8s);
    const float before = Heading();
    HoldKeys(player, {Key::Right}, Seconds(seconds));
    player.Wait(3s);
    EXPECT_EQ(Bus().steerInput, 0) << "the steering came back";
    Input::Get().SetKey(Key::Up, false);
    Bus().maxSpeed = 60;
    return Heading() - before;
}

TEST_F(DrivingFeel, AKeyTurnsTheBusInProportionToHowLongItIsHeldAndLessAtSpeed) {
    Launch([](Player& player) {
        StartLevel(player, Modes::easy, 1);
        for (const char* steering : {"UseArrows", "UseWheel"}) {
            if (player.CanTap(steering)) player.Tap(steering);
            std::map<float, float> secondsHeld;
            for (const float kmh : {10.0f, 25.0f, 45.0f}) {
                const float second = TurnAfterHold(player, kmh, 1);
                secondsHeld[kmh] = second;
                // A hold takes a bend, but not more than a bend.
                EXPECT_THAT(second, testing::AllOf(testing::Gt(12), testing::Lt(35))) << steering << " " << kmh;
                for (const float tap : {0.15f, 0.3f, 0.5f}) {
                    EXPECT_NEAR(TurnAfterHold(player, kmh, tap) / second, tap, 0.08f)
                        << steering << " " << kmh << " km/h, held " << tap << " s";
                }
            }
            EXPECT_LT(secondsHeld[45], secondsHeld[25]) << steering;
        }
    });
}

}  // namespace
}  // namespace kerbside
