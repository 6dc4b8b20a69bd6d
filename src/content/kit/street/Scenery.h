#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "content/kit/MeshBuilder.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"

namespace kerbside {

class Path;
class Scenery;

/// What a model is drawn with. A model stands on the ground at its own origin, with its front towards +Z.
struct Sketch {
    MeshBuilder& mesh;
    Random& random;
    Scenery& scenery;
    /// Where the model stands in the scenery.
    Pose pose;

    /// The colour of something that faces the sky, which is that of snow where snow lies.
    Color Top(Color bare) const;
    /// A box, standing on `base`, that a bus crashes into. It follows `Put`, but not `MeshBuilder::At`.
    void Solid(Vec3 base, Vec3 size) const;
    /// Another model as a part of this one, turned by `yaw` degrees.
    void Put(Vec3 position, float yaw, const std::function<void(Sketch&)>& model) const;
    /// A seed for `MeshBuilder::Lump`.
    std::uint64_t Seed() const { return random.Int(0, 1 << 20); }
};

using Model = std::function<void(Sketch&)>;

/// Collects everything in a level that never moves, and turns it into a few large meshes that the renderer can cull,
/// and their colliders. All positions are in the space of the object that is given to `Finish`.
class Scenery {
public:
    enum class Layer {
        Standing,  ///< casts shadows
        Flat,      ///< the ground and what is painted on it
        Distant,   ///< the horizon
        Light,     ///< added to what lies beneath it
    };

    struct Conditions {
        bool night = false;
        bool snow = false;
    };

    const Conditions conditions;
    Random random;

    Scenery(std::uint64_t seed, Conditions conditions) : conditions(conditions), random(seed) {}

    void Place(const Pose& pose, const Model& model, Layer layer = Layer::Standing);
    /// The mesh of the chunk that holds `position`, for drawing into directly.
    MeshBuilder& MeshAt(Vec3 position, Layer layer);
    /// Draws a cross-section of (offset to the right, height) points along a path. It faces up where its points run
    /// from left to right.
    void Sweep(const Path& path, const std::vector<Vec2>& section, Surface surface, Layer layer = Layer::Flat);
    /// A soft pool of lamp light on level ground; nothing by day.
    void AddLightPool(Vec3 center, float radius);
    Color Top(Color bare) const;

    /// A box, standing on `base`, that a bus crashes into.
    void AddSolid(const Pose& base, Vec3 size);
    /// An unseen wall along a path, from `fromOffset` to `toOffset` on its right.
    void AddWall(const Path& path, float fromOffset, float toOffset, float height = 4);
    /// Like a wall, but part of the ground: a bus that meets it slides along it as along the face of a high kerb.
    void AddGuide(const Path& path, float fromOffset, float toOffset, float height);
    /// What is drawn into this is not seen but driven on: it becomes a collider tagged "ground".
    MeshBuilder& Drivable() { return drivable; }
    void SweepDrivable(const Path& path, const std::vector<Vec2>& section);
    /// Level land, seen and driven on, that reaches far beyond `area` (x and z) on every side.
    void AddLand(const Rect& area, Color color);

    /// Adds a child "Scenery" with the meshes and colliders.
    Object& Finish(Object& parent);

private:
    struct Box {
        Pose center;
        Vec3 size;
        std::string_view name;
        /// "ground" or none.
        std::string_view tag;
    };

    void AddBoxesAlong(const Path& path, float fromOffset, float toOffset, float height, std::string_view name,
                       std::string_view tag);

    std::map<std::tuple<Layer, int, int>, MeshBuilder> chunks;
    std::vector<Box> boxes;
    MeshBuilder land;
    MeshBuilder drivable;
};

/// A model as a mesh of its own, without its colliders, for something that moves.
MeshPtr MeshOf(const Model& model, std::uint64_t seed = 0, Scenery::Conditions conditions = {});

}  // namespace kerbside
