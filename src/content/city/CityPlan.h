#pragma once

#include <vector>

#include "content/city/CityGrid.h"
#include "content/kit/street/District.h"

namespace kerbside {

class Table;

/// What lies where in the city, the same for all of its levels; `assets/levels/README.md` explains the fields.
struct CityPlan {
    /// Row by row from the north.
    std::vector<District> blocks;
    /// The south-west corner of the block that is a park.
    grid::Junction park{0};
    /// The crossroads that have traffic lights.
    std::vector<grid::Junction> signals;
    /// The street that has the timed crossing in its middle.
    grid::Street crossing;
    int cars = 0;

    static CityPlan Read(const Table& table);

    /// The district of the nearest block, except along the beach.
    District DistrictAt(Vec3 position) const;
    bool HasCrossing(const grid::Street& street) const { return street == crossing || street == crossing.Reversed(); }

    /// Cars go straight over at traffic lights, and elsewhere keep as far right as they can. So no two streams ever
    /// merge, and they cross only under lights.
    grid::Turn TrafficTurn(const grid::Street& street) const;
    /// The closed loops that this makes. Each direction of each street is in exactly one.
    std::vector<std::vector<grid::Street>> TrafficLoops() const;
};

/// Reads the fields "from" and "heading".
grid::Street ReadStreet(const Table& table);

}  // namespace kerbside
