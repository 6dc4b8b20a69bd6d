#pragma once

#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"

namespace kerbside {

class View;

/// Everything that colours one view. As it starts out, it is a clear day.
struct Lighting {
    static constexpr std::size_t mostLamps = 2;

    struct Lamp {
        Vec3 position;
        Vec3 direction;
        /// Times its strength.
        Vec3 color;
        float range;
        float spotAngle;
        /// Around all that it can reach.
        Bounds bounds;
    };

    Sky sky;
    Fog fog;
    float flareStrength = 1;
    bool reflections = true;
    std::vector<Lamp> lamps;

    /// The active scene's settings, lightning and nearest lamps.
    static Lighting OfScene(const View& view);

    /// How many of the first lamps a surface within `bounds` must be lit by, so that all that reach it are among them.
    int LampsReaching(const Bounds& bounds) const;
};

}  // namespace kerbside
