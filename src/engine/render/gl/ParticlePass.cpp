/*
 * Turns the live particles into camera-side quads on the processor and draws them in one call.
 * Draw walks the systems whose owner's layer is asked for, drops particles out of view, and hands
 * the rest to AddQuad, which works out width, fading and colour and appends four corners and six
 * indices. Both lists are emptied at the start of a Draw, so they hold one view's particles at a
 * time. Colours are already multiplied by alpha, and the blend function is not set here, so it
 * must suit such colours beforehand.
 */
#include "engine/render/gl/ParticlePass.h"

namespace kerbside::gl {
namespace {

using Shape = ParticleSystem::Shape;

/// Seconds of motion that a streak shows.
constexpr float exposure = 0.05f;
/// Thinner particles are widened to this many pixels and made fainter, so that they do not sparkle.
constexpr float fewestPixels = 2;

/// Half of the quad's two sides.
std::pair<Vec3, Vec3> Sides(Shape shape, const ParticleSystem::Particle& particle, float width, const View& view) {
    const Vec3 right = view.pose.rotation * axis::right * (width / 2);
    const Vec3 up = view.pose.rotation * axis::up * (width / 2);
    if (shape == Shape::Streak) {
        // At right angles to both the motion and the line of sight, so the streak turns its broad
        // side to the camera. At a speed of 10 its half length is 10 * 0.025 = 0.25, making the
        // quad 0.5 long.
        const Vec3 across = Normalized(glm::cross(particle.velocity, particle.position - view.pose.position));
        return {across * (width / 2), particle.velocity * (exposure / 2)};
    }
    if (shape == Shape::Puff) return {right, up};
    const float sine = std::sin(particle.spin);
    const float cosine = std::cos(particle.spin);
    // Spin turns the sides within the view plane, while the second cosine shortens one of them at
    // another rate, so that the flake seems to tumble.
    return {right * cosine + up * sine, (up * cosine - right * sine) * std::cos(particle.spin * 1.3f)};
}

}  // namespace

ParticlePass::ParticlePass()
    : geometry(sizeof(Corner), {{offsetof(Corner, position), 3},
                                {offsetof(Corner, offset), 2},
                                {offsetof(Corner, color), 4, Geometry::Format::Fractions}}) {}

void ParticlePass::Draw(const View& view, const Lighting& lighting, LayerMask layers, float weatherDensity) {
    corners.clear();
    indices.clear();
    for (ParticleSystem* system : ParticleSystem::AllLive()) {
        if (!(layers & MaskOf(system->Owner().layer))) continue;
        for (const auto& particle : system->Particles(system->fillsArea ? weatherDensity : 1)) {
            const Vec3 reach(particle.size);
            if (view.Sees({particle.position - reach, particle.position + reach})) {
                AddQuad(*system, particle, view, lighting);
            }
        }
    }
    // Leaves before any state is touched, and Geometry is never filled with empty lists.
    if (indices.empty()) return;

    program.Use();
    // Particles are blended, so they must not hide one another by depth. Writing stays off
    // afterwards; a later pass that needs it has to turn it on.
    glDepthMask(false);
    glEnable(GL_BLEND);
    geometry.Fill(corners, indices, GL_STREAM_DRAW);
    geometry.Draw(0, indices.size());
    glDisable(GL_BLEND);
}

void ParticlePass::AddQuad(const ParticleSystem& system, const ParticleSystem::Particle& particle, const View& view,
                           const Lighting& lighting) {
    const float depth = view.DepthOf(particle.position);
    // With a size of 0.01 where a pixel covers 0.02, the width becomes 0.04 and the alpha below is
    // multiplied by 0.01 / 0.04 = 0.25.
    const float width = std::max(particle.size, fewestPixels * view.PixelWidth(depth));
    // One that is about to touch the lens would blot out the view, and weather must stay out of the driver's cab.
    const float nearest = particle.size + (system.fillsArea ? 1.5f : 0);
    // Fades in over one unit of depth beyond `nearest`. Weather of size 0.1 starts at 1.6 and has
    // half its strength at 2.1.
    float alpha = particle.color.a * InverseLerp(nearest, nearest + 1, depth) * particle.size / width;
    if (lighting.fog.on) alpha *= 1 - InverseLerp(lighting.fog.start, lighting.fog.end, depth);
    // Written as a negation so that a NaN is dropped too.
    if (!(alpha > 0.01f)) return;

    const Vec4 daylight = glm::min(ToVector(lighting.sky.ambientAbove) * 1.3f + ToVector(lighting.sky.sunColor), 1.0f);
    const Vec4 shown = ToVector(particle.color) * (system.glows ? Vec4(1) : daylight) * alpha;
    // With premultiplied blending, zero alpha adds a glowing particle's light without dimming what
    // is behind it.
    const Color color{shown.r, shown.g, shown.b, system.glows ? 0 : alpha};

    const auto [across, along] = Sides(system.shape, particle, width, view);
    // Zero gives a flake's four corners the same offset, that of the quad's centre, so nothing
    // varies towards its edges.
    const float softness = system.shape == Shape::Flake ? 0 : 1;
    // Taken before the corners are added, since the indices count from the start of the shared
    // list.
    const auto first = static_cast<std::uint32_t>(corners.size());
    for (const Vec2 side : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
        corners.push_back({particle.position + across * side.x + along * side.y, side * softness, color});
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

}  // namespace kerbside::gl
