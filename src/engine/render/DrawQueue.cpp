#include "engine/render/DrawQueue.h"

#include <algorithm>

namespace kerbside {
namespace {

/// Something smaller than this many pixels across is not worth a draw call.
constexpr float fewestPixels = 3;

bool IsWorthDrawing(const Drawable& drawable, const View& view) {
    const float width = glm::length(drawable.bounds.Size());
    return view.Sees(drawable.bounds) && width > fewestPixels * view.PixelWidth(view.DepthOf(drawable.bounds.Center()));
}

}  // namespace

DrawQueue::DrawQueue(const std::vector<Drawable>& drawables, const View& view, LayerMask layers,
                     const Texture* target) {
    for (const Drawable& drawable : drawables) {
        if (!(layers & MaskOf(drawable.layer)) || !IsWorthDrawing(drawable, view)) continue;
        if (target && drawable.material->texture.get() == target) continue;
        (drawable.material->blend == Material::Blend::Opaque ? opaque : blended).push_back(&drawable);
        triangles += static_cast<int>(drawable.mesh->Indices().size() / 3);
    }

    // Going by the far side puts wide ground after all that stands on it.
    std::ranges::stable_sort(opaque, {}, [&](const Drawable* drawable) {
        const Bounds& bounds = drawable->bounds;
        return std::pair(drawable->material->decal, view.DepthOf(bounds.Center()) + glm::length(bounds.Size()) / 2);
    });
    std::ranges::stable_sort(blended, {}, [&](const Drawable* drawable) {
        return std::pair(!drawable->material->decal, -view.DepthOf(drawable->bounds.Center()));
    });
}

}  // namespace kerbside
