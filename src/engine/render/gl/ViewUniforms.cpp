/*
 * Packs a view's camera, sky, fog, lamps and shadow matrix into one uniform buffer. The
 * constructor attaches the buffer to the binding point that Program gives its "View" block, so
 * programs read it without further setup. Fill replaces the whole content and must run before the
 * view's draws.
 */
#include "engine/render/gl/ViewUniforms.h"

#include <algorithm>

#include "engine/render/gl/Program.h"

namespace kerbside::gl {
namespace {

/// Laid out as the "View" block of assets/shaders/common.glsl, which explains the fields.
struct Block {
    // Vectors and matrices of four floats alone keep the C++ layout free of padding; a lone float
    // or Vec3 would shift what follows.
    struct Lamp {
        Vec4 place{0};
        Vec4 beam{0};
        Vec4 color{0};
    };

    Mat4 worldToClip{1};
    Mat4 worldToShadow{1};
    Vec4 eye, toSun, sunColor, ambientAbove, ambientBelow, zenith, horizon, fog;
    std::array<Lamp, Lighting::mostLamps> lamps;
};

Block::Lamp Pack(const Lighting::Lamp& lamp) {
    Vec4 beam(0, 0, 0, 1);
    if (lamp.spotAngle > 0) {
        const float edge = std::cos(Radians(lamp.spotAngle) / 2);
        // At full strength over the inner part of the cone.
        beam = Vec4(lamp.direction, -edge) * (1.3f / (1 - edge));
    }
    // The squared distance times this last part is 1 at the lamp's range; a range of 20 gives
    // 0.0025.
    return {Vec4(lamp.position, 1 / (lamp.range * lamp.range)), beam, Vec4(lamp.color, 0)};
}

Vec4 Pack(const Fog& fog) {
    // Depth times x plus y is the share of fog. From 100 to 300 that is (0.005, -0.5), or 0.5 at
    // depth 200. The floor avoids division by zero.
    return fog.on ? Vec4(1, -fog.start, 0, 0) / std::max(fog.end - fog.start, 0.01f) : Vec4(0);
}

}  // namespace

ViewUniforms::ViewUniforms() {
    const Block empty{};
    // This also binds the buffer to the general target, which Fill relies on, as it does not bind
    // again.
    glBindBufferBase(GL_UNIFORM_BUFFER, Program::viewBinding, buffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof empty, &empty, GL_STREAM_DRAW);
}

void ViewUniforms::Fill(const View& view, const Lighting& lighting, const std::optional<View>& sunView) {
    const Sky& sky = lighting.sky;
    Block block{.worldToClip = view.WorldToClip(),
                .eye = Vec4(view.pose.position, sunView ? sunView->PixelWidth(0) : 0),
                .toSun = Vec4(Normalized(sky.sunDirection), lighting.reflections ? 1 : 0),
                .sunColor = ToVector(sky.sunColor.WithAlpha(sky.night)),
                .ambientAbove = ToVector(sky.ambientAbove),
                .ambientBelow = ToVector(sky.ambientBelow),
                .zenith = ToVector(sky.zenith),
                .horizon = ToVector(sky.horizon),
                .fog = Pack(lighting.fog)};
    if (sunView) {
        // Maps clip space's -1 to 1 onto 0 to 1, for looking up both texel and depth.
        const Mat4 clipToTexture = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
        block.worldToShadow = clipToTexture * sunView->WorldToClip();
    }
    // There must be no more than `mostLamps` lamps, as the copy does not check. Slots left over
    // stay zero.
    std::ranges::transform(lighting.lamps, block.lamps.begin(), [](const auto& lamp) { return Pack(lamp); });
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

}  // namespace kerbside::gl
