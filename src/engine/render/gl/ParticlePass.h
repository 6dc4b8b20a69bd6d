#pragma once

#include "engine/render/Lighting.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/View.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Program.h"

namespace kerbside::gl {

/// Draws every particle in sight as one run of small quads.
class ParticlePass {
public:
    ParticlePass();

    /// `weatherDensity`, from 0 to 1, thins out the systems that fill the air.
    void Draw(const View& view, const Lighting& lighting, LayerMask layers, float weatherDensity);

private:
    struct Corner {
        Vec3 position;
        Vec2 offset;
        Color32 color;
    };

    void AddQuad(const ParticleSystem& system, const ParticleSystem::Particle& particle, const View& view,
                 const Lighting& lighting);

    Program program{"particle"};
    Geometry geometry;
    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
};

}  // namespace kerbside::gl
