#include "content/scenes/editor/RoadPieces.h"

#include "content/kit/Palette.h"
#include "content/kit/street/DeferredContent.h"
#include "content/kit/street/Markers.h"
#include "content/kit/street/Roads.h"
#include "content/kit/street/SitePlan.h"
#include "content/scenes/editor/Props.h"
#include "content/scenes/editor/Termini.h"
#include "content/scenes/editor/WeatheredScenery.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/editor/DestroySelfProp.h"
#include "game/editor/LevelGenerator.h"
#include "game/editor/Road.h"
#include "game/editor/RoadInfo.h"

namespace kerbside::roadPieces {
namespace {

using props::roadEdge;

/// The length, at most, of the sections in which a piece's triggers and pavements come.
constexpr float sectionLength = 12.5f;
/// Triggers stop this short of a piece's ends, so that pieces which merely join do not touch.
constexpr float jointGap = 0.2f;

/// Of the start piece, whose origin is its middle, and of the end piece.
constexpr float terminusLength = 36;
/// Between two points of the grid, so that no parking bay can come to lie under the waiting bus.
constexpr float spawnDistance = 23;
constexpr float bayDistance = 18, bayWidth = 4.6f;
/// The camera circles a parked bus inside a square of this size.
constexpr float parkingView = 35;

using AddSet = std::function<void(Object& parent, const props::Set& set)>;

std::vector<Path> SectionsOf(const Path& path) {
    const int count = static_cast<int>(std::ceil(path.Length() / sectionLength));
    std::vector<Path> sections;
    for (int at = 0; at < count; ++at) {
        sections.push_back(path.Slice(path.Length() * at / count, path.Length() * (at + 1) / count));
    }
    return sections;
}

void AddRoadTriggers(Object& surface, const Path& centerLine) {
    for (const Path& section : SectionsOf(centerLine.Slice(jointGap, centerLine.Length() - jointGap))) {
        std::vector<std::vector<Vec3>> rings;
        for (const Pose& end : {section.At(0), section.End()}) {
            rings.push_back({end * Vec3(-roadEdge, 0.5f, 0), end * Vec3(-roadEdge, 2.5f, 0),
                             end * Vec3(roadEdge, 2.5f, 0), end * Vec3(roadEdge, 0.5f, 0)});
        }
        surface.Add<MeshCollider>(MeshBuilder().Loft(rings, Color::white).Build(), true).AsTrigger();
    }
}

/// A length of raised pavement. Where another road crosses, it goes, and bares the flat paving beneath.
void AddPavement(Object& parent, const Path& kerbLine) {
    constexpr float endGap = 1.5f;
    Object& pavement = parent.AddChild("Pavement");
    pavement.Add<WeatheredScenery>([kerbLine](Scenery& scenery) { roads::DrawPavement(scenery, kerbLine); });
    pavement.Add<DestroySelfProp>().yieldsToProps = false;
    for (const float distance : {endGap, kerbLine.Length() / 2, kerbLine.Length() - endGap}) {
        pavement.Add<SphereCollider>(0.8f, kerbLine.At(distance, roads::pavementWidth / 2) * (axis::up * 1.5f))
            .AsTrigger();
    }
}

void AddVerges(Object& piece, const Path& centerLine) {
    Object& verges = piece.AddChild("Verges");
    verges.Add<WeatheredScenery>([centerLine](Scenery& scenery) {
        // Just beneath the asphalt of any road.
        constexpr float depth = -0.012f;
        const Color paving = Lerp(palette::pavement, scenery.Top(palette::pavement), 0.7f);
        for (const Path& kerbLine : roads::StreetKerbs(centerLine)) {
            scenery.Sweep(kerbLine, {{0, depth}, {roads::pavementWidth, depth}}, paving);
        }
        // Where one of two joining pieces has been lifted, this is what shows through the step.
        scenery.Sweep(centerLine.Slice(-0.5f, 0.5f), {{-roads::halfWidth, depth / 2}, {roads::halfWidth, depth / 2}},
                      palette::asphalt);
    });
    for (const Path& section : SectionsOf(centerLine)) {
        for (const Path& kerbLine : roads::StreetKerbs(section)) AddPavement(verges, kerbLine);
    }
}

/// The children that every piece has, up to its props. Returns the road's surface.
Object& AddRoad(Object& piece, const Path& centerLine, const AddSet& addSet) {
    piece.Add<Road>();
    piece.Add<RigidBody>().SetKinematic(true);
    piece.AddChild("Exit", centerLine.End().position, centerLine.End().rotation);

    Object& surface = piece.AddChild("Surface");
    surface.tag = Road::roadTag;
    surface.Add<RoadInfo>();
    Object& asphalt = surface.AddChild("Asphalt");
    // Flattened, so that its paint lies lower than a road that has been lifted over it.
    asphalt.SetLocalScale({1, 0.33f, 1});
    asphalt.Add<WeatheredScenery>([centerLine](Scenery& scenery) { roads::DrawCarriageway(scenery, centerLine); });
    AddRoadTriggers(surface, centerLine);

    Object& sets = piece.AddChild("Props");
    for (int set = 0; set < props::setCount; ++set) {
        DeferredContent::AddTo(sets, "Set", [=](Object& parent) { addSet(parent, props::SetOf(set)); });
    }
    return surface;
}

AddSet StreetProps(const Path& centerLine, const SitePlan& taken = {}) {
    return [=](Object& parent, const props::Set& set) {
        props::Furnish(parent, centerLine, set);
        props::LineWithPlots(parent, centerLine, set, taken);
    };
}

/// The arrows ride on the surface, so that they too are lifted at a crossing.
void AddLane(Object& piece, Object& surface, const Path& line) {
    piece.Add<Lane>(line).arrows = markers::AddArrows(surface, line.Points(0, 2));
}

void AddFixture(Object& piece, const Pose& pose, Vec2 size, Model model) {
    props::Add(piece, pose, size, std::move(model)).yieldsToProps = false;
}

/// Pavement across the road's end, which `end` looks out of.
void AddDeadEnd(Object& piece, const Pose& end) {
    AddPavement(piece, Path(Turned(Moved(end, {roadEdge, 0, 0}), -90)).Straight(2 * roadEdge));
}

void AddLandmark(Object& piece, const Pose& pose, int index) {
    AddFixture(piece, pose, termini::landmarkSize, [index](Sketch& sketch) { termini::Landmark(sketch, index); });
}

void AddGateway(Object& piece, const Pose& pose, int index, bool isFinish) {
    AddFixture(piece, pose, termini::gatewaySize, [=](Sketch& sketch) { termini::Gateway(sketch, index, isFinish); });
}

void BuildPatch(Object& piece, std::string name, const Path& centerLine) {
    piece.name = std::move(name);
    Object& surface = AddRoad(piece, centerLine, StreetProps(centerLine));
    AddLane(piece, surface, centerLine.Shifted(roads::laneOffset));
    AddVerges(piece, centerLine);
}

/// Entered on a heading, in degrees from the way in which the columns count up.
Template Curve(float heading, float turn) {
    return [=](Object& piece) {
        piece.SetLocalRotation(Euler(0, heading, 0));
        BuildPatch(piece, "Curve", Path().Turn(turn, cell));
    };
}

void BuildStart(Object& piece, int index) {
    piece.name = "Start";
    const Path centerLine = Path({{0, 0, -terminusLength / 2}}).Straight(terminusLength);
    const Vec2 size = termini::landmarkSize;
    const Pose landmark = Turned(centerLine.At(size.x / 2, -roadEdge - size.y / 2), 90);
    const Pose gateway = centerLine.At(terminusLength - 2);
    SitePlan taken;
    taken.Claim(landmark, size);
    taken.Claim(gateway, termini::gatewaySize);

    Object& surface = AddRoad(piece, centerLine, StreetProps(centerLine, taken));
    const Path lane = centerLine.Slice(spawnDistance, terminusLength).Shifted(roads::laneOffset);
    piece.AddChild("BusSpawnPoint", lane.At(0).position + axis::up * 0.1f);
    AddLane(piece, surface, lane);
    AddVerges(piece, centerLine);
    AddDeadEnd(piece, Turned(centerLine.At(0), 180));
    AddLandmark(piece, landmark, index);
    AddGateway(piece, gateway, index, false);
}

void BuildEnd(Object& piece, int index) {
    piece.name = "End";
    const Path centerLine = Path().Straight(terminusLength);
    Object& surface = AddRoad(piece, centerLine, [centerLine](Object& parent, const props::Set& set) {
        props::Furnish(parent, centerLine, set);
    });
    const Vec2 size = termini::landmarkSize;
    const Pose bay = centerLine.At(bayDistance, roads::laneOffset);
    const Pose landmark = Turned(centerLine.At(terminusLength + roads::pavementWidth + size.y / 2), 180);
    // These count as road, and so clear the props of earlier pieces from the camera's way and the landmark's plot.
    surface.Add<BoxCollider>(Vec3(parkingView, 2, parkingView), bay * (axis::up * 1.5f)).AsTrigger();
    surface.Add<BoxCollider>(Vec3(size.x, 2, size.y), landmark * (axis::up * 1.5f)).AsTrigger();

    const Path lane = centerLine.Shifted(roads::laneOffset);
    piece.Add<Lane>(lane.Slice(0, bayDistance + markers::bayLength / 2));
    markers::AddParkingBay(surface, bay, bayWidth, lane.Slice(0, bayDistance - markers::bayLength / 2 + 2).Points());
    AddVerges(piece, centerLine);
    AddDeadEnd(piece, centerLine.End());
    AddLandmark(piece, landmark, index);
    AddGateway(piece, centerLine.At(1.2f), index, true);
}

}  // namespace

void Supply(LevelGenerator& generator) {
    constexpr float right = 0, down = 90, left = 180, up = -90;
    constexpr float clockwise = 90, anticlockwise = -90;
    generator.RoadPatches = {
        [](Object& piece) { BuildPatch(piece, "Straight", Path().Straight(cell)); },
        Curve(right, clockwise),
        Curve(left, clockwise),
        Curve(right, anticlockwise),
        Curve(left, anticlockwise),
        Curve(up, anticlockwise),
        Curve(down, anticlockwise),
        Curve(down, clockwise),
        Curve(up, clockwise),
    };
    for (int index = 0; index < termini::count; ++index) {
        generator.Startings.push_back([index](Object& piece) { BuildStart(piece, index); });
        generator.Endings.push_back([index](Object& piece) { BuildEnd(piece, index); });
    }
    generator.StartingPosition =
        generator.Owner().AddChild("StartingPosition", GridPoint(1, 1) - axis::forward * (terminusLength / 2));
    generator.GeneratedLevel = generator.Owner().AddChild("GeneratedLevel");
}

}  // namespace kerbside::roadPieces
