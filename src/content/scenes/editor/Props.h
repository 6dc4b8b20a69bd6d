#pragma once

#include "content/kit/street/District.h"
#include "content/kit/street/Roads.h"

namespace kerbside {

class DestroySelfProp;
class SitePlan;

/// What stands along a built road.
namespace props {

inline constexpr int setCount = 10;
/// From the centre line to the back of a pavement.
inline constexpr float roadEdge = roads::halfWidth + roads::pavementWidth;

struct Set {
    std::vector<Plot> frontage;
    /// Fills the land that the road leaves free.
    std::vector<Plot> hinterland;
    void (*tree)(Sketch&);
    /// Stands on the pavement, between the lamps.
    void (*furniture)(Sketch&);
    /// What its picture in the shop shows, side by side.
    std::vector<Plot> sample;
};

/// In the order of the editor's shop.
const Set& SetOf(int index);

/// A trigger over a footprint. It floats clear of the ground, which it would otherwise be tested against.
void AddFootprint(Object& object, Vec2 size);
/// A model that is removed if it turns out to be in the way.
DestroySelfProp& Add(Object& parent, const Pose& pose, Vec2 size, Model model);
/// Lamps and furniture along the pavements on both sides of a piece.
void Furnish(Object& parent, const Path& centerLine, const Set& set);
/// Plots and trees behind those pavements, on land that is not yet `taken`.
void LineWithPlots(Object& parent, const Path& centerLine, const Set& set, SitePlan taken);

}  // namespace props
}  // namespace kerbside
