#include "engine/ui/BoxMesh.h"

#include <algorithm>

#include "engine/ui/UiMesh.h"

namespace kerbside {
namespace {

constexpr float lipShade = 0.68f;
constexpr Color shadowColor{0.01f, 0.03f, 0.10f, 0.42f};
/// How far below the box the shadow's outer edge is centred, as a part of its spread.
constexpr float shadowDrop = 0.45f;

/// Builds a rounded rectangle out of loops of corners, each a copy of its outline grown or shrunk.
class RoundedBox {
public:
    RoundedBox(UiMesh& mesh, const Rect& area, float radius)
        : mesh(mesh),
          area(area),
          radius(std::min({radius, area.Size().x / 2, area.Size().y / 2})),
          halfPixel(0.5f / mesh.PixelsPerUnit()) {
        // Enough steps to a corner that they stray from the circle by a third of a pixel at most.
        const int steps =
            std::clamp(static_cast<int>(std::ceil(std::sqrt(this->radius * mesh.PixelsPerUnit()))), 1, 24);
        for (int step = 0; step <= steps; ++step) {
            const float angle = pi / 2 * step / steps;
            quarter.emplace_back(std::sin(angle), -std::cos(angle));
        }
    }

    void Fill(Color bottom, Color top) {
        const std::uint32_t inner = AddLoop(-halfPixel, bottom, top);
        const std::uint32_t side = quarter.size();
        // The corners are cut off and filled by themselves: long, thin triangles are slow to draw in software.
        for (std::uint32_t start = inner; start < inner + LoopSize(); start += side) FillArc(start, start + side - 1);
        const auto first = [&](int corner) { return inner + corner * side; };
        const auto last = [&](int corner) { return first(corner) + side - 1; };
        mesh.AddQuad(first(0), last(0), first(3), last(3));
        mesh.AddQuad(last(0), first(1), last(2), first(3));
        mesh.AddQuad(first(1), last(1), first(2), last(2));
        Join(inner, AddLoop(halfPixel, bottom.WithAlpha(0), top.WithAlpha(0)));
    }

    /// A strip that shows below the box's lower half.
    void Lip(float height, Color color) {
        const Color none = color.WithAlpha(0);
        const std::uint32_t hidden = AddLoop(-2 * halfPixel, color, color);
        const std::uint32_t edge = AddLoop(-halfPixel, color, color, height);
        const std::uint32_t fringe = AddLoop(halfPixel, none, none, height);
        const std::uint32_t side = quarter.size();
        // Down the left side, round the bottom and up the right.
        for (std::uint32_t step = 3 * side - 1; step < 5 * side; ++step) {
            JoinStep(hidden, edge, step);
            JoinStep(edge, fringe, step);
        }
    }

    void Border(float width, Color color) {
        const Color none = color.WithAlpha(0);
        std::uint32_t loop = AddLoop(halfPixel, none, none);
        loop = Join(loop, AddLoop(-halfPixel, color, color));
        loop = Join(loop, AddLoop(std::min(-halfPixel, halfPixel - width), color, color));
        Join(loop, AddLoop(-halfPixel - width, none, none));
    }

    /// Only around the box: nothing is blended where the box itself will be.
    void Shadow(float spread, float opacity) {
        const auto loopAt = [&](float part, float strength) {
            const Color color = shadowColor.WithAlpha(shadowColor.a * opacity * strength);
            return AddLoop(spread * part - halfPixel, color, color, spread * part * shadowDrop);
        };
        const std::uint32_t inner = loopAt(0, 1);
        const std::uint32_t middle = Join(inner, loopAt(0.45f, 0.3f));
        Join(middle, loopAt(1, 0));
    }

private:
    std::uint32_t LoopSize() const { return 4 * quarter.size(); }

    /// Runs anticlockwise from the start of the bottom-right corner.
    std::uint32_t AddLoop(float growth, Color bottom, Color top, float drop = 0) {
        const std::uint32_t first = mesh.corners.size();
        const float grownRadius = std::max(radius + growth, 0.0f);
        const Vec2 reach = glm::max(area.Size() / 2.0f + growth - grownRadius, Vec2(0));
        for (const Vec2 side : {Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1)}) {
            for (Vec2& direction : quarter) {
                const Vec2 position = area.Center() + side * reach + direction * grownRadius - Vec2(0, drop);
                const Vec2 part = (position - area.min) / area.Size();
                mesh.AddCorner(position, {part.x, 1 - part.y}, Lerp(bottom, top, part.y));
                // Four quarter turns leave it as it was for the next loop.
                direction = {-direction.y, direction.x};
            }
        }
        return first;
    }

    /// Fills the band between two loops, and returns the second.
    std::uint32_t Join(std::uint32_t from, std::uint32_t to) {
        for (std::uint32_t step = 0; step < LoopSize(); ++step) JoinStep(from, to, step);
        return to;
    }

    void JoinStep(std::uint32_t from, std::uint32_t to, std::uint32_t step) {
        const std::uint32_t index = step % LoopSize();
        const std::uint32_t next = (step + 1) % LoopSize();
        mesh.AddQuad(from + index, to + index, to + next, from + next);
    }

    /// Fills between a run of corners and its chord.
    void FillArc(std::uint32_t from, std::uint32_t to) {
        if (to - from < 2) return;
        const std::uint32_t middle = (from + to) / 2;
        mesh.indices.insert(mesh.indices.end(), {from, middle, to});
        FillArc(from, middle);
        FillArc(middle, to);
    }

    UiMesh& mesh;
    Rect area;
    float radius;
    float halfPixel;
    /// The directions round one corner.
    std::vector<Vec2> quarter;
};

}  // namespace

void AddBoxMesh(UiMesh& mesh, const Rect& area, Color color, const BoxStyle& style) {
    const float lip = std::min(style.lip, area.Size().y / 2);
    const Rect face{area.min + Vec2(0, lip), area.max};
    const float radius = std::min({style.radius, face.Size().x / 2, face.Size().y / 2});
    const Color top = Lerp(color, Color::white.WithAlpha(color.a), style.sheen);

    if (style.shadow > 0) RoundedBox(mesh, area, radius).Shadow(style.shadow, color.a);
    if (lip > 0) RoundedBox(mesh, face, radius).Lip(lip, color.Shaded(lipShade));
    if (color.a > 0 && radius > 0) {
        RoundedBox(mesh, face, radius).Fill(color, top);
    } else if (color.a > 0) {
        // No soft edge, so that square boxes meet each other and the screen's edge without a seam.
        mesh.AddRect(face, {Vec2(0), Vec2(1)}, color);
        for (DrawList::Corner& corner : std::span(mesh.corners).last(2)) corner.color = top;
    }
    if (style.border > 0) RoundedBox(mesh, face, radius).Border(style.border, style.borderColor);
}

}  // namespace kerbside
