/*
 * Draws frames and portraits by running the passes in a fixed order over one list of drawables.
 * `DrawFrame` first paints the textures that will be shown, then draws the cameras whose target
 * textures are among them, then the main camera, and lastly the overlay. `DrawCamera` turns one
 * camera into a view, lighting and a sorted queue, and feeds those to the passes. `Draw` and
 * `Capture` share this path and differ in their output, while `DrawPortrait` uses the surface pass
 * alone, with its own lighting and framebuffer.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/PortraitFraming.h"
#include "engine/render/gl/EdgePass.h"
#include "engine/render/gl/OverlayPass.h"
#include "engine/render/gl/ParticlePass.h"
#include "engine/render/gl/ShadowPass.h"
#include "engine/render/gl/SkyPass.h"
#include "engine/render/gl/SurfacePass.h"
#include "engine/render/gl/ViewUniforms.h"

namespace kerbside {
namespace {

struct Quality {
    /// 0 for no shadows.
    int shadowMapSize;
    bool smoothEdges;
    float weatherDensity;
};

// Indexed by quality level, so a new level needs a row here as well as a higher `highestQuality`.
constexpr std::array<Quality, RenderSettings::highestQuality + 1> qualities{{
    {0, false, 0.4f},
    {1024, false, 0.7f},
    {1536, true, 1},
}};

const Quality& CurrentQuality() {
    return qualities[RenderSettings::Get().QualityLevel()];
}

glm::ivec2 ScreenPixels() {
    // At least one pixel each way, so that a window without area gives neither an empty
    // framebuffer nor a division by zero in the aspect.
    return glm::max(Screen::Size(), 1.0f);
}

View ViewOf(const Camera& camera, glm::ivec2 size) {
    View::Lens lens{camera.fieldOfView, camera.orthographicSize, camera.nearClip, camera.farClip};
    const Fog fog = RenderSettings::Get().DrawnFog();
    // Nothing shows beyond the end of the fog, so the far plane moves in to it. It stays at least
    // 1 beyond the near plane, because fog may end closer than that.
    if (fog.on && lens.orthographicSize <= 0)
        lens.farClip = std::min(lens.farClip, std::max(fog.end, lens.nearClip + 1));
    return View(camera.Owner().WorldPose(), lens, size, camera.target != nullptr);
}

/// Every texture that this frame may show.
std::vector<TexturePtr> TexturesOf(const std::vector<Drawable>& drawables, const DrawList& overlay) {
    std::vector<TexturePtr> textures;
    for (const Drawable& drawable : drawables) textures.push_back(drawable.material->texture);
    for (const DrawList::Batch& batch : overlay.batches) textures.push_back(batch.texture);
    // Materials may have no texture. `DrawFrame` also relies on this to pass over cameras without
    // a target.
    std::erase(textures, nullptr);
    return textures;
}

/// Painting may take a portrait, which must not happen in the middle of another drawing.
void PaintAll(const std::vector<TexturePtr>& textures) {
    for (const TexturePtr& texture : textures) {
        // Targets are filled by cameras instead. Each texture is guarded separately, apart from
        // the others.
        if (!texture->IsTarget()) Guarded([&] { texture->Pixels(); });
    }
}

/// Daylight from over the viewer's left shoulder, whichever side the portrait is taken from.
Lighting StudioLighting(const PortraitView& portrait) {
    Lighting lighting;
    // In the viewer's axes the light comes from the left, above and behind; turning it by the yaw
    // alone keeps it overhead when the camera is pitched.
    lighting.sky.sunDirection = Euler(0, portrait.yaw, 0) * Vec3(-0.45f, 0.65f, -0.6f);
    lighting.sky.sunColor = {0.42f, 0.4f, 0.35f};
    lighting.sky.ambientAbove = {0.72f, 0.73f, 0.78f};
    lighting.sky.ambientBelow = {0.6f, 0.6f, 0.62f};
    return lighting;
}

// Undoes the multiplication by alpha that blending onto a clear background leaves in the colours,
// since a `Picture` holds them unmultiplied. An alpha of 51 gives a factor of 5. Pixels with zero
// alpha are skipped, as they would divide by zero.
void DivideByAlpha(Picture& picture) {
    for (Color32& pixel : picture.pixels) {
        if (pixel.a > 0) pixel = pixel.ToColor().Shaded(255.0f / pixel.a);
    }
}

}  // namespace

struct Renderer::Passes {
    // Must stay ahead of the passes built from it: members are constructed in this order and
    // destroyed in reverse, so it outlives them.
    gl::Resources resources;
    gl::ViewUniforms uniforms;
    gl::ShadowPass shadows{resources};
    gl::SurfacePass surfaces{resources};
    gl::SkyPass sky{resources};
    gl::ParticlePass particles;
    gl::EdgePass edges;
    gl::OverlayPass flat{resources};
    // Made when smooth edges are first needed, then kept from frame to frame.
    std::optional<gl::Framebuffer> frame;
    Statistics statistics;

    void DrawFrame(const DrawList& overlay, gl::Target output);
    void DrawCamera(const Camera& camera, const std::vector<Drawable>& drawables, gl::Target output);
};

void Renderer::Passes::DrawFrame(const DrawList& overlay, gl::Target output) {
    // Cleared once here, because `DrawCamera` adds to the counts for each camera.
    statistics = {};
    resources.ReleaseUnused();
    const std::vector<Drawable> drawables = DrawablesOfWorld();
    const std::vector<TexturePtr> textures = TexturesOf(drawables, overlay);
    // Has to finish before the first camera draws, since a portrait uses the same uniforms and
    // surface pass.
    PaintAll(textures);

    const bool smooth = CurrentQuality().smoothEdges;
    for (const Camera* camera : Camera::AllLive()) {
        // Skips a camera whose picture nothing shows in this frame. The main camera has no target
        // and is skipped too, to be drawn below.
        if (std::ranges::count(textures, camera->target) == 0) continue;
        const gl::Framebuffer& picture = resources.TargetOf(camera->target, smooth);
        DrawCamera(*camera, drawables, picture.AsTarget());
        picture.Resolve();
    }

    // An overlay that hides the whole screen saves drawing the world; the output is then just
    // cleared to black.
    const Ref<Camera> camera = overlay.coversScreen ? nullptr : Camera::Main();
    if (!camera) {
        output.Begin(Color::black);
    } else if (smooth) {
        // The edge pass reads a finished picture, so the camera draws into a framebuffer of the
        // output's size first.
        if (!frame || frame->size != output.size) frame.emplace(output.size, false);
        DrawCamera(*camera, drawables, frame->AsTarget());
        output.Bind();
        edges.Draw(*frame);
    } else {
        DrawCamera(*camera, drawables, output);
    }
    flat.Draw(overlay, output.size);
    statistics.resources = resources.Count();
}

void Renderer::Passes::DrawCamera(const Camera& camera, const std::vector<Drawable>& drawables, gl::Target output) {
    const Quality& quality = CurrentQuality();
    const View view = ViewOf(camera, output.size);
    const Lighting lighting = Lighting::OfScene(view);
    const DrawQueue queue(drawables, view, camera.cullingMask, camera.target.get());
    statistics.meshes += static_cast<int>(queue.opaque.size() + queue.blended.size());
    statistics.triangles += queue.triangles;

    std::optional<View> sunView;
    // Shadows are limited to perspective views on the main output. They come first because the
    // uniforms and surfaces below need the sun's view.
    if (quality.shadowMapSize > 0 && lighting.sky.castsShadows && view.HasPerspective() && !camera.target) {
        sunView.emplace(shadows.Draw(drawables, view, camera.cullingMask, Normalized(lighting.sky.sunDirection),
                                     quality.shadowMapSize));
    }

    const bool showsSky = !camera.background && view.HasPerspective();
    // No clear colour is given when the sky will be drawn. An orthographic view without a
    // background falls back to the horizon's colour.
    output.Begin(showsSky ? std::nullopt : std::optional(camera.background.value_or(lighting.sky.horizon)));
    uniforms.Fill(view, lighting, sunView);
    surfaces.Draw(queue.opaque, view, lighting, sunView);
    // After the opaque surfaces, so that the depth test can reject hidden sky, and before the
    // blended ones, which must mix with it.
    if (showsSky) sky.Draw(view, lighting);
    surfaces.Draw(queue.blended, view, lighting, sunView);
    if (view.HasPerspective()) particles.Draw(view, lighting, camera.cullingMask, quality.weatherDensity);
}

Renderer::Renderer() : passes(std::make_unique<Passes>()) {
    glDisable(GL_DITHER);
    // Lets a surface at exactly the depth already stored be drawn, which the default comparison
    // would reject.
    glDepthFunc(GL_LEQUAL);
    // Expects colours already multiplied by alpha. A colour with zero alpha is then purely added,
    // so covering and glowing things can share one blend state.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Defined here, where `Passes` is complete, as its `unique_ptr` needs that to delete it.
Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& overlay) {
    passes->DrawFrame(overlay, {gl::Target::window, ScreenPixels()});
}

void Renderer::Finish() {
    glFinish();
}

Picture Renderer::Capture(const DrawList& overlay) {
    const gl::Framebuffer output(ScreenPixels(), false);
    passes->DrawFrame(overlay, output.AsTarget());
    Picture picture = output.Read();
    // OpenGL reads the bottom row first, while a `Picture` starts at the top. Swapping over half
    // the height is enough, and the middle row of an odd height stays put.
    for (int y = 0; y < picture.height / 2; ++y) {
        std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + picture.width, &picture.At(0, picture.height - 1 - y));
    }
    // Blending can leave partial alpha behind, which would make the saved screen see-through.
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

Picture Renderer::DrawPortrait(const std::vector<PlacedMesh>& subject, const PortraitView& portrait) {
    const std::vector<Drawable> drawables = DrawablesOf(subject);
    // Framing needs at least one drawable, so an empty subject gives a clear picture of the right
    // size.
    if (drawables.empty()) return Picture(portrait.width, portrait.height);
    // Done before any drawing state is set, because painting a texture can itself call
    // `DrawPortrait`.
    PaintAll(TexturesOf(drawables, {}));

    const View view = FramePortrait(drawables, portrait);
    const Lighting lighting = StudioLighting(portrait);
    const DrawQueue queue(drawables, view, allLayers, nullptr);
    const gl::Framebuffer output(view.size, true);
    output.AsTarget().Begin(Color::clear);
    // An empty sun view means no shadows. Sky and particles are left out as well, so the
    // background stays clear.
    passes->uniforms.Fill(view, lighting, {});
    passes->surfaces.Draw(queue.opaque, view, lighting, {});
    passes->surfaces.Draw(queue.blended, view, lighting, {});
    output.Resolve();

    Picture picture = output.Read();
    DivideByAlpha(picture);
    return picture;
}

Renderer::Statistics Renderer::LastFrame() const {
    return passes->statistics;
}

}  // namespace kerbside
