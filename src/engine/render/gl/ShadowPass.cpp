/*
 * Renders depth from the sun into a square map that covers the ground ahead of the camera. Draw
 * places the sun's view, prepares the framebuffer, and draws those casters whose shadows could be
 * seen; the returned view lets later passes look the map up. Resize makes the storage when the
 * size changes, including the first time. The framebuffer and viewport are left set to the map, so
 * the caller must set its own before drawing on.
 */
#include "engine/render/gl/ShadowPass.h"

namespace kerbside::gl {
namespace {

// Metres.
constexpr float radius = 42;
constexpr float aheadOfCamera = 28;
// The near plane lies behind the view's centre, so casters between it and the sun are caught as
// well.
constexpr float depthEachWay = 110;
constexpr float smallestCaster = 0.4f;

View SunView(const View& view, Vec3 toSun, int mapSize) {
    const Quat rotation = LookRotation(-toSun);
    // Moving by whole texels keeps the shadows' edges from crawling.
    const float texel = 2 * radius / mapSize;
    // The conjugate turns the centre into the sun's axes, where the map's texels lie in rows, and
    // it is turned back after rounding. For a map of 1024 a texel is 84 / 1024, about 0.08 metres.
    const Vec3 center = glm::conjugate(rotation) * (view.pose * Vec3(0, 0, aheadOfCamera));
    return View({rotation * (glm::round(center / texel) * texel), rotation},
                {.orthographicSize = radius, .nearClip = -depthEachWay, .farClip = depthEachWay}, glm::ivec2(mapSize));
}

/// Around a box and the shadow that it throws on ground a little below its base.
Bounds WithShadow(const Bounds& bounds, Vec3 toSun) {
    constexpr float clearance = 6;
    // Long enough to fall by the height plus the clearance: a box 4 high with `toSun.y` at 0.5
    // gives (4 + 6) / 0.5 = 20 metres. The floor of 0.1 keeps a low sun from stretching it without
    // end.
    const Vec3 thrown = -toSun * ((bounds.Size().y + clearance) / std::max(toSun.y, 0.1f));
    return {glm::min(bounds.min, bounds.min + thrown), glm::max(bounds.max, bounds.max + thrown)};
}

}  // namespace

View ShadowPass::Draw(const std::vector<Drawable>& drawables, const View& view, LayerMask layers, Vec3 toSun,
                      int mapSize) {
    const View sunView = SunView(view, toSun, mapSize);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Must follow the binding, since Resize attaches the map to the bound framebuffer.
    if (mapSize != size) Resize(mapSize);
    glViewport(0, 0, size, size);
    // Clearing obeys the depth mask, which other passes leave off.
    glDepthMask(true);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the sun, more on slopes, so that lit surfaces do not
    // shadow themselves.
    glPolygonOffset(1, 4);

    program.Use();
    for (const Drawable& drawable : drawables) {
        if (!drawable.castsShadows || !(layers & MaskOf(drawable.layer))) continue;
        if (glm::length(drawable.bounds.Size()) < smallestCaster) continue;
        // A caster outside the camera's view still counts if its shadow may reach into it.
        if (!sunView.Sees(drawable.bounds) || !view.Sees(WithShadow(drawable.bounds, toSun))) continue;
        Switch(GL_CULL_FACE, !drawable.material->doubleSided);
        glFrontFace(drawable.IsMirrored() ? GL_CCW : GL_CW);
        program.Set("meshToClip", sunView.WorldToClip() * drawable.placement);
        resources.Draw(drawable.mesh);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    return sunView;
}

void ShadowPass::Resize(int mapSize) {
    size = mapSize;
    glActiveTexture(GL_TEXTURE0 + shadowUnit);
    glBindTexture(GL_TEXTURE_2D, map);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Sampling then returns the result of a depth comparison, which linear filtering can blend
    // between texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // Resources::Bind uses whichever unit is active, so the picture unit must be restored or the
    // map would be displaced.
    glActiveTexture(GL_TEXTURE0 + pictureUnit);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, map, 0);
}

}  // namespace kerbside::gl
