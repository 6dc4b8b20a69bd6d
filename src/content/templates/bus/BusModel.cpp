/*
 * Makes all the meshes and textures of one kind of bus and keeps them by bus number. `Make` lets
 * `Coachwork` shape the parts from the design, adds the floor, then turns each builder into a
 * mesh. Painted parts pass through `ReadyForLivery`, which sets where a livery falls on them.
 */
#include "content/templates/bus/BusModel.h"

#include <map>

#include "content/templates/bus/BusTextures.h"
#include "content/templates/bus/Coachwork.h"
#include "content/templates/bus/Interior.h"

namespace kerbside {
namespace {

/// Builds the mesh so that a livery colours the main paint and nothing else.
MeshPtr ReadyForLivery(MeshBuilder& builder) {
    const MeshPtr mesh = builder.Build();
    std::vector<Vertex> vertices = mesh->Vertices();
    // The place on the livery follows from the vertex's position. Vertices of other tints all get
    // `offLivery`, so a livery leaves them alone.
    for (Vertex& vertex : vertices) vertex.uv = vertex.tint == Tint::Main ? LiveryPlace(vertex.position) : offLivery;
    return std::make_shared<Mesh>(std::move(vertices), mesh->Indices());
}

/// Stands upright on its pivot.
MeshPtr ModelWiper(const BusDesign& design) {
    // A windscreen 1 high gets a wiper of 0.85; one of 1.2 would give 1.02 and is held to 0.9.
    const float length = std::min(design.windscreens.front().Length() * 0.85f, 0.9f);
    MeshBuilder mesh;
    mesh.Beam(Vec3(0), {0, length * 0.6f, 0}, 0.018f, finish::black);
    return mesh.Beam({0.015f, length * 0.3f, 0}, {0.015f, length, 0}, 0.028f, finish::black).Build();
}

BusModel Make(int index) {
    const BusDesign& design = DesignOf(index);
    Coachwork work(design);
    // As part of the body the floor casts a shadow, so the sun at the windows does not reach the road.
    ModelFloor(work.body, design);
    BusModel model{.body = ReadyForLivery(work.body),
                   .interior = ModelInterior(design, index),
                   .glass = work.glass.Build(),
                   .curtains = work.curtains.Build(),
                   .decals = work.decals.Build(),
                   .signs = work.signs.Build(),
                   .plates = work.plates.Build(),
                   .neon = work.neon.IsEmpty() ? nullptr : ReadyForLivery(work.neon),
                   .steeringWheel = ModelSteeringWheel(),
                   .wiper = ModelWiper(design),
                   .sign = SignTexture(design.destination),
                   .plate = PlateTexture(index)};
    for (std::size_t lamp = 0; lamp < model.glows.size(); ++lamp) model.glows[lamp] = work.glows[lamp].Build();
    for (std::size_t leaf = 0; leaf < model.doorLeaves.size(); ++leaf) {
        model.doorLeaves[leaf] = ReadyForLivery(work.doorLeaves[leaf]);
        model.doorGlass[leaf] = work.doorGlass[leaf].Build();
    }
    return model;
}

}  // namespace

const BusModel& BusModel::Of(int index) {
    static std::map<int, BusModel> models;
    // The check comes first because `emplace` would run `Make` even for a bus already there.
    // Adding to a `std::map` moves no entries, so references returned earlier stay good.
    if (!models.contains(index)) models.emplace(index, Make(index));
    return models.at(index);
}

}  // namespace kerbside
