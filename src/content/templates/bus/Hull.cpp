/*
 * Turns a rounded outline into meshes by treating the skin as a flat sheet of girth and height.
 * The constructor works out where the sheet bends, and Divide cuts each area at those creases, so
 * patches laid over each other bend at the same places. OnSkin maps a flat place to space, and
 * Normal and Point build on it. Cover lays a grid over an area for Patch and Lining and opens the
 * wheel arches, while Slab and Deck build their own shapes from the same creases.
 */
#include "content/templates/bus/Hull.h"

#include <algorithm>
#include <cmath>

namespace kerbside {
namespace {

constexpr int cornerSteps = 4;
constexpr int roofSteps = 3;
constexpr int archSteps = 6;
/// The sides are divided this finely, so that a dent finds vertices to move.
constexpr float panelLength = 0.9f;
/// A leaning end pulls this much of the side along with it.
constexpr float rakeReach = 1.8f;
constexpr float tolerance = 0.004f;

/// The ends of `span` with the cuts that fall between them, in order.
std::vector<float> Divide(Span span, const std::vector<float>& cuts) {
    std::vector<float> places{span.from};
    for (const float cut : cuts) {
        // Cuts close to an end are dropped here, so that the exact ends survive the removal of
        // near duplicates below. The span 0 to 1 with cuts at 0.5, 0.502 and 0.999 gives 0, 0.5,
        // 1.
        if (cut > span.from + tolerance && cut < span.to - tolerance) places.push_back(cut);
    }
    places.push_back(span.to);
    std::sort(places.begin(), places.end());
    places.erase(std::unique(places.begin(), places.end(), [](float a, float b) { return b - a < tolerance; }),
                 places.end());
    return places;
}

/// How far across and along a point lies after `distance` round a corner and on over the end.
Vec2 RoundCorner(float distance, float radius) {
    // Beyond the quarter circle the arc stays at its full length, and the remaining distance runs
    // straight across the end.
    const float arc = std::min(distance, radius * pi / 2);
    return {radius * (1 - std::cos(arc / radius)) + distance - arc, radius * std::sin(arc / radius)};
}

}  // namespace

// The girth from the end of the straight side to the middle of the front is a quarter arc plus the
// flat half of the front: r * pi / 2 + (halfWidth - r). With a corner of 0.35 and a half width of
// 1.25 that is about 1.45. `side` needs `shape` to be set first, and the middles need `side`, so
// the members' order of declaration matters.
Hull::Hull(HullShape outline)
    : shape(std::move(outline)),
      side{shape.length.from + shape.rearCorner, shape.length.to - shape.frontCorner},
      frontMiddle(side.to + shape.frontCorner * (pi / 2 - 1) + shape.halfWidth),
      rearMiddle(side.from - shape.rearCorner * (pi / 2 - 1) - shape.halfWidth) {
    // Creases are collected for the right-hand half only. The extra one halfway along the flat of
    // the front lets the bow show as a curve.
    std::vector<float> half{frontMiddle, rearMiddle, Front((shape.halfWidth - shape.frontCorner) / 2)};
    for (int step = 1; step <= cornerSteps; ++step) {
        half.push_back(side.to + shape.frontCorner * pi / 2 * step / cornerSteps);
        half.push_back(side.from - shape.rearCorner * pi / 2 * step / cornerSteps);
    }
    const int panels = std::max(1, RoundToInt(side.Length() / panelLength));
    for (int panel = 0; panel <= panels; ++panel) half.push_back(side.from + side.Length() * panel / panels);
    for (const float girth : half) {
        // Mirrored about both middles, because an area across the rear has girths below rearMiddle
        // and one on the left has girths above frontMiddle. Order and duplicates don't matter, as
        // Divide sorts and thins them.
        girthCreases.insert(girthCreases.end(), {girth, 2 * frontMiddle - girth, 2 * rearMiddle - girth});
    }

    const float eaves = shape.height.to - shape.roofEdge;
    heightCreases = {shape.waist, (shape.waist + eaves) / 2};
    for (int step = 0; step < roofSteps; ++step) {
        // Equal angles round the roof's edge: for a radius of 0.25 the rows lie 0, 0.125 and 0.217
        // above the eaves. The top itself is left out.
        heightCreases.push_back(eaves + shape.roofEdge * std::sin(pi / 2 * step / roofSteps));
    }
}

// Reflects about the front and then, if needed, about the rear. A girth slightly past a full round
// therefore lands back on the right-hand side, just ahead of rearMiddle.
float Hull::Folded(float girth) const {
    if (girth > frontMiddle) girth = 2 * frontMiddle - girth;
    return girth < rearMiddle ? 2 * rearMiddle - girth : girth;
}

Vec3 Hull::OnSkin(float girth, float y) const {
    const float along = Folded(girth);
    float x = shape.halfWidth;
    float z = along;
    if (along > side.to) {
        const Vec2 turned = RoundCorner(along - side.to, shape.frontCorner);
        x -= turned.x;
        // The bow is nothing where the corner begins, at x = halfWidth, and full at x = 0, so the
        // front joins the sides without a step.
        z = side.to + turned.y + shape.bow * (1 - x * x / (shape.halfWidth * shape.halfWidth));
    } else if (along < side.from) {
        const Vec2 turned = RoundCorner(side.from - along, shape.rearCorner);
        x -= turned.x;
        z = side.from - turned.y;
    }

    const float lean = std::max(0.0f, (y - shape.waist) / (shape.height.to - shape.waist));
    const float rise = Clamp01((y - shape.height.to) / shape.roofEdge + 1);
    // A quarter circle: no inset at the eaves, the full roofEdge at the top. Clamping `rise` keeps
    // the root real for heights above the roof.
    const float rounding = shape.roofEdge * (1 - std::sqrt(1 - rise * rise));
    const float reach = std::min(rakeReach + shape.frontRake, side.Length());
    const float endLean = lean * (0.6f + 0.4f * lean);
    // The lean acts fully on the front and fades to nothing over `reach` back along the side,
    // which spreads the shift over the panels instead of squashing those by the corner. The rear
    // does likewise.
    z -= (shape.frontRake * endLean + rounding) * Clamp01((along - side.to) / reach + 1);
    z += (shape.rearRake * endLean + rounding) * Clamp01((side.from - along) / reach + 1);
    // Scaling rather than subtracting keeps the middles of the ends at x = 0, while the full width
    // loses exactly the lean and the rounding.
    x *= 1 - (shape.sideRake * lean + rounding) / shape.halfWidth;

    // Asks the original girth, since folding has lost the side. Past AllRound().to the skin is on
    // the right again.
    const bool isOnLeft = girth < rearMiddle || (girth > frontMiddle && girth < AllRound().to);
    return {isOnLeft ? -x : x, y, z};
}

Vec3 Hull::Normal(float girth, float y) const {
    // At the very top the skin meets the level roof, so it takes the roof's normal.
    if (y > shape.height.to - tolerance) return axis::up;
    constexpr float step = 0.01f;
    const Vec3 across = OnSkin(girth + step, y) - OnSkin(girth - step, y);
    const Vec3 up = OnSkin(girth, y + step) - OnSkin(girth, y - step);
    // On the right-hand side `up` is Y and `across` is Z, whose product points along X, outwards.
    // Elsewhere this holds because girth grows to the right as seen from outside.
    return glm::normalize(glm::cross(up, across));
}

Vec3 Hull::Point(float girth, float y, float lift) const {
    return OnSkin(girth, y) + Normal(girth, y) * lift;
}

// The height of the opening's edge at a girth, or 0 where there is no arch. Over the axle it is
// 0.5 + 0.61 = 1.11; at 0.5 to either side, about 0.85.
float Hull::ArchTop(float girth) const {
    for (const float axle : shape.arches) {
        const float offset = std::abs(Folded(girth) - axle);
        if (offset < archRadius - tolerance) return wheelRadius + std::sqrt(archRadius * archRadius - offset * offset);
    }
    return 0;
}

std::vector<float> Hull::Columns(Area area) const {
    if (area.height.from >= wheelRadius + archRadius) return Divide(area.girth, girthCreases);

    // Heights above the axle at which the arch needs a column. The area's own edges are among
    // them, so that the curve crosses those exactly at a vertex. Rise 0 gives the opening's full
    // width and is kept even if the area starts higher.
    std::vector<float> rises{0, area.height.from - wheelRadius, area.height.to - wheelRadius};
    for (int step = 1; step <= archSteps / 2; ++step) rises.push_back(archRadius * std::sin(pi * step / archSteps));
    std::vector<float> cuts = girthCreases;
    for (const float rise : rises) {
        const float y = wheelRadius + rise;
        const bool isInArea = area.height.Grown(tolerance).Contains(y);
        if (rise < 0 || rise > archRadius + tolerance || (rise > 0 && !isInArea)) continue;
        // The tolerance lets `rise` slightly exceed the radius, hence the guard against a negative
        // root.
        const float offset = std::sqrt(std::max(0.0f, archRadius * archRadius - rise * rise));
        for (const float axle : shape.arches) {
            const Span right = Span::Around(axle, 2 * offset);
            const Span left = Opposite(right);
            cuts.insert(cuts.end(), {right.from, right.to, left.from, left.to});
        }
    }
    return Divide(area.girth, cuts);
}

void Hull::Cover(MeshBuilder& mesh, Area area, Surface surface, const Sheet& sheet) const {
    const std::vector<float> columns = Columns(area);
    const std::vector<float> rows = Divide(area.height, heightCreases);
    const auto rowCount = static_cast<std::uint32_t>(rows.size());
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t column = 0; column < columns.size(); ++column) {
        const float girth = columns[column];
        const float lowest = std::min(ArchTop(girth), area.height.to);
        for (const float row : rows) {
            // Vertices inside the opening are pushed up to its edge, or to the area's top if that
            // is lower. Each column still has rowCount vertices, on which the indices below
            // depend.
            const float y = std::max(row, lowest);
            const Vec3 normal = Normal(girth, y);
            const Vec2 share{(girth - area.girth.from) / area.girth.Length(),
                             (area.height.to - y) / area.height.Length()};
            vertices.push_back(MeshBuilder::MakeVertex(OnSkin(girth, y) + normal * sheet.lift,
                                                       sheet.facesIn ? -normal : normal, surface,
                                                       sheet.uv.min + sheet.uv.Size() * share));
        }
        if (column == 0) continue;
        const float archBetween = ArchTop((columns[column - 1] + girth) / 2);
        for (std::uint32_t row = 1; row < rowCount; ++row) {
            // Judged midway between the columns: a cell whose top is no higher than the arch there
            // lies in the opening and gets no triangles.
            if (archBetween >= rows[row]) continue;
            std::uint32_t right = column * rowCount + row;
            std::uint32_t left = right - rowCount;
            // Swapping the sides reverses the winding, to match the flipped normals.
            if (sheet.facesIn) std::swap(left, right);
            indices.insert(indices.end(), {left, right, right - 1, left, right - 1, left - 1});
        }
    }
    mesh.Add(vertices, indices);
}

