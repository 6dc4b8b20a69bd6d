/*
 * Adds the markers and props of play to a level: the start, guiding arrows, the parking bay and
 * loose cones. Each public function hangs a child object on the level, attaches its components and
 * returns a reference to it. The arrow strip is shared: AddArrows and AddParkingBay both go
 * through ShowArrows, which builds the mesh and the component that scrolls it. Materials and the
 * cone mesh are made on first use and kept for later calls.
 */
#include "content/kit/street/Markers.h"

#include "content/kit/Materials.h"
#include "content/kit/Palette.h"
#include "content/kit/Sounds.h"
#include "content/kit/street/Furniture.h"
#include "content/kit/street/Path.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Painter.h"
#include "game/level/ParkingPoint.h"
#include "game/level/StartingPoint.h"

namespace kerbside::markers {
namespace {

constexpr Color arrowColor = Color::Hex(0xffd83d);
constexpr Color bayColor = Color::Hex(0x45f08a);
/// Above the road's own paint.
constexpr float hover = 0.07f;

/// One chevron, which points left, on a faint ribbon. It is long, since the road ahead is seen at a low angle, and
/// edged in a darker shade to stand out on snow and sand.
const MaterialPtr& ArrowMaterial() {
    // One material serves every strip, so a change made to it shows on all of them.
    static const MaterialPtr material = [] {
        const TexturePtr texture = Painter::Paint(128, 64, [](Painter& painter) {
            const std::vector<Vec2> chevron{{24, 32}, {64, 9}, {96, 9}, {60, 32}, {96, 55}, {64, 55}};
            // Runs 8 pixels past both ends of the picture, so the ribbon's own ends are cut off
            // and repeats join without a break.
            painter.Box({{-8, 20}, {136, 44}}, Color::white.WithAlpha(0.2f));
            painter.Polygon(chevron, Color::Hex(0xc08040), 4);
            painter.Polygon(chevron, Color::white, 1);
        });
        // The strip's texture coordinate runs far outside 0 to 1, one unit for each chevron.
        texture->repeats = true;
        return materials::Copy(materials::Ghost(), texture);
    }();
    return material;
}

const MaterialPtr& BayMaterial() {
    static const MaterialPtr material =
        materials::Copy(materials::Ghost(), Painter::Paint(128, 384, [](Painter& painter) {
                            const Rect whole{{2, 2}, painter.Size() - 2.0f};
                            painter.Box(whole, bayColor.WithAlpha(0.35f), 12);
                            painter.Frame(whole, 9, bayColor, 12);
                            // These strokes form a P. The arc below, centred at y = 156 with
                            // radius 34, ends at 122 and 190, where the straight strokes meet it,
                            // so the numbers have to move together.
                            painter.Polyline({{44, 262}, {44, 122}, {60, 122}}, 18, Color::white);
                            painter.Arc({60, 156}, 34, 18, 0, 180, Color::white);
                            painter.Line({44, 190}, {60, 190}, 18, Color::white);
                        }));
    return material;
}

/// A strip that fades in and out at its ends.
MeshPtr ArrowBand(const std::vector<Vec3>& line) {
    constexpr float halfWidth = 1.05f, period = 6, fade = 5;
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < line.size(); ++i)
        distances.push_back(distances.back() + FlatDistance(line[i - 1], line[i]));

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t i = 0; i < line.size(); ++i) {
        // The direction comes from the points on either side, which smooths the bends. The first
        // and last points use themselves in place of the missing neighbour.
        const Vec3 along = line[std::min<std::size_t>(i + 1, line.size() - 1)] - line[i == 0 ? 0 : i - 1];
        const Vec3 right = Normalized({along.z, 0, -along.x}) * halfWidth;
        const float toEnd = std::min(distances[i], distances.back() - distances[i]);
        // On a 20 m strip the alpha is 0.46 at 2.5 m from an end and 0.92 from 5 m inwards. It is
        // set per point and is 0 at both ends, so a strip needs points in between to show at all.
        const Color color = arrowColor.WithAlpha(0.92f * Clamp01(toEnd / fade));
        const Vec3 middle = line[i] + axis::up * hover;
        // One chevron every 6 m. The coordinate falls along the line, which turns the picture's
        // left, where the chevron points, into forwards.
        vertices.push_back(MeshBuilder::MakeVertex(middle - right, axis::up, color, {-distances[i] / period, 0}));
        vertices.push_back(MeshBuilder::MakeVertex(middle + right, axis::up, color, {-distances[i] / period, 1}));
        // Joins this pair of vertices to the last one: i = 1 gives the triangles 0, 2, 3 and 0, 3,
        // 1.
        if (i > 0) indices.insert(indices.end(), {2 * i - 2, 2 * i, 2 * i + 1, 2 * i - 2, 2 * i + 1, 2 * i - 1});
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

ArrowMove& ShowArrows(Object& arrows, const std::vector<Vec3>& line) {
    // A strip needs two points. With fewer, nothing is drawn, but the caller still gets its
    // ArrowMove.
    if (line.size() > 1) arrows.Add<MeshRenderer>(ArrowBand(line), ArrowMaterial(), false);
    auto& move = arrows.Add<ArrowMove>();
    move.arrowMat = ArrowMaterial();
    move.scrollSpeed = 0.8f;
    return move;
}

/// Light that rises from the bay's edges, and a pointer that hangs over it and shows from afar.
MeshPtr BayBeacon(float width) {
    constexpr float height = 1.8f;
    const float x = width / 2, z = bayLength / 2;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    // Walls join each corner to the one before, so four corners give three walls. The -z end stays
    // open, opposite the end where the trigger sits.
    for (const Vec3 corner : {Vec3(-x, 0, -z), Vec3(-x, 0, z), Vec3(x, 0, z), Vec3(x, 0, -z)}) {
        const auto low = static_cast<std::uint32_t>(vertices.size());
        vertices.push_back(MeshBuilder::MakeVertex(corner, axis::up, bayColor.WithAlpha(0.55f)));
        vertices.push_back(MeshBuilder::MakeVertex(corner + axis::up * height, axis::up, bayColor.WithAlpha(0)));
        if (low > 0) indices.insert(indices.end(), {low - 2, low - 1, low + 1, low - 2, low + 1, low});
    }
    MeshBuilder mesh;
    mesh.Add(vertices, indices);
    // The cone narrows downwards to a tip at 4.7 m, and the block on top makes it an arrow that
    // points at the bay.
    mesh.Cone({0, 5.9f, 0}, {0, 4.7f, 0}, 0.9f, 0, bayColor.WithAlpha(0.8f), 4);
    mesh.Block({0, 5.9f, 0}, {0.55f, 1, 0.55f}, bayColor.WithAlpha(0.8f));
    return mesh.Build();
}

}  // namespace

Object& AddStartingPoint(Object& level, const Pose& pose) {
    Object& start = level.AddChild("StartingPoint", pose.position, pose.rotation);
    start.Add<StartingPoint>();
    return start;
}

Object& AddArrows(Object& level, const std::vector<Vec3>& line, std::optional<ArrowMove::Direction> turn) {
    Object& arrows = level.AddChild("Arrows");
    ArrowMove& move = ShowArrows(arrows, line);
    if (turn) {
        move.direction = *turn;
        move.leftAudio = sounds::Spoken("turnLeft");
        move.rightAudio = sounds::Spoken("turnRight");
        // The box stands on the ground around the line's first point, from 0 to 4 m up. An empty
        // line throws here, so a turn needs at least one point.
        arrows.Add<BoxCollider>(Vec3(6, 4, 6), line.at(0) + axis::up * 2.0f).AsTrigger();
    }
    return arrows;
}

Object& AddParkingBay(Object& level, const Pose& center, float width, const std::vector<Vec3>& approach) {
    Object& target = level.AddChild("ParkingPoint", center.position, center.rotation);
    target.Add<ParkingPoint>();

    Object& marker = target.AddChild("Marker");
    marker.Add<MeshRenderer>(MeshBuilder().Panel({0, hover, 0}, {width, bayLength}, axis::up, Color::white).Build(),
                             BayMaterial(), false);
    marker.AddChild("Beacon").Add<MeshRenderer>(BayBeacon(width), materials::Ghost(), false);

    Object& path = target.AddChild("Path");
    // The approach is given in the level's coordinates, while the path is a child of the turned
    // and moved bay. Taking the level's pose keeps the arrows where the points say.
    path.SetWorldPose(level.WorldPose());
    ShowArrows(path, approach);

    // The bus's leading end sets this off, and the bus rolls on a little before it is held.
    constexpr float rollOn = 2;
    // Covers the last 2 m of the bay at its +z end, from the ground to 3 m. The offset and the box
    // both follow rollOn.
    Object& trigger = target.AddChild("ParkingSpot", {0, 1.5f, bayLength / 2 - rollOn / 2});
    trigger.tag = "parkingSpot";
    trigger.Add<BoxCollider>(Vec3(0.6f, 3, rollOn)).AsTrigger();
    return target;
}

Object& AddLooseCone(Object& level, Vec3 position) {
    static const MeshPtr mesh = MeshOf(models::TrafficCone);
    constexpr Vec3 size{0.42f, 0.95f, 0.42f};
    Object& cone = level.AddChild("Cone", position);
    cone.Add<MeshRenderer>(mesh, materials::Lit());
    // Raised by half its height, so the given position is the foot of the cone.
    cone.Add<BoxCollider>(size, axis::up * (size.y / 2));
    // Lower than the box's middle at 0.475 m, which makes the cone harder to tip.
    cone.Add<RigidBody>(8.0f).centerOfMass = axis::up * 0.25f;
    return cone;
}

}  // namespace kerbside::markers
