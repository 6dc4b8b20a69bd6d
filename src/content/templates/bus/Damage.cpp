/*
 * Prepares a bus for taking damage, in two steps. AddDamageModel attaches and fills in
 * `VehicleHealth`, so the chassis, its named children and the `BusProperties` must already be in
 * place. ReadyForDents has to come later, since it fetches that component; it gives the parts
 * modelled on the chassis meshes of their own and records them in the component's list of parts to
 * dent.
 */
#include "content/templates/bus/Damage.h"

#include <algorithm>
#include <map>

#include "content/kit/Materials.h"
#include "content/kit/Palette.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/driving/VehicleHealth.h"
#include "game/garage/BusProperties.h"

namespace kerbside {

namespace {

/// Metres.
constexpr float longestEdge = 1.1f;

/// Halves the longest edge of each triangle until none is too long. Neighbours halve a shared edge alike, so a dent
/// opens no cracks between them.
MeshPtr Subdivided(const Mesh& mesh) {
    std::vector<Vertex> vertices = mesh.Vertices();
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
    const auto middleOf = [&](std::uint32_t a, std::uint32_t b) {
        // Sorting the pair gives the edge the same key from either side, and the size of the list
        // is the index that the new vertex is about to get.
        const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b), vertices.size());
        if (isNew) {
            Vertex middle = vertices[a];
            middle.position = (middle.position + vertices[b].position) / 2.0f;
            middle.normal = Normalized(middle.normal + vertices[b].normal);
            middle.uv = (middle.uv + vertices[b].uv) / 2.0f;
            middle.color = Lerp(middle.color.ToColor(), vertices[b].color.ToColor(), 0.5f);
            vertices.push_back(middle);
        }
        return entry->second;
    };
    const auto length = [&](std::uint32_t a, std::uint32_t b) {
        return glm::distance(vertices[a].position, vertices[b].position);
    };

    std::vector<std::uint32_t> pending = mesh.Indices(), indices;
    // The halves go to the end of the list being read, so they are tested in their turn. The list
    // grows meanwhile, which is why the loop goes by index.
    for (std::size_t first = 0; first < pending.size(); first += 3) {
        std::uint32_t a = pending[first], b = pending[first + 1], c = pending[first + 2];
        while (length(a, b) < std::max(length(b, c), length(c, a))) std::tie(a, b, c) = std::tuple(b, c, a);
        // The longest edge is now a-b, and turning the corners in a circle has kept the winding.
        // An edge of 3 m is cut to 1.5 and then to 0.75.
        if (length(a, b) <= longestEdge) {
            indices.insert(indices.end(), {a, b, c});
        } else {
            const std::uint32_t middle = middleOf(a, b);
            pending.insert(pending.end(), {a, middle, c, middle, b, c});
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

MaterialPtr Charred() {
    MaterialPtr material = materials::Copy(materials::Lit());
    for (const char* name : {"_Color", "_ColOut", "_ColIn"}) material->SetColor(name, palette::charcoal.Shaded(1.6f));
    return material;
}

}  // namespace

void AddDamageModel(Object& bus) {
    Object& chassis = *bus.FindBelow("Chassis");
    auto& health = bus.Add<VehicleHealth>();
    health.SetEnabled(false);
    health.healthDamageMultiplier = 1.5f;
    health.vehicleRenderer = chassis.Child("Body").Get<MeshRenderer>();
    health.destroyedMaterial = Charred();
    health.wheels = bus.Get<BusProperties>()->tyres->Children();
    health.wheelColliders = bus.GetAllInChildren<WheelCollider>();
    health.componentsToDisable = {chassis.Child("Windows")};
    health.objectsToDisableOnCollision = {chassis.Child("Signs")};
    health.dents.damageRadius = 2.2f;
    health.dents.damageForceToMesh = health.dents.damageForceToMeshMax = 0.05f;
    health.dents.randomizeVertices = 28;
}

void ReadyForDents(Object& bus) {
    std::vector<Ref<MeshRenderer>>& parts = bus.Get<VehicleHealth>()->dents.deformableMeshFilters;
    // A filled list means that the work is done; going on would enter the parts a second time.
    if (!parts.empty()) return;
    Object& chassis = *bus.FindBelow("Chassis");
    // What is modelled in the body's own space lies on it or in it, and has to give way with it.
    for (const Ref<MeshRenderer>& part : chassis.GetAllInChildren<MeshRenderer>(true)) {
        const bool isOnBody = glm::distance(part->Owner().Position(), chassis.Position()) < 0.01f;
        if (!isOnBody || !part->mesh) continue;
        const bool isInside = part->Owner().name == "Interior";
        // The inside keeps its triangles but still gets a copy, so that dents stay off anything
        // else that uses the old mesh.
        part->mesh = isInside ? std::make_shared<Mesh>(*part->mesh) : Subdivided(*part->mesh);
        parts.push_back(part);
    }
}

}  // namespace kerbside