void Hull::Patch(MeshBuilder& mesh, Area area, Surface surface, float lift, Rect uv) const {
    Cover(mesh, area, surface, {.lift = lift, .uv = uv});
}

void Hull::Lining(MeshBuilder& mesh, Area area, Surface surface) const {
    Cover(mesh, area, surface, {.lift = -tolerance, .facesIn = true});
}

void Hull::Slab(MeshBuilder& mesh, Area area, Surface surface, float depth) const {
    // At most a quarter of the height goes to each bevel, so at least half remains as the flat
    // face. Unlike Cover, this doesn't cut out the wheel arches.
    const float bevel = std::min(depth / 2, area.height.Length() / 4);
    std::vector<std::vector<Vec3>> rings;
    for (const float girth : Divide(area.girth, girthCreases)) {
        rings.push_back({Point(girth, area.height.to), Point(girth, area.height.to - bevel, depth),
                         Point(girth, area.height.from + bevel, depth), Point(girth, area.height.from)});
    }
    mesh.Loft(rings, surface);
}

void Hull::Deck(MeshBuilder& mesh, float y, Vec3 facing, Surface surface) const {
    // Only the right-hand half is walked; each strip runs from there straight across to its mirror
    // image.
    const std::vector<float> columns = Divide({rearMiddle, frontMiddle}, girthCreases);
    // The corners start on the left for a sheet seen from above and on the right for one seen from
    // below, which turns the winding round.
    const Vec3 first{facing.y > 0 ? -1 : 1, 1, 1};
    const Vec3 second = first * Vec3(-1, 1, 1);
    for (std::size_t column = 1; column < columns.size(); ++column) {
        const Vec3 behind = OnSkin(columns[column - 1], y);
        const Vec3 ahead = OnSkin(columns[column], y);
        std::vector<Vertex> corners;
        for (const Vec3 corner : {ahead * first, ahead * second, behind * second, behind * first}) {
            corners.push_back(MeshBuilder::MakeVertex(corner, facing, surface));
        }
        mesh.Add(corners, {0, 1, 2, 0, 2, 3});
    }
}

}  // namespace kerbside
