/*
 * Gathers the meshes and colliders of a street and turns them into objects. Place runs a model on
 * a Sketch that draws into the chunk at its position, Sweep draws a cross-section along a path,
 * and the collider methods queue boxes or add to one drivable mesh. None of it is in the scene
 * until Finish builds it under the parent, so that call comes last. Drawing and collision are
 * separate: a shape that is only drawn stops nothing.
 */
#include "content/kit/street/Scenery.h"

#include <cmath>

#include "content/kit/Materials.h"
#include "content/kit/Palette.h"
#include "content/kit/street/Path.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

namespace kerbside {
namespace {

constexpr float chunkSize = 36;
/// Beyond the farthest that any camera sees.
constexpr float landMargin = 700;
/// The land is drawn this far below the roads that lie on it.
constexpr float landDrop = 0.04f;

/// The four corners of each face that a cross-section makes along a path.
void ForSweptFaces(const Path& path, const std::vector<Vec2>& section,
                   const std::function<void(Vec3, Vec3, Vec3, Vec3)>& visit) {
    // The first station has nothing behind it and makes no faces; from then on, a section of n
    // points makes n - 1 for each stretch. The order of the section's points decides which way the
    // faces look.
    std::vector<Vec3> behind, ahead;
    for (const float station : path.Stations()) {
        const Pose pose = path.At(station);
        ahead.clear();
        for (const Vec2& point : section) ahead.push_back(pose * Vec3(point, 0));
        for (std::size_t i = 1; i < behind.size(); ++i) visit(ahead[i - 1], ahead[i], behind[i], behind[i - 1]);
        behind.swap(ahead);
    }
}

}  // namespace

Color Sketch::Top(Color bare) const {
    return scenery.Top(bare);
}

void Sketch::Solid(Vec3 base, Vec3 size) const {
    // Uses the sketch's own pose, which a plain mesh.At doesn't change. A collider that must move
    // with its drawing needs Put.
    scenery.AddSolid(Moved(pose, base), size);
}

void Sketch::Put(Vec3 position, float yaw, const Model& model) const {
    const Pose local = Turned({position}, yaw);
    // The pose places the part's colliders and mesh.At its triangles, so both need the same local
    // pose.
    Sketch part{mesh, random, scenery, pose * local};
    mesh.At(local, [&] { model(part); });
}

void Scenery::Place(const Pose& pose, const Model& model, Layer layer) {
    Sketch sketch{MeshAt(pose.position, layer), random, *this, pose};
    sketch.mesh.At(pose, [&] { model(sketch); });
}

MeshBuilder& Scenery::MeshAt(Vec3 position, Layer layer) {
    // The ground has few triangles for its area, so culling it finely would cost more than it saves.
    const float size = layer == Layer::Standing ? chunkSize : 2 * chunkSize;
    // Rounding down keeps the squares equal on both sides of 0: with a size of 36, x = -10 falls
    // in square -1 and x = 10 in square 0, where truncation would put both in 0.
    return chunks[{layer, std::floor(position.x / size), std::floor(position.z / size)}];
}

void Scenery::Sweep(const Path& path, const std::vector<Vec2>& section, Surface surface, Layer layer) {
    // Each face goes by its first corner, so a long road is spread over the chunks it passes
    // through.
    ForSweptFaces(path, section, [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) { MeshAt(a, layer).Quad(a, b, c, d, surface); });
}

void Scenery::SweepDrivable(const Path& path, const std::vector<Vec2>& section) {
    ForSweptFaces(path, section, [&](Vec3 a, Vec3 b, Vec3 c, Vec3 d) { drivable.Quad(a, b, c, d, Color::white); });
}

void Scenery::AddLightPool(Vec3 center, float radius) {
    if (!conditions.night) return;
    constexpr std::uint32_t sides = 12;
    constexpr Color light{1, 0.78f, 0.42f};
    const auto vertex = [&](Vec3 offset, float strength) {
        return MeshBuilder::MakeVertex(center + offset + Vec3(0, 0.14f, 0), axis::up,
                                       Surface(light.WithAlpha(strength)).Glowing());
    };
    std::vector<Vertex> vertices{vertex(Vec3(0), 0.36f)};
    std::vector<std::uint32_t> indices;
    for (std::uint32_t side = 0; side < sides; ++side) {
        const Vec3 outwards = Euler(0, 360.0f * side / sides, 0) * axis::forward * radius;
        vertices.insert(vertices.end(), {vertex(outwards * 0.45f, 0.22f), vertex(outwards, 0)});
        // Vertex 0 is the centre, and each side adds an inner and an outer one: 1 and 2 for the
        // first, 23 and 24 for the last, whose next wraps round to 1. That makes one triangle at
        // the centre and two in the ring, where the light fades to nothing.
        const std::uint32_t inner = 1 + 2 * side, next = 1 + 2 * ((side + 1) % sides);
        indices.insert(indices.end(), {0, inner, next, inner, inner + 1, next + 1, inner, next + 1, next});
    }
    MeshAt(center, Layer::Light).Add(vertices, indices);
}

Color Scenery::Top(Color bare) const {
    return conditions.snow ? palette::snow : bare;
}

void Scenery::AddSolid(const Pose& base, Vec3 size) {
    boxes.push_back({Moved(base, {0, size.y / 2, 0}), size, "Solid", {}});
}

void Scenery::AddWall(const Path& path, float fromOffset, float toOffset, float height) {
    AddBoxesAlong(path, fromOffset, toOffset, height, "Solid", {});
}

void Scenery::AddGuide(const Path& path, float fromOffset, float toOffset, float height) {
    // Part of the ground, as the kerb is: it makes no sound, costs no fine and dents nothing.
    AddBoxesAlong(path, fromOffset, toOffset, height, "Kerb", "ground");
}

void Scenery::AddBoxesAlong(const Path& path, float fromOffset, float toOffset, float height, std::string_view name,
                            std::string_view tag) {
    constexpr float longestBox = 60;
    const float offset = (fromOffset + toOffset) / 2;
    const std::vector<float> stations = path.Stations(longestBox);
    for (std::size_t i = 1; i < stations.size(); ++i) {
        // Measured along the middle of the strip, so the boxes are as long as its own line, which
        // is longer than the path on the outside of a bend. From 0.05 to 0.45, the middle is 0.25
        // and the box 0.4 wide.
        const Vec3 from = path.At(stations[i - 1], offset).position;
        const Vec3 to = path.At(stations[i], offset).position;
        const Vec3 size{std::abs(toOffset - fromOffset), height, FlatDistance(from, to)};
        boxes.push_back(
            {Turned({(from + to) / 2.0f + axis::up * (height / 2)}, HeadingOf(to - from)), size, name, tag});
    }
}

void Scenery::AddLand(const Rect& area, Color color) {
    const Vec3 center{area.Center().x, 0, area.Center().y};
    const Vec2 size = area.Size() + 2 * landMargin;
    land.Panel(center - axis::up * landDrop, size, axis::up, Top(color));

    constexpr float thickness = 4;
    constexpr float drivableMargin = 100;
    // The box sinks by half its thickness, so its top is at exactly 0, level with the roads and
    // just above the drawn land. It ends 100 m outside the area, far short of what is drawn.
    const Vec2 drivableSize = area.Size() + 2 * drivableMargin;
    boxes.push_back(
        {{center - axis::up * (thickness / 2)}, {drivableSize.x, thickness, drivableSize.y}, "Ground", "ground"});
}

Object& Scenery::Finish(Object& parent) {
    Object& root = parent.AddChild("Scenery");
    for (auto& [key, mesh] : chunks) {
        // MeshAt makes a chunk as soon as it is asked for one, even if nothing is then drawn.
        if (mesh.IsEmpty()) continue;
        const Layer layer = std::get<Layer>(key);
        // Light adds to what lies beneath it and hides nothing, so its order doesn't matter.
        const bool isLight = layer == Layer::Light;
        root.AddChild("Chunk").Add<MeshRenderer>(
            mesh.Build(isLight ? MeshBuilder::Order::AsDrawn : MeshBuilder::Order::LatestFirst),
            isLight ? materials::Glow() : materials::Lit(), layer == Layer::Standing);
    }
    if (!land.IsEmpty()) root.AddChild("Land").Add<MeshRenderer>(land.Build(), materials::Lit(), false);

    for (const Box& box : boxes) {
        Object& solid = root.AddChild(std::string(box.name), box.center.position, box.center.rotation);
        solid.tag = box.tag;
        solid.Add<BoxCollider>(box.size);
    }
    boxes.clear();
    if (!drivable.IsEmpty()) {
        Object& ground = root.AddChild("Ground");
        ground.tag = "ground";
        ground.Add<MeshCollider>(drivable.Build());
    }
    return root;
}

MeshPtr MeshOf(const Model& model, std::uint64_t seed, Scenery::Conditions conditions) {
    // The scratch scenery is never finished, so only what the model draws into the standing chunk
    // at the origin is kept; its colliders are dropped.
    Scenery scratch(seed, conditions);
    scratch.Place({}, model);
    return scratch.MeshAt(Vec3(0), Scenery::Layer::Standing).Build();
}

}  // namespace kerbside
