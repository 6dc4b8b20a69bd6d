/*
 * Dresses a road piece with lamps and furniture on its pavements, and with plots and trees on the
 * land behind them. The sets, built together on first use, say which models may stand there.
 * Furnish spaces its props evenly, while LineWithPlots walks along each edge of the road, draws
 * plots at random and claims the ground of those it places, so that later ones avoid it. Both
 * create their props through Add, which gives each a trigger and the component that can remove it.
 */
#include "content/scenes/editor/Props.h"

#include "content/kit/Palette.h"
#include "content/kit/street/Buildings.h"
#include "content/kit/street/Furniture.h"
#include "content/kit/street/Greenery.h"
#include "content/kit/street/ParkedVehicles.h"
#include "content/kit/street/Path.h"
#include "content/kit/street/SitePlan.h"
#include "content/scenes/editor/WeatheredScenery.h"
#include "engine/physics/Collider.h"
#include "game/editor/DestroySelfProp.h"
#include "game/editor/Road.h"

namespace kerbside::props {
namespace {

using namespace models;

/// Keeps a prop's trigger off its neighbours', on this piece and the next.
constexpr float elbowRoom = 0.4f;
const Vec2 treeSize{4, 4};
/// The most that fits beside a straight.
constexpr float widestPlot = 23;
constexpr float cameraSwing = 5;

void Orchard(Sketch& sketch, Vec2 size) {
    sketch.mesh.Disc({0, 0.02f, 0}, std::min(size.x, size.y) / 2, axis::up, sketch.Top(palette::leaves[3]));
    sketch.Put({0, 0, size.y / 4}, 0, FlowerBed);
    for (const float side : {-1.0f, 1.0f}) sketch.Put({side * size.x / 4, 0, -size.y / 6}, 0, BrightTree);
}

void DigSite(Sketch& sketch, Vec2 size) {
    sketch.mesh.Panel({0, 0.02f, 0}, size, axis::up, sketch.Top(palette::dirt));
    sketch.mesh.Lump({-size.x / 4, 0, -size.y / 5}, {3, 2.6f, 3}, sketch.Top(palette::sand), sketch.Seed());
    sketch.Put({size.x / 5, 0, -1}, sketch.random.Float(-40, 40), sketch.random.Chance(0.6f) ? Digger : Lorry);
    // For a plot 12 wide the barriers stand at -4, 0 and 4; the next, at 8, would lie beyond its
    // edge at 6.
    for (float x = 2 - size.x / 2; x < size.x / 2 - 1; x += 4) sketch.Put({x, 0, size.y / 2 - 0.6f}, 0, Barrier);
}

// Only the dirt follows the size. The rest has fixed measurements, with a jib from -6 to 7 that
// just fits the plot's width of 14.
void TowerCrane(Sketch& sketch, Vec2 size) {
    constexpr float height = 17;
    sketch.mesh.Panel({0, 0.02f, 0}, size, axis::up, sketch.Top(palette::dirt));
    for (const float floor : {3.0f, 6.0f})
        sketch.mesh.Box({-2, floor, 0}, {8.4f, 0.4f, 8.4f}, sketch.Top(palette::kerb));
    for (const Vec2 corner : {Vec2(-6, -4), Vec2(-6, 4), Vec2(2, -4), Vec2(2, 4)}) {
        sketch.mesh.Block({corner.x, 0, corner.y}, {0.4f, 8, 0.4f}, palette::rock);
    }
    sketch.mesh.Block({4.5f, 0, 0}, {1, height, 1}, palette::yellow);
    sketch.mesh.Box({0.5f, height, 0}, {13, 0.8f, 0.8f}, palette::yellow);
    sketch.mesh.Box({6.2f, height - 1, 0}, Vec3(1.5f), palette::slate);
    sketch.mesh.Beam({-4, height, 0}, {-4, 11, 0}, 0.1f, palette::charcoal);
    sketch.mesh.Box({-4, 11, 0}, {0.5f, 0.5f, 5}, palette::red);
    sketch.Solid({-0.5f, 0, 0}, {11.5f, 6, 8.4f});
}

/// A tower of full height would hide the road from the editor's camera.
void LowTower(Sketch& sketch, Vec2 size) {
    sketch.mesh.At({}, {1, 0.6f, 1}, [&] { Tower(sketch, size); });
}

Set FromDistrict(District district, void (*furniture)(Sketch&), std::vector<Plot> sample) {
    const DistrictStyle& style = StyleOf(district);
    return {style.frontage, style.hinterland, style.tree, furniture, std::move(sample)};
}

// A set's position in the returned list is the index that SetOf takes, so inserting one renumbers
// those after it.
std::array<Set, setCount> MakeSets() {
    const Plot shop{Shop, {10, 11}}, townHouse{TownHouse, {7, 10}}, park{Park, {22, 18}};
    const Plot orchard{Orchard, {11, 11}, 4}, dig{DigSite, {12, 11}, 3}, crane{TowerCrane, {14, 11}};
    const Plot tower{LowTower, {16, 16}, 6}, flats{Flats, {17, 14}, 2};
    return {
        FromDistrict(District::suburb, PostBox, {{House, {15, 16}}}),
        FromDistrict(District::highStreet, Bench, {shop, shop}),
        FromDistrict(District::farmland, Bush, {{Field, {10, 14}}, {Windmill, {12, 12}}}),
        FromDistrict(District::forest, WarningSign, {{PineWood, {18, 13}}}),
        FromDistrict(District::oldTown, AdvertColumn, {townHouse, townHouse, townHouse}),
        FromDistrict(District::seaside, Bench, {{Lido, {16, 14}}, {PalmGrove, {8, 14}}}),
        FromDistrict(District::docks, Barrel, {{ContainerYard, {15, 15}}}),
        Set{{orchard, park}, {{Orchard, {16, 16}}}, BrightTree, Planter, {orchard}},
        Set{{dig, crane}, {dig, crane, {Warehouse, {21, 18}, 2}}, Boulder, TrafficCone, {dig, crane}},
        Set{{tower, flats, park}, {{Tower, {18, 18}, 2}, flats}, Poplar, Hydrant, {tower}},
    };
}

/// Each is the back of a pavement, with the land on its right.
std::array<Path, 2> EdgesOf(const Path& centerLine) {
    // Reversing the line first lets the same shift to the right reach the other side. Distances
    // along the second edge therefore count from the piece's far end.
    return {centerLine.Shifted(roadEdge), centerLine.Reversed().Shifted(roadEdge)};
}

/// Where something of that size faces the road from `distance` on. A bend needs it set back on both sides: the chase
/// camera swings wide round the outside, and lags over the inside when the bend is taken briskly.
std::optional<Pose> FindSpot(const Path& edge, float distance, Vec2 size, const SitePlan& taken) {
    if (distance + size.x > edge.Length()) return std::nullopt;
    const float cameraRoom = edge.CurvatureAt(distance) != 0 ? cameraSwing : 0;
    // The nearest free set-back wins. On a straight, a plot 11 deep is tried first with its middle
    // 0.4 + 5.5 = 5.9 behind the pavement; on a bend, at 10.9.
    for (const float setBack : {elbowRoom, 1.5f, 3.0f}) {
        const Pose spot = Turned(edge.At(distance + size.x / 2, cameraRoom + setBack + size.y / 2), -90);
        if (taken.IsFree(spot, size)) return spot;
    }
    return std::nullopt;
}

}  // namespace

// An index outside the list throws, as the lookup goes through at().
const Set& SetOf(int index) {
    static const std::array<Set, setCount> sets = MakeSets();
    return sets.at(index);
}

void AddFootprint(Object& object, Vec2 size) {
    // Two high and centred at 1.5, it spans heights 0.5 to 2.5, the same band as the triggers of
    // the road pieces.
    object.Add<BoxCollider>(Vec3(size.x, 2, size.y), axis::up * 1.5f).AsTrigger();
}

// The trigger is smaller than the plot by elbowRoom in all, half of it on each side: 10 by 11
// becomes 9.6 by 10.6. The returned component lets a caller change how the prop yields.
DestroySelfProp& Add(Object& parent, const Pose& pose, Vec2 size, Model model) {
    Object& prop = parent.AddChild("Prop", pose.position, pose.rotation);
    prop.tag = Road::propTag;
    AddFootprint(prop, size - elbowRoom);
    prop.Add<WeatheredScenery>([model = std::move(model)](Scenery& scenery) { scenery.Place({}, model); });
    return prop.Add<DestroySelfProp>();
}

void Furnish(Object& parent, const Path& centerLine, const Set& set) {
    constexpr float spacing = 12, fromEdge = 0.9f;
    for (const Path& edge : EdgesOf(centerLine)) {
        // A straight of 24 gets two places a side, at 6 and 18, so the 12 between them also holds
        // across the joint to the next straight. The minimum of one keeps a short inner edge of a
        // bend from staying bare.
        const int count = std::max(RoundToInt(edge.Length() / spacing), 1);
        for (int place = 0; place < count; ++place) {
            // The negative offset leads back from the edge onto the pavement.
            const Pose spot = Turned(edge.At(edge.Length() * (place + 0.5f) / count, -fromEdge), -90);
            Add(parent, Moved(spot, axis::up * roads::kerbHeight), Vec2(1.6f), place % 2 ? set.furniture : StreetLamp);
        }
    }
}

// The plan is taken by value, so the claims made here stay within this call. Both sides of the
// road share it, which keeps plots that meet inside a bend from overlapping.
void LineWithPlots(Object& parent, const Path& centerLine, const Set& set, SitePlan taken) {
    constexpr int attempts = 3;
    Random random(WeatheredScenery::SeedAt(parent.Position()));
    taken.Claim(centerLine, 2 * roadEdge);

    for (const Path& edge : EdgesOf(centerLine)) {
        float distance = elbowRoom;
        // On success this claims the ground and moves on past the plot; on failure it changes
        // nothing, so another size can be tried at the same distance.
        const auto tryToPlace = [&](Vec2 size, Model model) {
            const std::optional<Pose> spot = FindSpot(edge, distance, size, taken);
            if (!spot) return false;
            taken.Claim(*spot, size);
            Add(parent, *spot, size, std::move(model));
            distance += size.x + elbowRoom;
            return true;
        };
        while (distance < edge.Length()) {
            bool isPlaced = false;
            for (int attempt = 0; attempt < attempts && !isPlaced; ++attempt) {
                const Plot& plot = PickPlot(set.frontage, random);
                // Starting at 0.4, a plot of the greatest width ends at 23.4, still within a
                // straight of 24. The model is drawn at this reduced size too.
                const Vec2 size{std::min(plot.size.x, widestPlot), plot.size.y};
                isPlaced = tryToPlace(size, [model = plot.model, size](Sketch& sketch) { model(sketch, size); });
            }
            if (!isPlaced) tryToPlace(treeSize, set.tree);
            // This step is taken whether or not the tree found room, so the loop ends even where
            // nothing fits. With a tree the walk advances 4 + 0.4 + 2 = 6.4, without one 2.
            if (!isPlaced) distance += treeSize.x / 2;
        }
    }
}

}  // namespace kerbside::props
