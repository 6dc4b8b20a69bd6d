/*
 * Turns the stack of interface elements into one list of corners, indices and batches. Each
 * graphic that may show first draws into a scratch mesh, which enabled mesh effects then alter.
 * Only after that are its corners moved to the screen, recoloured and appended, so an exception
 * thrown while drawing leaves the list as it was. Elements keep their order in the stack, and
 * neighbours with the same texture and clip share a batch.
 */
#include "engine/ui/DrawListBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MeshEffect.h"

namespace kerbside {
namespace {

/// How far shadows and overflowing text may reach outside a rectangle, in canvas units.
constexpr float overhang = 48;

bool MayShow(const UiStack::Element& element) {
    const Rect bounds = element.frame.ScreenBounds();
    const float margin = overhang * Canvas::Scale();
    return element.look.tint.a > 0 && Rect{bounds.min - margin, bounds.max + margin}.Overlaps(element.clip);
}

Color WithLook(Color color, const Control::Look& look) {
    const float grey = 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
    return Lerp(color, {grey, grey, grey, color.a}, look.greyness) * look.tint;
}

}  // namespace

const DrawList& DrawListBuilder::Build(const UiStack& stack) {
    list.corners.clear();
    list.indices.clear();
    list.batches.clear();
    // Whatever comes before the covering element is left out, as it would be hidden. Without a
    // cover the walk starts at the first element.
    const std::optional<std::size_t> cover = stack.ScreenCover();
    list.coversScreen = cover.has_value();
    for (const UiStack::Element& element : std::span(stack.Elements()).subspan(cover.value_or(0))) {
        if (element.graphic && MayShow(element)) Guarded([&] { Draw(element); });
    }
    return list;
}

void DrawListBuilder::Draw(const UiStack::Element& element) {
    mesh.Begin(element.frame.origin, Canvas::Scale());
    element.graphic->Draw(mesh, element.frame.area);
    if (mesh.indices.empty()) return;
    for (const auto& component : element.object->Components()) {
        auto* effect = dynamic_cast<MeshEffect*>(component.get());
        if (effect && effect->IsEnabled()) effect->ModifyMesh(mesh.corners);
    }
    // Must be read before the corners are appended, since it is the offset that this element's
    // indices need.
    const std::uint32_t firstCorner = list.corners.size();
    AppendCorners(element);
    AppendRuns(element.clip, firstCorner);
}

void DrawListBuilder::AppendCorners(const UiStack::Element& element) {
    const Control::Look& look = element.look;
    const bool isRecoloured = look.tint != Color::white || look.greyness > 0;
    for (DrawList::Corner corner : mesh.corners) {
        // Scales about the look's centre: with the centre at 100 and a scale of 0.94, a corner at
        // 200 moves to 194.
        corner.position =
            element.lookCenter + (element.frame.ToScreen(corner.position) - element.lookCenter) * look.scale;
        if (isRecoloured) corner.color = WithLook(corner.color.ToColor(), look);
        list.corners.push_back(corner);
    }
}

void DrawListBuilder::AppendRuns(const Rect& clip, std::uint32_t firstCorner) {
    for (std::size_t run = 0; run < mesh.runs.size(); ++run) {
        const auto& [texture, first] = mesh.runs[run];
        // A run ends where the next begins, and the last at the end of the indices: runs starting
        // at 0 and 6 of 18 indices cover 0 to 5 and 6 to 17.
        const std::uint32_t end = run + 1 < mesh.runs.size() ? mesh.runs[run + 1].firstIndex : mesh.indices.size();
        if (list.batches.empty() || list.batches.back().texture != texture || list.batches.back().clip != clip) {
            list.batches.push_back({texture, clip, static_cast<std::uint32_t>(list.indices.size())});
        }
        list.batches.back().indexCount += end - first;
        for (std::uint32_t index = first; index < end; ++index)
            list.indices.push_back(firstCorner + mesh.indices[index]);
    }
}

}  // namespace kerbside
