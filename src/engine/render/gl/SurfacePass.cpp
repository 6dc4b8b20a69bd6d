/*
 * Draws meshes in the caller's order with shader variants chosen per drawable. Draw works out
 * which features a drawable needs, ProgramFor finds or builds that program, and Apply sets the
 * material's state and uniforms when either differs from the drawable before. Placement is set for
 * each mesh, and Resources then draws it. Neighbours that share material and variant thus cost
 * least.
 */
#include "engine/render/gl/SurfacePass.h"

namespace kerbside::gl {
namespace {

/// A software renderer shades pixels on its other threads only once it is flushed. Flushing after so many indices
/// keeps them busy while this thread prepares the next triangles; each flush also makes them wait for the slowest of
/// them, so flushing much more often costs more than it overlaps.
constexpr std::size_t indicesPerFlush = 3 * 2500;

bool ReachesFog(const Bounds& bounds, const View& view, const Fog& fog) {
    const Vec3 forward = view.pose.rotation * axis::forward;
    // Tests the depth of the box's farthest point. Looking along z, a box centred at depth 45 and
    // 10 deep reaches 50, so it meets fog that starts at 48.
    return fog.on && view.DepthOf(bounds.Center()) + glm::dot(glm::abs(forward), bounds.Size()) / 2 > fog.start;
}

}  // namespace

void SurfacePass::Draw(std::span<const Drawable* const> drawables, const View& view, const Lighting& lighting,
                       const std::optional<View>& sunView) {
    glEnable(GL_DEPTH_TEST);
    const Program* lastProgram = nullptr;
    const Material* lastMaterial = nullptr;
    // Starts full, so the first mesh is flushed at once. With meshes of 3000 indices the next
    // flush follows the fourth, at 9000.
    std::size_t unflushed = indicesPerFlush;
    for (const Drawable* drawable : drawables) {
        const Material& material = *drawable->material;
        Program& program = ProgramFor({.lit = material.lit,
                                       .shadowed = material.lit && sunView && sunView->Sees(drawable->bounds),
                                       .lamps = material.lit ? lighting.LampsReaching(drawable->bounds) : 0,
                                       .textured = material.texture != nullptr,
                                       .blended = material.blend != Material::Blend::Opaque,
                                       .hazy = ReachesFog(drawable->bounds, view, lighting.fog)});
        // The program counts as well as the material, since uniforms belong to a program.
        // Comparing addresses works because map entries do not move.
        if (&program != lastProgram || &material != lastMaterial) Apply(material, program);
        lastProgram = &program;
        lastMaterial = &material;

        // A mirrored mesh and an upside-down view each reverse the winding, so together they
        // cancel out.
        glFrontFace(drawable->IsMirrored() != view.upsideDown ? GL_CCW : GL_CW);
        program.Set("placement", drawable->placement);
        // The inverse transpose keeps normals at right angles to the surface under uneven scaling:
        // stretching x by 2 halves the normal's x.
        program.Set("normalPlacement", glm::transpose(glm::inverse(glm::mat3(drawable->placement))));
        resources.Draw(drawable->mesh);

        unflushed += drawable->mesh->Indices().size();
        if (unflushed < indicesPerFlush) continue;
        glFlush();
        unflushed = 0;
    }
    // The depth mask is not restored: it stays off if the last material applied was blended.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

Program& SurfacePass::ProgramFor(Variant variant) {
    if (const auto found = programs.find(variant); found != programs.end()) return found->second;
    std::vector<std::string_view> switches;
    if (variant.lit) switches.push_back("LIT");
    if (variant.shadowed) switches.push_back("SHADOWED");
    if (variant.lamps > 0) switches.push_back("LAMPLIT");
    // Two lamps define both switches, as TWO_LAMPS adds to LAMPLIT and does not replace it.
    if (variant.lamps > 1) switches.push_back("TWO_LAMPS");
    if (variant.textured) switches.push_back("TEXTURED");
    if (variant.blended) switches.push_back("BLENDED");
    if (variant.hazy) switches.push_back("HAZY");
    // The first use of a variant compiles its shaders on the spot. The program is built in place
    // because it cannot be copied.
    return programs.try_emplace(variant, "surface", switches).first->second;
}

void SurfacePass::Apply(const Material& material, Program& program) {
    const bool opaque = material.blend == Material::Blend::Opaque;
    Switch(GL_BLEND, !opaque);
    // Blended surfaces are still tested against depth but do not hide what is drawn after them.
    glDepthMask(opaque);
    Switch(GL_CULL_FACE, !material.doubleSided);
    Switch(GL_POLYGON_OFFSET_FILL, material.decal);
    // A pool of light lies on top of the markings that lie on the road.
    const float lift = opaque ? 1 : 2;
    // Negative offsets pull a decal towards the camera: -1 and -4 when opaque, -2 and -8 when
    // blended. They act only while the switch above is on.
    glPolygonOffset(-lift, -4 * lift);

    const auto& colors = material.Colors();
    const std::array tints{ToVector(colors[0]), ToVector(colors[1]), ToVector(colors[2]), Vec4(1)};
    program.Use();
    program.Set("tints", tints);
    program.Set("style", Vec3(material.doubleSided, opaque, material.blend == Material::Blend::Additive));
    // The variant has no TEXTURED switch in this case, so the picture bound earlier can stay.
    if (!material.texture) return;
    program.Set("textureOffset", material.textureOffset);
    resources.Bind(material.texture);
}

}  // namespace kerbside::gl
