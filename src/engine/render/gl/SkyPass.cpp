/*
 * Draws the sky as one triangle over the screen, with clouds from a tile painted once at
 * construction. The tile goes through Resources like other textures and is uploaded on its first
 * Bind. Draw picks the starry program only when there are stars, then passes the view and the
 * sky's settings as uniforms.
 */
#include "engine/render/gl/SkyPass.h"

#include <glm/gtc/noise.hpp>

namespace kerbside::gl {
namespace {

constexpr int cloudMapSize = 256;

/// From about 0 to 1, and repeating with every whole step of `place`.
float CloudThickness(Vec2 place) {
    float thickness = 0.5f;
    float weight = 0.55f;
    for (const float cells : {6.0f, 13.0f, 29.0f, 61.0f}) {
        // The second argument is the noise's period. Whole numbers of cells make the tile's
        // opposite edges meet, and the falling weights, 0.55, 0.231, 0.097 and 0.041, make finer
        // detail fainter.
        thickness += weight * glm::perlin(place * cells, Vec2(cells));
        weight *= 0.42f;
    }
    return thickness;
}

void PaintClouds(Picture& picture) {
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const float thickness = CloudThickness(Vec2(x, y) / static_cast<float>(cloudMapSize));
            picture.At(x, y) = Color{thickness, InverseLerp(0.55f, 1, thickness), 0};
        }
    }
}

}  // namespace

SkyPass::SkyPass(Resources& resources)
    : resources(resources), clouds(Texture::Painted(cloudMapSize, cloudMapSize, PaintClouds)) {
    // Set before the first Bind, because the upload reads both flags.
    clouds->repeats = true;
    clouds->mipmaps = false;
}

void SkyPass::Draw(const View& view, const Lighting& lighting) {
    const Sky& sky = lighting.sky;
    // The thickness at which cloud starts: 0.54 at half cover and 0.32 at full. Without cover it
    // is 1, near the top of the thickness range.
    const float cloudBegins = sky.cloudCover > 0 ? Lerp(0.76f, 0.32f, sky.cloudCover) : 1;
    Program& program = sky.stars > 0 ? starry : plain;
    program.Use();
    program.Set("clipToDirection", view.ClipToDirection());
    program.Set("cloud", ToVector(sky.cloudColor.WithAlpha(cloudBegins)));
    program.Set("turn", Vec2(std::cos(Radians(sky.rotation)), std::sin(Radians(sky.rotation))));
    program.Set("shine", Vec3(sky.sunDisc, sky.sunDisc * lighting.flareStrength, sky.stars));
    resources.Bind(clouds);
    glDepthMask(false);
    // No attributes are supplied, so the vertex shader has to derive the three corners from the
    // vertex number.
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace kerbside::gl
