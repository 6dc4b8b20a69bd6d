#include "content/kit/Materials.h"
#include "content/kit/street/Furniture.h"
#include "content/kit/street/Markers.h"
#include "content/kit/street/Roads.h"
#include "content/kit/street/Route.h"
#include "content/levels/LevelBuilder.h"
#include "content/scenes/tutorial/TutorialParts.h"
#include "engine/core/Table.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/Tutorials.h"
#include "game/scenery/PerformSceneEventOnTrigger.h"

namespace kerbside {
namespace {

// Metres along the street, whose first straight is longer than all of them.
constexpr float secondBay = 31, firstBay = 48, barrier = 64;
/// The front of a bus reaches this just after it has left the second bay.
constexpr float steeringHint = 42;
constexpr float bayWidth = 4.6f;

Object& AddZone(Object& parent, const Pose& pose) {
    Object& zone = parent.AddChild("Zone", pose.position, pose.rotation);
    zone.Add<BoxCollider>(Vec3(1), axis::up * 1.5f).AsTrigger();
    return zone;
}

/// The zone takes one step, once.
void CallFrom(Object& zone, Tutorials& tutorial, void (Tutorials::*step)()) {
    zone.tag.clear();
    Event<>& entered = zone.Add<PerformSceneEventOnTrigger>().funcToDo;
    entered.Connect([&zone] { zone.SetActive(false); });
    entered.Connect(tutorial, step);
}

/// A bus that cannot be steered must not be able to miss the zone.
Object& AcrossTheStreet(Object& zone) {
    zone.Get<BoxCollider>()->SetSize({6 * roads::halfWidth, 3, 2});
    return zone;
}

/// A bay at the end of `way`, with a route of its own that leads into it.
Object& AddPracticeBay(Object& level, const Path& way, bool reverse) {
    const float mouth = way.Length() - markers::bayLength / 2;
    Object& bay = markers::AddParkingBay(level, way.End(), bayWidth, way.Slice(7, mouth + 2).Points());
    if (reverse) {
        // The camera looks at the bus from beyond this bay, right through where its beacon would hang.
        Object& marker = bay.Child("Marker");
        marker.SetLocalRotation(Euler(0, 180, 0));
        marker.Child("Beacon").SetActive(false);
    }
    Route::Leg& leg = bay.Add<Route>().legs.emplace_back();
    leg.reverse = reverse;
    leg.Add(way.Slice(0, mouth + markers::bayLength).Points(), 2 * Route::manoeuvringSpeed);
    return bay;
}

/// It keeps a bus that has no steering yet from the first bend.
Object& AddRoadBlock(Object& level, const Pose& pose) {
    Object& block = level.AddChild("RoadBlock", pose.position, pose.rotation);
    const MeshPtr mesh = MeshOf([](Sketch& sketch) {
        for (const float x : {-3.75f, -1.25f, 1.25f, 3.75f}) sketch.Put({x, 0, 0}, 180, models::Barrier);
    });
    block.Add<MeshRenderer>(mesh, materials::Lit());
    block.Add<BoxCollider>(Vec3(2 * (roads::halfWidth + roads::pavementWidth), 4, 0.6f), axis::up * 2.0f);
    return block;
}

}  // namespace

void AddTutorialGround(Object& level, Tutorials& tutorial) {
    const LevelRecord record = LevelRecord::Read(Table::Load("levels/tutorial.json"));
    const Path& street = record.course.path;
    const Path lane = street.Slice(0, firstBay).Shifted(roads::laneOffset);

    // The practice bays come first, so that their routes are found before the street's.
    Object& first = AddPracticeBay(level, lane, false);
    Object& second = AddPracticeBay(level, lane.Slice(secondBay, firstBay).Reversed(), true);
    second.SetActive(false);
    CallFrom(AcrossTheStreet(first.Child("ParkingSpot")), tutorial, &Tutorials::TurnReverseTutorialOn);
    CallFrom(AcrossTheStreet(second.Child("ParkingSpot")), tutorial, &Tutorials::TurnSteeringStuffOn);
    tutorial.FirstParkingPose = first;
    tutorial.SecondParkingPose = second;
    tutorial.nonSteeringObjects = {second, AddRoadBlock(level, street.At(barrier))};

    Object& town = level.AddChild("Street");
    BuildStreetLevel(town, record);
    Object& lastBay = town.Child("ParkingPoint");
    CallFrom(lastBay.Child("ParkingSpot"), tutorial, &Tutorials::TutorialComplete);
    lastBay.Child("ParkingSpot").Get<PerformSceneEventOnTrigger>()->funcToDo.Connect([&lastBay] {
        lastBay.SetActive(false);
    });

    Object& hintZone = AcrossTheStreet(AddZone(town, street.At(steeringHint)));
    CallFrom(hintZone, tutorial, &Tutorials::TurnOnSteeringTut);
    for (const Ref<Object>& part : town.Children()) {
        if (part->name != "Arrows" && part != Ref(hintZone)) continue;
        part->SetActive(false);
        tutorial.steeringObjects.push_back(part);
    }
}

}  // namespace kerbside
