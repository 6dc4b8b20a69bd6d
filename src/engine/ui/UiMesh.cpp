/*
 * Collects a graphic's corners, indices and texture runs, and can cut the result down to one side
 * of a line or to a slice. Begin must come first, as it clears the last graphic and sets the pivot
 * and scale that Snapped needs. Use comes before the triangles it is meant for, since a run starts
 * at the current end of the indices.
 */
#include "engine/ui/UiMesh.h"

#include <utility>

namespace kerbside {
namespace {

DrawList::Corner Between(const DrawList::Corner& a, const DrawList::Corner& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color.ToColor(), b.color.ToColor(), t)};
}

}  // namespace

void UiMesh::Begin(Vec2 pivotOnScreen, float canvasScale) {
    corners.clear();
    indices.clear();
    runs.clear();
    pivot = pivotOnScreen;
    pixelsPerUnit = canvasScale;
}

Vec2 UiMesh::Snapped(Vec2 point) const {
    // Rounds in screen pixels, then goes back: with the pivot at 10.3 and scale 2, point 1 is at
    // 12.3, rounds to 12 and returns as 0.85.
    return (glm::round(pivot + point * pixelsPerUnit) - pivot) / pixelsPerUnit;
}

void UiMesh::Use(const TexturePtr& texture) {
    if (runs.empty() || runs.back().texture != texture) {
        runs.push_back({texture, static_cast<std::uint32_t>(indices.size())});
    }
}

std::uint32_t UiMesh::AddCorner(Vec2 position, Vec2 uv, Color32 color) {
    corners.push_back({position, uv, color});
    return corners.size() - 1;
}

void UiMesh::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    indices.insert(indices.end(), {a, b, c, a, c, d});
}

void UiMesh::AddRect(const Rect& area, const Rect& uv, Color32 color) {
    // V is swapped because Y goes up in the area, while `uv.min` is the picture's top.
    const std::uint32_t first = AddCorner(area.min, {uv.min.x, uv.max.y}, color);
    AddCorner({area.max.x, area.min.y}, uv.max, color);
    AddCorner(area.max, {uv.max.x, uv.min.y}, color);
    AddCorner({area.min.x, area.max.y}, uv.min, color);
    AddQuad(first, first + 1, first + 2, first + 3);
}

// Clips each triangle by itself and gives it corners of its own, so shared corners are repeated.
// `runs` is left as it was, and its `firstIndex` values would no longer match if there were
// several.
void UiMesh::KeepSide(Vec2 pointOnLine, Vec2 inwards) {
    const std::vector<DrawList::Corner> whole = std::exchange(corners, {});
    const std::vector<std::uint32_t> triangles = std::exchange(indices, {});
    for (std::size_t start = 0; start < triangles.size(); start += 3) {
        const std::uint32_t first = corners.size();
        for (std::size_t edge = 0; edge < 3; ++edge) {
            const DrawList::Corner& from = whole[triangles[start + edge]];
            const DrawList::Corner& to = whole[triangles[start + (edge + 1) % 3]];
            const float fromDepth = glm::dot(from.position - pointOnLine, inwards);
            const float toDepth = glm::dot(to.position - pointOnLine, inwards);
            if (fromDepth > 0) corners.push_back(from);
            if ((fromDepth > 0) != (toDepth > 0))
                corners.push_back(Between(from, to, fromDepth / (fromDepth - toDepth)));
        }
        // A fan over what is left: one corner cut off leaves four points and two triangles; none
        // left adds nothing.
        for (std::uint32_t last = first + 2; last < corners.size(); ++last) {
            indices.insert(indices.end(), {first, last - 1, last});
        }
    }
}

void UiMesh::KeepSector(Vec2 center, float turns) {
    const float angle = turns * 2 * pi;
    // Points from the slice's end line back into the slice: a quarter turn gives (0, 1), which
    // keeps the top of the right half.
    const Vec2 beforeEnd(-std::cos(angle), std::sin(angle));
    // Copied before the next cut removes the left half. A slice of over half a turn is not convex,
    // so two cuts of one mesh cannot make it.
    UiMesh leftHalf = *this;
    KeepSide(center, {1, 0});
    if (turns <= 0.5f) return KeepSide(center, beforeEnd);

    leftHalf.KeepSide(center, {-1, 0});
    leftHalf.KeepSide(center, beforeEnd);
    // The indices are shifted by the corner count from before the left half's corners are added,
    // so this must come first.
    for (const std::uint32_t index : leftHalf.indices) indices.push_back(index + corners.size());
    corners.insert(corners.end(), leftHalf.corners.begin(), leftHalf.corners.end());
}

}  // namespace kerbside
