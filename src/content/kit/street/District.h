#pragma once

#include <vector>

#include "content/kit/street/Scenery.h"

namespace kerbside {

enum class District { suburb, highStreet, oldTown, downtown, docks, farmland, forest, seaside };

/// A kind of plot, and what is built on it.
struct Plot {
    void (*model)(Sketch&, Vec2 size);
    Vec2 size;
    /// How often it is picked, against the others of its list.
    int weight = 1;
    /// Its front wall stands at the pavement, so it needs no fence.
    bool bordersPavement = false;
};

/// What closes the back of a pavement where no building does.
enum class Fence { Hedge, Rails, Wall };

/// What gives a district its character.
struct DistrictStyle {
    std::vector<Plot> frontage;
    /// Fills the land behind the frontage.
    std::vector<Plot> hinterland;
    std::vector<Plot> horizon;
    void (*tree)(Sketch&);
    Fence fence;
    Color land;
    /// Has benches, bins and trees on its pavements.
    bool urban;
};

const DistrictStyle& StyleOf(District district);
const Plot& PickPlot(const std::vector<Plot>& plots, Random& random);
/// Along a path, just to its right. It is only drawn; see `Scenery::AddWall`.
void DrawFence(Scenery& scenery, const Path& path, Fence fence);

}  // namespace kerbside
