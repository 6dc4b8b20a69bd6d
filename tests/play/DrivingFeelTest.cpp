#include <functional>

#include "content/kit/street/Roads.h"
#include "content/kit/street/Route.h"
#include "engine/core/EnumName.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/vehicle/CarController.h"
#include "game/level/GameManager.h"
#include "game/level/PlayerBus.h"
#include "game/level/UIManager.h"
#include "play/PlayTest.h"
#include "playtest/LevelStart.h"
#include "playtest/Wayfinding.h"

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

/// Where a route begins to turn through a bend or a junction, and which way.
struct Bend {
    Vec3 start{0};
    Vec3 along{0};
    /// +1 to the right.
    float turn = 0;
};

std::vector<Bend> BendsOf(const Route& route, std::size_t most) {
    constexpr std::size_t look = 4;
    // Degrees over `look` metres: a bend of 90 m radius turns through 2.5. A change of lane turns through less in all.
    constexpr float turning = 1.5f, leastBend = 20;
    std::vector<Bend> bends;
    for (const Route::Leg& leg : route.legs) {
        if (leg.reverse) continue;
        const std::vector<Route::Point>& points = leg.points;
        const auto heading = [&](std::size_t from) {
            const Vec3 way = points[from + look].position - points[from].position;
            return Degrees(std::atan2(way.x, way.z));
        };
        const auto turnAt = [&](std::size_t at) { return std::remainder(heading(at) - heading(at - look), 360.0f); };
        for (std::size_t i = look; i + look < points.size() && bends.size() < most; ++i) {
            if (std::abs(turnAt(i)) < turning) continue;
            const std::size_t start = i - look;
            while (i + look < points.size() && std::abs(turnAt(i)) >= turning) ++i;
            const float turn = std::remainder(heading(i - look) - heading(start), 360.0f);
            if (std::abs(turn) < leastBend) continue;
            const Vec3 along = glm::normalize(points[start + look].position - points[start].position);
            bends.push_back({points[start].position, along, turn > 0 ? 1.0f : -1.0f});
        }
    }
    return bends;
}

/// Whether every wheel stands on the asphalt rather than up on the pavement.
bool IsOnTheRoad() {
    for (const auto* wheels : {&Bus().frontWheels, &Bus().rearWheels}) {
        for (const Ref<WheelCollider>& wheel : *wheels) {
            const auto hit = PhysicsWorld::Get().RayCast(wheel->Owner().Position() + axis::up * 0.3f, -axis::up, 2,
                                                         allLayers, Triggers::Ignore);
            if (!hit || hit->point.y > roads::kerbHeight / 2) return false;
        }
    }
    return true;
}

std::string Where() {
    const Vec3 at = playerBus::Get().Position();
    return fmt::format("({:.1f}, {:.1f}), heading {:.0f}", at.x, at.z, Heading());
}

/// Full gas, and the wheel turned hard toward a point of the road ahead until the bus heads for it.
void SteerBack(Player& player, const Route& route, Seconds time) {
    constexpr float ahead = 12, step = 0.1f;
    std::vector<Vec3> line;
    for (const Route::Leg& leg : route.legs) {
        if (!leg.reverse) std::ranges::transform(leg.points, std::back_inserter(line), &Route::Point::position);
    }
    Input::Get().SetKey(Key::Up, true);
    for (float waited = 0; waited < time.count(); waited += step) {
        const Vec3 at = playerBus::Get().Position();
        const auto nearest = std::ranges::min_element(line, {}, [&](Vec3 point) { return FlatDistance(point, at); });
        const Vec3 target = line[std::min<std::size_t>(nearest - line.begin() + ahead, line.size() - 1)];
        const Vec3 forward = playerBus::Get().Forward(), toward = target - at;
        const float turn = Degrees(std::atan2(forward.z * toward.x - forward.x * toward.z, glm::dot(forward, toward)));
        Input::Get().SetKey(Key::Right, turn > 3);
        Input::Get().SetKey(Key::Left, turn < -3);
        player.Wait(Seconds(step));
    }
    for (const Key key : {Key::Up, Key::Right, Key::Left}) Input::Get().SetKey(key, false);
}

