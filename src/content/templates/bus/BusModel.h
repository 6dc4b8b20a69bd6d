#pragma once

#include <array>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace kerbside {

/// The meshes and lettering of one kind of bus. They are made when first asked for, and shared by every such bus.
struct BusModel {
    MeshPtr body, interior, glass, curtains, decals, signs, plates, neon;
    /// By `Lamp`.
    std::array<MeshPtr, 4> glows;
    /// The leaves that slide backwards, and those that slide forwards.
    std::array<MeshPtr, 2> doorLeaves, doorGlass;
    MeshPtr steeringWheel, wiper;
    TexturePtr sign, plate;

    static const BusModel& Of(int index);
};

}  // namespace kerbside
