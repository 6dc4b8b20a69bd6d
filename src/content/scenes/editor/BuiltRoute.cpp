/*
 * Turns the pieces of the generated road into one route leg in world coordinates. If the road
 * passes close to its own end on the way, a component is added that keeps the parking bay switched
 * off until the bus has driven beyond that pass. The distance at which the bay opens is measured
 * along the same leg.
 */
#include "content/scenes/editor/BuiltRoute.h"

#include "content/kit/street/Route.h"
#include "content/scenes/editor/RoadPieces.h"
#include "engine/physics/RigidBody.h"
#include "game/editor/LevelGenerator.h"
#include "game/editor/UserCreativeLevel.h"
#include "game/level/GameManager.h"

namespace kerbside {
namespace {

/// Switches the bay on once the bus has covered a distance. Being put back at the start begins the count again.
class LateBay : public Component {
public:
    LateBay(Object& bay, float opensAfter) : bay(bay), opensAfter(opensAfter) {}

private:
    void OnPhysicsStep() override {
        constexpr float longestStep = 2;
        const Ref<RigidBody> bus = GameManager::instance->playeRigidBody;
        if (!bus) return;
        driven += FlatDistance(Vec3(0), bus->Velocity()) * Time::physicsStep;
        // Moving more than 2 units in one physics step counts as being put back, not as driving.
        // The reset comes after this step's distance is added, so nothing carries over, and the
        // bay closes again.
        const bool hasJumped = FlatDistance(bus->Owner().Position(), lastSeen) > longestStep;
        lastSeen = bus->Owner().Position();
        if (hasJumped) driven = 0;
        bay->SetActive(driven >= opensAfter);
    }

    Ref<Object> bay;
    float opensAfter;
    float driven = 0;
    Vec3 lastSeen{0};
};

/// How far along the leg it last comes by a place, leaving aside its arrival there at the end.
std::optional<float> LastEarlyPass(const Route::Leg& leg, Vec3 place) {
    constexpr float reach = 8;
    std::optional<float> lastPass, latestNear;
    float distance = 0;
    for (std::size_t i = 1; i < leg.points.size(); ++i) {
        distance += FlatDistance(leg.points[i - 1].position, leg.points[i].position);
        if (FlatDistance(leg.points[i].position, place) < reach) {
            latestNear = distance;
        } else {
            // A pass is recorded once the leg has left the place again, so the final arrival is
            // never recorded. If points at 120 and 124 are near, the next is not, and the leg ends
            // near at 310, the result is 124.
            lastPass = latestNear;
        }
    }
    return lastPass;
}

}  // namespace

void BuildRouteOfBuiltRoad(Object& object) {
    constexpr float approachSpeed = 6, wellPast = 30;
    Route::Leg& leg = object.Add<Route>().legs.emplace_back();
    const std::vector<Ref<Object>> pieces = LevelGenerator::instance->GeneratedLevel->Children();
    for (const Ref<Object>& piece : pieces) {
        // Each piece needs a lane, whose points are local to that piece. There has to be at least
        // one piece, because the end of the leg is read below.
        std::vector<Vec3> points = piece->Get<Lane>()->line.Points();
        for (Vec3& point : points) point = piece->PointToWorld(point);
        leg.Add(points, piece == pieces.back() ? approachSpeed : Route::cruisingSpeed);
    }
    // With a last pass at 124, the bay opens after 154 units of driving.
    if (const std::optional<float> pass = LastEarlyPass(leg, leg.points.back().position)) {
        object.Add<LateBay>(*UserCreativeLevel::instance->BusParkingPoint, *pass + wellPast);
    }
}

}  // namespace kerbside