struct MissedBend {
    float kmh;
    /// How long the bus runs on straight into the bend before the driver steers; none runs on until it has met the
    /// kerb or something else, and half a second more.
    std::optional<Seconds> late;
};

TEST_F(DrivingFeel, ABusThatMissesABendGetsBackOntoTheRoadWithTheGasAndTheWheel) {
    const MissedBend misses[] = {{30, 1s}, {30, std::nullopt}, {45, 1s}, {45, std::nullopt}};
    constexpr float runUp = 12;
    Launch([&](Player& player) {
        int onTheRoad = 0, wedged = 0, astray = 0, cases = 0, fines = 0;
        // The street levels and the city, whose kerbs are laid alike.
        const std::pair<Modes, int> levels[] = {
            {Modes::easy, 1}, {Modes::easy, 2}, {Modes::easy, 3}, {Modes::traffic, 1}};
        for (const auto& [mode, level] : levels) {
            if (cases > 0) FindTheMenu(player);
            StartLevel(player, mode, level);
            const std::vector<Bend> bends = BendsOf(*FindComponent<Route>(), 3);
            for (const Bend& bend : bends) {
                for (const MissedBend& miss : misses) {
                    const std::string what =
                        fmt::format("{} {} at {} km/h, {}", EnumName(mode), level, miss.kmh,
                                    miss.late ? fmt::format("{} s late", miss.late->count()) : "not steering");
                    Object& start = Object::Create("Run-up");
                    start.SetWorldPose(Pose{bend.start - bend.along * runUp + axis::up * 0.1f,
                                            Euler(0, Degrees(std::atan2(bend.along.x, bend.along.z)), 0)});
                    GameManager::currentCheckPoint = start;
                    // A stop that the bus strayed into holds it for a while.
                    EXPECT_TRUE(player.WaitFor([&] { return player.CanTap("Respawn"); }, 60s)) << what;
                    player.Tap("Respawn");
                    player.Wait(2.5s);
                    playerBus::Body().SetVelocity(bend.along * (miss.kmh / 3.6f));
                    Bus().maxSpeed = miss.kmh;
                    const int finesBefore = Fines();
                    ContactCount& contacts = playerBus::Get().GetOrAdd<ContactCount>();
                    contacts.begun = contacts.ended = 0;
                    Input::Get().SetKey(Key::Up, true);
                    player.Wait(Seconds(runUp / (miss.kmh / 3.6f)));
                    if (miss.late) {
                        player.Wait(*miss.late);
                    } else {
                        player.WaitFor([&] { return contacts.IsTouching() || !IsOnTheRoad(); }, 6s);
                        player.Wait(0.5s);
                    }
                    Input::Get().SetKey(Key::Up, false);
                    Bus().maxSpeed = 60;
                    SteerBack(player, *FindComponent<Route>(), 3s);
                    ++cases;
                    fines += Fines() - finesBefore;
                    if (IsOnTheRoad()) {
                        ++onTheRoad;
                    } else if (Bus().Speed() < 1) {
                        ++wedged;
                        ADD_FAILURE() << "wedged: " << what << " at " << Where();
                    } else {
                        ++astray;
                        ADD_FAILURE() << "still on the pavement: " << what << " at " << Where();
                    }
                    start.DestroyNow();
                }
            }
        }
        std::cout << "missed bends: " << cases << ", back on the road " << onTheRoad << ", wedged " << wedged
                  << ", still on the pavement " << astray << "; fines " << fines << "\n";
        EXPECT_GE(cases, 20);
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
            player.Tap(steering);
            std::map<float, float> secondsHeld;
            // Up to the top speed of the first preset.
            for (const float kmh : {10.0f, 25.0f, 45.0f, 60.0f}) {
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
            EXPECT_LT(secondsHeld[60], secondsHeld[45]) << steering;
        }
    });
}

}  // namespace
}  // namespace kerbside
