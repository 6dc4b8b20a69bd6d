/*
 * Builds the walled land around the road grid: chequered ground, hedges, copses, patches of
 * scenery and two sets of walls. Most of it is given to scenery components as drawing functions
 * rather than drawn on the spot. The same bounds and wall lines serve the ground, the hedges and
 * the walls, so these stay in step when the grid limits change. Patches are handed to the prop
 * generator and the walls to the levels manager, and both start at least partly switched off.
 */
#include "content/scenes/editor/Arena.h"

#include <array>
#include <vector>

#include "content/kit/Palette.h"
#include "content/kit/street/Buildings.h"
#include "content/kit/street/Furniture.h"
#include "content/kit/street/Greenery.h"
#include "content/kit/street/ParkedVehicles.h"
#include "content/kit/street/Path.h"
#include "content/scenes/editor/Props.h"
#include "content/scenes/editor/RoadPieces.h"
#include "content/scenes/editor/WeatheredScenery.h"
#include "game/editor/CreativeLevelsManager.h"
#include "game/editor/LevelGenerator.h"
#include "game/editor/PatchProperties.h"
#include "game/editor/PropGenerator.h"

namespace kerbside::arena {
namespace {

using roadPieces::cell;
using roadPieces::GridPoint;

constexpr int firstColumn = -3, endColumn = 17, firstRow = -4, endRow = 14;
/// The patches lie on a grid of their own, and wild trees grow in the strips between them.
constexpr float patchPitch = 36;
// The numbers depend on each other: patches of 25 at a pitch of 36 leave strips 11 wide, in which
// a copse of 9 fits with 1 to spare on either side.
const Vec2 patchSize{25, 25}, copseSize{9, 9}, siteSize{16, 36};

// Between the land and the lowest paving.
constexpr float tileHeight = -0.03f, tuftHeight = -0.02f;

// Scatters three darker discs of grass around the middle of a square and, unless there is snow,
// one clump of five flowers in a single colour.
void DrawTufts(Scenery& scenery, Vec3 middle, Color ground) {
    constexpr int tufts = 3, flowers = 5;
    Random& random = scenery.random;
    MeshBuilder& mesh = scenery.MeshAt(middle, Scenery::Layer::Flat);
    const auto near = [&](Vec3 place, float reach) {
        return place + Vec3(random.Float(-reach, reach), 0, random.Float(-reach, reach));
    };
    for (int tuft = 0; tuft < tufts; ++tuft) {
        mesh.Disc(near(middle + axis::up * tuftHeight, 9), random.Float(1, 2.6f), axis::up, ground.Shaded(0.95f), 7);
    }
    if (scenery.conditions.snow) return;
    // Flowers lie at -0.016, above the tufts at -0.02 and the tile at -0.03. The small steps keep
    // these flat layers from flickering through each other.
    const Vec3 clump = near(middle + axis::up * (tuftHeight + 0.004f), 9);
    const Color petals = random.Chance(0.5f) ? palette::pink : palette::yellow;
    for (int flower = 0; flower < flowers; ++flower) mesh.Disc(near(clump, 2.2f), 0.17f, axis::up, petals, 5);
}

/// The foot of each wall, with the land to its left.
std::vector<Path> WallLines() {
    const Rect inside = Inside();
    std::vector<Path> lines;
    // Starts at the corner with the largest x and smallest z and runs along z. Each turn of -90
    // degrees leads to the next side, so even sides take the z extent and odd sides the x extent.
    Pose corner{{inside.max.x, 0, inside.min.y}};
    for (int side = 0; side < 4; ++side) {
        lines.push_back(Path(corner).Straight(side % 2 ? inside.Size().x : inside.Size().y));
        corner = Turned(lines.back().End(), -90);
    }
    return lines;
}

/// A hedge at the foot of a wall, with trees along it that look over the wall. It keeps within the strip that no road
/// piece or patch reaches.
void DrawHedgerow(Scenery& scenery, const Path& line) {
    constexpr float spacing = 8;
    // Plain trees: there are hundreds of them.
    constexpr std::array trees{models::WoodlandTree, models::WoodlandTree, models::Poplar, models::Pine};
    scenery.Sweep(line, {{-2.6f, 0}, {-2.4f, 1.1f}, {-1.9f, 1.6f}, {-0.9f, 1.6f}, {-0.4f, 1.1f}, {-0.2f, 0}},
                  scenery.Top(palette::leaves[2]), Scenery::Layer::Standing);
    Random& random = scenery.random;
    for (float distance = spacing / 2; distance < line.Length(); distance += spacing / 2) {
        // Trees come every 4 units and alternate between two rows: at 4 the quotient is 1, so the
        // tree stands in the hedge at -1.6, and at 8 it is 2, so the tree stands in front of it at
        // -4. The random shift comes afterwards and doesn't affect the row.
        const bool isBack = static_cast<int>(distance / spacing * 2) % 2;
        const Pose place = line.At(distance + random.Float(-1, 1), isBack ? -1.6f : -4);
        scenery.Place(Turned(place, random.Float(0, 360)), random.Pick(trees));
    }
}

/// Mown in squares where the road may go, which shows the grid, and hedged along the walls.
void DrawGround(Scenery& scenery) {
    scenery.AddLand(Inside(), palette::grass);
    // Snow that was as white as the roofs would leave nothing to see from above.
    const Color ground = scenery.conditions.snow ? Lerp(palette::snow, palette::glass, 0.32f) : palette::grass;
    for (int column = firstColumn; column < endColumn; ++column) {
        for (int row = firstRow; row < endRow; ++row) {
            const Vec3 middle = GridPoint(column + 0.5f, row + 0.5f);
            const bool isOnGrid = column >= 0 && column <= RoadGrid::lastColumn && row >= 0 && row <= RoadGrid::lastRow;
            // Neighbouring squares differ in the parity of column plus row, which makes the
            // chequered pattern. Squares off the grid keep the plain ground colour.
            const Color color = isOnGrid ? ground.Shaded((column + row) % 2 ? 1.07f : 0.98f) : ground;
            scenery.MeshAt(middle, Scenery::Layer::Flat)
                .Panel(middle + axis::up * tileHeight, Vec2(cell), axis::up, color);
            DrawTufts(scenery, middle, color);
        }
    }
    for (const Path& line : WallLines()) DrawHedgerow(scenery, line);
}

// Puts one tall and one low plant in the copse. Models listed twice in an array are picked twice
// as often.
void Copse(Sketch& sketch) {
    Random& random = sketch.random;
    constexpr std::array tall{models::Tree, models::Tree, models::Pine, models::Poplar};
    constexpr std::array low{models::Bush, models::Bush, models::Boulder};
    sketch.Put({random.Float(-2, 2), 0, random.Float(-2, 0)}, 0, random.Pick(tall));
    sketch.Put({random.Float(-3, 3), 0, 2.8f}, 0, random.Pick(low));
}

/// Marks out the place of the start piece, until that clears it away.
void StakedOutSite(Sketch& sketch) {
    sketch.mesh.Panel({0, 0.02f, 0}, siteSize, axis::up, palette::dirt);
    // With a site 36 long the marks run from z = -16 to 16 in steps of 4, so the last cone, at
    // 17.6, still stands within the site.
    for (float z = 2 - siteSize.y / 2; z < siteSize.y / 2; z += 4) {
        for (const float x : {-6.5f, 6.5f}) {
            sketch.mesh.Panel({x, 0.05f, z}, {0.4f, 2.2f}, axis::up, palette::marking);
            sketch.Put({x, 0, z + 1.6f}, 0, models::TrafficCone);
        }
    }
    sketch.Put({-2, 0, 7}, 25, models::Digger);
    sketch.Put({1.5f, 0, -9}, 0, models::Lorry);
    sketch.mesh.Lump({1, 0, 13}, {3, 2.4f, 3}, palette::sand, sketch.Seed());
}

// Fills a patch with a random plot from the chosen prop set, turned by a random number of quarter
// turns. The set is looked up when this runs, not when the patch is added, so the generator's
// instance and its index have to be in place by then.
void DrawPatch(Scenery& scenery) {
    const props::Set& set = props::SetOf(LevelGenerator::instance->PropIndex);
    const Plot& plot = PickPlot(set.hinterland, scenery.random);
    scenery.Place(Turned({}, 90.0f * scenery.random.Int(0, 4)), [&](Sketch& sketch) {
        plot.model(sketch, plot.size);
        // A plot narrower than 17 leaves room for a tree beside it. One that is 15 wide leaves 5
        // on each side, and the tree goes to x = 10, the middle of the strip from 7.5 to 12.5.
        if (const float spare = (patchSize.x - plot.size.x) / 2; spare > 4) {
            sketch.Put({(patchSize.x - spare) / 2, 0, sketch.random.Float(-8, 8)}, 0, set.tree);
        }
    });
}

PatchProperties& AddPatch(Object& parent, Vec3 middle) {
    Object& patch = parent.AddChild("Patch", middle);
    props::AddFootprint(patch, patchSize);
    Object& contents = patch.AddChild("Contents");
    // The contents start switched off, while the footprint on the patch itself is there from the
    // beginning.
    contents.SetActive(false);
    contents.Add<WeatheredScenery>(DrawPatch);
    return patch.Add<PatchProperties>();
}

void AddPatchesAndCopses(PropGenerator& dresser, Object& wild, Vec3 start) {
    const Rect inside = Inside();
    // A fixed seed gives the same copses each time the scene is built with the same start.
    Random random(1);
    for (float x = inside.min.x + patchPitch / 2; x < inside.max.x - patchSize.x / 2; x += patchPitch) {
        for (float z = inside.min.y + patchPitch / 2; z < inside.max.y - patchSize.y / 2; z += patchPitch) {
            dresser.EnvironmentProps.push_back(AddPatch(dresser.Owner(), {x, 0, z}));
            for (const Vec3 along : {axis::right, axis::forward}) {
                // This is the other horizontal axis: along x it gives z, and the reverse. Half a
                // pitch across leads from the patch to the middle of the strip beside it, and the
                // random part then slides the copse along that strip.
                const Vec3 across = Vec3(1, 0, 1) - along;
                const Vec3 place = Vec3(x, 0, z) + across * (patchPitch / 2) + along * random.Float(-12, 12);
                // Testing the far corner is enough. On the near side a copse keeps at least 18 -
                // 12 - 4.5 = 1.5 from the edge.
                const bool isInside = inside.Contains(Vec2(place.x, place.z) + copseSize / 2.0f);
                // Keeps copses off the start site. A skipped copse has used its random slide but
                // not its random turn, so a different start position can also change the copses
                // that follow.
                if (!isInside || FlatDistance(place, start) < siteSize.y / 2) continue;
                props::Add(wild, Turned({place}, 90.0f * random.Int(0, 4)), copseSize, Copse);
            }
        }
    }
}

/// A stone wall with lamps on its piers, and the city behind it. The land lies to the left of `line`.
void DrawWall(Scenery& scenery, const Path& line) {
    constexpr float height = 4, thickness = 1.2f, pierSpacing = 24, citySpacing = 54;
    const Color stone = palette::walls[0].Shaded(0.9f);
    // The inner face is swept apart from the top and back because it keeps its plain stone, while
    // the others take the scenery's colour for top surfaces.
    scenery.Sweep(line, {{0, 0}, {0, height}}, stone, Scenery::Layer::Standing);
    scenery.Sweep(line, {{0, height}, {thickness, height}, {thickness, 0}}, scenery.Top(palette::kerb),
                  Scenery::Layer::Standing);
    scenery.AddWall(line, 0, 3 * thickness, 3 * height);
    // Each line has a pier at its own start, which is the corner where the line before it ends, so
    // the loop stops short of the full length.
    for (float distance = 0; distance < line.Length(); distance += pierSpacing) {
        scenery.Place(line.At(distance, thickness / 2), [&](Sketch& sketch) {
            sketch.mesh.Block(Vec3(0), {1.8f, height + 1, 1.8f}, palette::walls[2]);
            sketch.mesh.Block(axis::up * (height + 1), Vec3(0.9f), Surface(palette::cream).Glowing());
        });
        scenery.AddLightPool(line.At(distance, -2).position, 8);
    }
    // Blocks are 54 wide and begin at -27, which puts one beyond the corner and the next over the
    // first 54 units of wall. At 36 behind the line, their near edge is 9 away from it.
    for (float distance = -citySpacing / 2; distance < line.Length(); distance += citySpacing) {
        scenery.Place(
            line.At(distance, 36), [](Sketch& sketch) { models::Skyline(sketch, Vec2(citySpacing)); },
            Scenery::Layer::Distant);
    }
}

void DrawWalls(Scenery& scenery) {
    for (const Path& line : WallLines()) DrawWall(scenery, line);
}

Object& AddWalls(Object& parent, std::string name, bool on) {
    Object& walls = parent.AddChild(std::move(name));
    walls.SetActive(on);
    walls.Add<WeatheredScenery>(DrawWalls);
    return walls;
}

}  // namespace

// Rows run along x and columns along z, so the row limits come first. The land is 18 cells by 20.
Rect Inside() {
    return {Vec2(firstRow, firstColumn) * cell, Vec2(endRow, endColumn) * cell};
}

// Needs the generator's starting position and prop generator to be set already. It also fills in
// the manager's two wall objects, of which the day walls start switched on.
void Build(const LevelGenerator& generator, CreativeLevelsManager& manager) {
    Object& root = Object::Create("Arena");
    root.AddChild("Meadow").Add<WeatheredScenery>(DrawGround);
    const Pose start = generator.StartingPosition->WorldPose();
    props::Add(root, start, siteSize, StakedOutSite);
    AddPatchesAndCopses(*generator.propGenerator, root.AddChild("Copses"), start.position);
    manager.CityWallsDay = AddWalls(root, "CityWallsDay", true);
    manager.CityWallsNight = AddWalls(root, "CityWallsNight", false);
}

}  // namespace kerbside::arena
