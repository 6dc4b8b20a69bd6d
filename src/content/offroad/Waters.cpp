/*
 * Builds the wet places of a trail: a surface for each landform marked as water, and a bridge, a
 * ford and a waterfall, each set around the middle of its stretch of road. AddFlow turns a mesh
 * from SurfaceOf or SheetOf into moving water, so those meshes must lay the texture's X along the
 * flow. Their vertices are already placed in the level, while timber and rocks are drawn in a
 * local frame through the scenery. Pools come from FillWaters alone; the bridge and the ford add
 * none.
 */
#include <cmath>

#include "content/kit/Materials.h"
#include "content/kit/Palette.h"
#include "content/offroad/TrailSite.h"
#include "content/offroad/WildModels.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Painter.h"
#include "game/scenery/OffsetMover.h"

namespace kerbside::trail {
namespace {

/// Pale ripples on a ground that the mesh colours. They flow along the texture's X.
Object& AddFlow(TrailSite& site, std::string name, MeshPtr mesh, float speed) {
    // Painted on the first call and shared by later ones. A stroke starts at 84 at most and is at
    // most 40 long, so it ends by 124, short of the edge at 128 where the repeat would cut it.
    static const TexturePtr ripples = [] {
        const TexturePtr texture = Painter::Paint(128, 128, [](Painter& painter) {
            painter.Fill(Color::white.Shaded(0.84f));
            Random random(1);
            for (float y = 5; y < 128; y += 11) {
                const float x = random.Float(4, 84);
                painter.Line({x, y}, {x + random.Float(16, 40), y}, random.Float(2, 5), Color::white);
            }
        });
        texture->repeats = true;
        return texture;
    }();
    Object& water = site.level.AddChild(std::move(name));
    auto& mover = water.Add<OffsetMover>();
    // The mover and the renderer share this material, so what is scrolled is what is drawn. Being
    // a copy, it lets the waterfall differ from the pools.
    mover.movingMat = materials::Copy(materials::Glass(), ripples);
    mover.scrollSpeed = speed;
    water.Add<MeshRenderer>(std::move(mesh), mover.movingMat, false);
    return water;
}

/// Reaches in under the banks, and fades out there.
MeshPtr SurfaceOf(const Landform& water, Color color) {
    constexpr std::uint32_t corners = 16;
    constexpr float rippleSize = 12;
    const Quat along = LookRotation(water.to - water.from);
    // Turned into the strip's own frame, so that its length becomes the texture's X. One tile
    // covers 12 units, and longer waters rely on the texture repeating.
    const auto vertex = [&](Vec3 point, float alpha) {
        const Vec3 local = glm::conjugate(along) * point / rippleSize;
        return MeshBuilder::MakeVertex(point, axis::up, Surface(color.Shaded(1.15f).WithAlpha(alpha)).Glossy(0.3f),
                                       {local.z, local.x});
    };
    constexpr float opacity = 0.84f;
    std::vector<Vertex> vertices{vertex((water.from + water.to) / 2.0f, opacity)};
    std::vector<std::uint32_t> indices;
    for (std::uint32_t corner = 0; corner < corners; ++corner) {
        // Corners 0 to 7 lie between -78.75 and 78.75 degrees and round off the `to` end; 8 to 15
        // round off `from`. The half step puts the change of ends between two corners, and the
        // edge joining them is the straight side.
        const Vec3 outwards = along * Euler(0, 360.0f * (corner + 0.5f) / corners - 90, 0) * axis::forward;
        const Vec3 end = corner < corners / 2 ? water.to : water.from;
        vertices.push_back(vertex(end + outwards * (water.radius + 3), opacity));
        vertices.push_back(vertex(end + outwards * (water.radius + 8), 0));
        // Vertex 0 is the middle, inner vertices are odd, and each outer one follows its inner.
        // Corner 15 has inner 31 and wraps round to 1, which closes the ring.
        const std::uint32_t inner = 1 + 2 * corner, next = 1 + 2 * ((corner + 1) % corners);
        indices.insert(indices.end(), {0, inner, next, inner, inner + 1, next + 1, inner, next + 1, next});
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

/// Pours over a lip `height` above `foot`, towards its front.
MeshPtr SheetOf(const Pose& foot, float height, Color color) {
    constexpr std::uint32_t rows = 7;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t row = 0; row < rows; ++row) {
        const float fallen = static_cast<float>(row) / (rows - 1);
        const Color foaming = Lerp(color.Shaded(1.2f), Color::white, 0.25f + 0.75f * fallen).WithAlpha(0.95f);
        for (const float side : {1.0f, -1.0f}) {
            // Falling with the cube of the way bends the sheet over the lip: for a height of 12.5,
            // row 3 is halfway out at z = -3.5 but still 10.9 up.
            const Vec3 point{side * (2.4f + fallen), height * (1 - fallen * fallen * fallen), 7 * (fallen - 1)};
            vertices.push_back(MeshBuilder::MakeVertex(foot * point, axis::up, foaming, {-1.5f * fallen, side / 2}));
        }
        if (row > 0)
            indices.insert(indices.end(), {2 * row - 2, 2 * row - 1, 2 * row + 1, 2 * row - 2, 2 * row + 1, 2 * row});
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

void Trestle(Sketch& sketch, float length) {
    constexpr float plankLength = 1.2f, depth = 8;
    MeshBuilder& mesh = sketch.mesh;
    // Planks are 1.13 long at steps of 1.2, which leaves a gap of 0.07. Their tops lie at y = 0,
    // level with the road.
    for (float z = (plankLength - length) / 2; z < length / 2; z += plankLength) {
        mesh.Block({0, -0.3f, z}, {2 * halfWidth + 0.6f, 0.3f, plankLength - 0.07f},
                   palette::wood.Shaded(sketch.random.Float(0.85f, 1.05f)));
    }
    mesh.Box({0, -0.55f, 0}, {2 * halfWidth, 0.6f, length}, palette::bark);
    mesh.Mirrored([&] {
        constexpr int bays = 6;
        const float x = halfWidth + 0.25f, bay = length / bays;
        for (int post = 0; post < bays; ++post) {
            const Vec3 foot{x, 0, post * bay - length / 2}, apex = foot + Vec3(0, 2.8f, bay / 2);
            mesh.Beam(foot, apex, 0.3f, palette::roofs[0])
                .Beam(apex, foot + axis::forward * bay, 0.3f, palette::roofs[0]);
            // The top rail and the legs tie a bay to the one before it, so the first has neither.
            // The brace ends on the far side, and its mirror image completes the cross.
            if (post == 0) continue;
            mesh.Beam(apex - axis::forward * bay, apex, 0.34f, sketch.Top(palette::roofs[0]));
            mesh.Beam(foot, foot + Vec3(1, -depth, 0), 0.55f, palette::bark)
                .Beam(foot - axis::up, {-x, 2 - depth, foot.z}, 0.25f, palette::bark);
        }
    });
    for (const float end : {-1.0f, 1.0f})
        mesh.Block({0, -depth - 0.05f, end * (length / 2 + 2)}, {15.5f, depth, 5}, palette::rock);
}

}  // namespace

void FillWaters(TrailSite& site) {
    // Reads the landforms as they stand now; water added to the relief later gets no surface.
    for (const Landform& water : site.terrain.relief.Landforms()) {
        if (water.isWater) AddFlow(site, "Water", SurfaceOf(water, site.biome.water), 0.08f);
    }
}

void BuildBridge(TrailSite& site, const Path& road) {
    // Find's result is used unchecked, so a feature named "bridge" has to exist. The trestle is
    // straight while the drivable strip follows the path, so the road must run straight across the
    // span.
    const float span = TrailFeature::Find("bridge")->span;
    const Path deck = road.Slice((road.Length() - span) / 2, (road.Length() + span) / 2);
    site.scenery.Place(Middle(road), [&](Sketch& sketch) { Trestle(sketch, span); });
    site.scenery.SweepDrivable(deck, {{-halfWidth - 0.5f, 0}, {halfWidth + 0.5f, 0}});
    for (const float side : {-1.0f, 1.0f})
        site.scenery.AddWall(deck, side * (halfWidth + 0.1f), side * (halfWidth + 0.5f), 3);
    AddSound(site.level.AddChild("River", Middle(road).position), "water", 55, true);
}

void BuildFord(TrailSite& site, const Path& road) {
    for (float z = -12; z <= 12; z += 6) {
        for (const float side : {-1.0f, 1.0f}) {
            site.scenery.Place(Middle(road, {side * 5.4f, 0, z}), [](Sketch& sketch) {
                sketch.mesh.Block(Vec3(0), {0.2f, 1.5f, 0.2f}, palette::white)
                    .Block({0, 1.5f, 0}, {0.22f, 0.5f, 0.22f}, palette::red);
            });
            site.PutCrag(Middle(road, {side * site.scenery.random.Float(9, 26), 0, z}), {1.5f, 1.5f, 1.3f});
        }
    }
    AddSound(site.level.AddChild("River", Middle(road).position), "water", 55, true);
}

void BuildWaterfall(TrailSite& site, const Path& road) {
    constexpr float height = 12.5f;
    // At the far end of the pool, facing the oncoming bus.
    const Pose foot = Turned(Middle(road, {-22, -1.2f, 11}), 160);
    site.scenery.Place(foot, [&](Sketch& sketch) {
        const auto cliff = [&](Vec3 center, Vec3 radii) {
            sketch.Put(center, 0,
                       [&](Sketch& part) { models::Crag(part, radii, part.random.Pick(site.biome.strata)); });
        };
        // The block's top is at 10.5 and its front at z = -3.5, where the sheet is still 10.9 up,
        // so the water clears the edge.
        sketch.mesh.Block({0, -2, -9}, {7, height, 11}, site.biome.strata[2]);
        cliff({0, 5, -15}, {9, 9, 7});
        for (const float side : {-1.0f, 1.0f}) {
            cliff({side * 6.8f, 3, -7}, {4.6f, 10, 6.5f});
            cliff({side * 9.5f, 0, -4}, {4, 6, 4.5f});
            cliff({side * 5.5f, 0, -0.5f}, {2.4f, 2, 2.4f});
        }
        // Crag adds no solid of its own, so this one box stands in for the whole cliff.
        sketch.Solid({0, 0, -8}, {22, height, 12});
    });
    site.bare.push_back(Landform{{-6, 0, -7}, {6, 0, -7}, 9}.PlacedAt(foot));
    // The sheet is a single layer of triangles, which would vanish from one side without this.
    AddFlow(site, "Waterfall", SheetOf(foot, height, site.biome.water), 1.1f)
        .Get<MeshRenderer>()
        ->material->doubleSided = true;

    Object& spray = site.level.AddChild("Spray", foot.position, foot.rotation);
    AddSound(spray, "water", 90, true);
    auto& mist = spray.Add<ParticleSystem>();
    mist.colors = {Color::white.WithAlpha(0.7f)};
    mist.area = {7, 0.5f, 2};
    mist.velocity = {0, 1.1f, 0.8f};
    mist.spread = Vec3(0.6f);
    mist.startSize = 1.6f;
    mist.endSize = 3.4f;
}

}  // namespace kerbside::trail
