#pragma once

#include <string>

#include "content/templates/bus/Bus.h"
#include "content/templates/bus/BusDesign.h"
#include "content/templates/bus/BusModel.h"
#include "game/garage/BusProperties.h"

namespace kerbside {

/// A bus while it is being put together.
struct BusAssembly {
    Object& bus;
    /// Carries all that sways with the body.
    Object& chassis;
    BusProperties& properties;
    const BusRecord& record;
    const BusDesign& design;
    const BusModel& model;
    const Hull hull{design.shape};
};

/// Adds a child that shows a mesh. Only the body and the wheels need to cast shadows.
Object& AddPart(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material, bool castsShadows = false);

// The things that light up and move.
void AddLamps(const BusAssembly& assembly);
void AddDoors(const BusAssembly& assembly);
void AddWipers(const BusAssembly& assembly);

/// The wheels, flags, decals and curtains, with every design of each.
void AddItems(const BusAssembly& assembly);
void AddCameraAnchors(const BusAssembly& assembly);

}  // namespace kerbside
