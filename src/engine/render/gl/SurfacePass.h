#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Lighting.h"
#include "engine/render/View.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Resources.h"

namespace kerbside::gl {

/// Draws meshes, each with the leanest variant of the surface shader that it can do with.
class SurfacePass {
public:
    explicit SurfacePass(Resources& resources) : resources(resources) {}

    /// In the order given. `sunView` is that of the shadow map, if there is one.
    void Draw(std::span<const Drawable* const> drawables, const View& view, const Lighting& lighting,
              const std::optional<View>& sunView);

private:
    struct Variant {
        bool lit, shadowed;
        /// How many lamps light it.
        int lamps;
        bool textured, blended, hazy;

        auto operator<=>(const Variant&) const = default;
    };

    Program& ProgramFor(Variant variant);
    void Apply(const Material& material, Program& program);

    Resources& resources;
    std::map<Variant, Program> programs;
};

}  // namespace kerbside::gl
