/*
 * Turns the relief of a trail into a grid of facets and tells what ground lies beneath a point.
 * The constructor samples the relief once for each node near enough to matter, and both Draw and
 * GroundAt work from those nodes, so that plants stand on the very triangles that are drawn. Near
 * the track the facets also go into the drivable mesh, which AddFence walls in. The relief keeps a
 * reference to the record, so the record must outlive the terrain.
 */
#include "content/offroad/Terrain.h"

#include <algorithm>
#include <cmath>

namespace kerbside {

namespace {

constexpr float cellSize = 7;
/// From the track; the mountains hide what would lie behind them.
constexpr float reach = 220;
/// Away from the track the nodes leave their grid by up to this much, so that it does not show.
constexpr float mostJitter = 2.2f;
/// The upward share of the normal below which nothing covers the rock.
constexpr float bareSlope = 0.78f;
constexpr float stratumHeight = 4.5f;

// The normal points up for the corner order that FacetsOf uses, and GroundAt and ColorOf rely on
// that.
Vec3 NormalOf(Vec3 a, Vec3 b, Vec3 c) {
    return Normalized(glm::cross(b - a, c - a));
}

}  // namespace

Terrain::Terrain(const TrailRecord& record) : relief(record), biome(Biome::Of(record.land)) {
    const Rect extent = relief.Extent();
    origin = extent.min - reach;
    // One of the two extra nodes makes up for rounding down, and the other closes the last cell.
    // For an extent of 300, 740 / 7 gives 105, so 107 nodes bound 106 cells, or 742 metres.
    size = glm::ivec2((extent.Size() + 2 * reach) / cellSize) + 2;
    Random random(record.number);
    nodes.reserve(size.x * size.y);
    for (int index = 0; index < size.x * size.y; ++index) {
        const int column = index % size.x, row = index / size.x;
        Vec3 position{origin.x + column * cellSize, 0, origin.y + row * cellSize};
        const float fromTrack = relief.DistanceToTrack(position);
        // Nodes this far out skip the costly relief and stay at height 0. The two spare cells keep
        // them out of any facet that Draw accepts.
        if (fromTrack > reach + 2 * cellSize) {
            nodes.push_back({position, 0, fromTrack});
            continue;
        }
        // Up to 14 metres from the track nodes stay on the grid, and at 20 they may move by 1.1.
        // As the most is under half a cell, neighbours can't change places.
        const float jitter = mostJitter * InverseLerp(14, 26, fromTrack);
        position += Vec3{random.Float(-jitter, jitter), 0, random.Float(-jitter, jitter)};
        const Relief::Spot spot = relief.At(position);
        nodes.push_back({{position.x, spot.height, position.z}, spot.elevation, spot.fromTrack});
    }
}

// The cell may be at most size - 2 on either axis, because its corners reach one node further.
std::array<Terrain::Facet, 2> Terrain::FacetsOf(glm::ivec2 cell) const {
    const Node *a = &NodeAt(cell), *b = &NodeAt(cell + glm::ivec2(0, 1));
    const Node *c = &NodeAt(cell + 1), *d = &NodeAt(cell + glm::ivec2(1, 0));
    // The fold follows the more level diagonal, which keeps shores and cliff edges from looking like saws.
    if (std::abs(a->position.y - c->position.y) < std::abs(b->position.y - d->position.y))
        return {{{a, b, c}, {a, c, d}}};
    return {{{a, b, d}, {b, c, d}}};
}

Terrain::Ground Terrain::GroundAt(Vec3 point) const {
    const glm::ivec2 home((Vec2(point.x, point.z) - origin) / cellSize);
    const auto isRightOf = [&](const Node* from, const Node* to) {
        // Only X and Z enter this part of the cross product. The small tolerance keeps a point on
        // a shared edge from being missed by both facets.
        return glm::cross(to->position - from->position, point - from->position).y >= -0.001f;
    };
    // Jitter can carry a point's facet into a cell next to its home cell, so all nine are tried.
    // At the border the clamp merely repeats some.
    for (int neighbour = 0; neighbour < 9; ++neighbour) {
        const glm::ivec2 cell =
            glm::clamp(home + glm::ivec2(neighbour % 3, neighbour / 3) - 1, glm::ivec2(0), size - 2);
        for (const auto& [a, b, c] : FacetsOf(cell)) {
            if (!isRightOf(a, b) || !isRightOf(b, c) || !isRightOf(c, a)) continue;
            const Vec3 normal = NormalOf(a->position, b->position, c->position);
            // Moves the point straight up or down onto the facet's plane, whatever height it came
            // with.
            return {point - axis::up * (glm::dot(point - a->position, normal) / normal.y), normal};
        }
    }
    // Off the grid the relief gives the height, and the ground counts as level.
    return {{point.x, relief.At(point).height, point.z}, axis::up};
}

Color Terrain::TurfAt(Vec3 point) const {
    // Darkest where the woods are thickest, and palest in the clearings.
    const float cover = 0.62f * relief.Noise(point, groveSize) + 0.38f * relief.Noise(point, 15);
    // The first ground colour is reached at a cover of 0.72, the second at 0.5 and the third at
    // 0.26. A cover of 0.61 is halfway between the first two.
    const Color turf = cover > 0.5f ? Lerp(biome.ground[1], biome.ground[0], InverseLerp(0.5f, 0.72f, cover))
                                    : Lerp(biome.ground[2], biome.ground[1], InverseLerp(0.26f, 0.5f, cover));
    return Lerp(biome.shore, turf, InverseLerp(2, 5, relief.Beyond(point, true)));
}

Color Terrain::ColorOf(const Facet& facet, Random& random) const {
    const auto& [a, b, c] = facet;
    const Vec3 middle = (a->position + b->position + c->position) / 3.0f;
    const Vec3 normal = NormalOf(a->position, b->position, c->position);
    // Height as a share of the biome's mountains, blurred so that the lines look ragged. With
    // mountains of 100, rock begins at about 40 and the summit colour at about 52.
    const float altitude = a->elevation / biome.mountains + random.Float(-0.03f, 0.03f);
    constexpr float treeLine = 0.4f, snowLine = 0.52f;

    const int stratum = static_cast<int>(std::floor(middle.y / stratumHeight)) % 3;
    // The remainder is negative below height 0, so 3 is added: at -5 the stratum is -2, which
    // becomes 1.
    Color color = normal.y < bareSlope || altitude > treeLine ? biome.strata[(stratum + 3) % 3] : TurfAt(middle);
    if (altitude > snowLine && normal.y > 0.6f) color = biome.summit;
    // A little more light and shade than the sun gives makes every facet count.
    const float sunward =
        glm::dot(Vec2(normal.x, normal.z), Vec2(biome.sky->sunDirection.x, biome.sky->sunDirection.z));
    return color.Shaded(0.97f + 0.1f * sunward + random.Float(-0.022f, 0.022f));
}

void Terrain::AddFence(MeshBuilder& solid, glm::ivec2 cell) const {
    const Vec3 height = axis::up * 40.0f;
    // The two lists go together: the side from corner 0 to corner 1 faces the first outward step,
    // and so on round the cell.
    const std::array<glm::ivec2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
        outwards{{{-1, 0}, {0, 1}, {1, 0}, {0, -1}}};
    for (int side = 0; side < 4; ++side) {
        if (IsSolid(cell + outwards[side])) continue;
        const Vec3 from = NodeAt(cell + corners[side]).position, to = NodeAt(cell + corners[(side + 1) % 4]).position;
        solid.Quad(from + height, to + height, to, from, Color::white);
    }
}

void Terrain::Draw(Scenery& scenery) const {
    for (int index = 0; index < (size.x - 1) * (size.y - 1); ++index) {
        const glm::ivec2 cell(index % (size.x - 1), index / (size.x - 1));
        if (NodeAt(cell).fromTrack > reach - mostJitter) continue;
        MeshBuilder& mesh = scenery.MeshAt(NodeAt(cell).position, Scenery::Layer::Flat);
        for (const Facet& facet : FacetsOf(cell)) {
            const Vec3 a = facet[0]->position, b = facet[1]->position, c = facet[2]->position;
            mesh.Triangle(a, b, c, ColorOf(facet, scenery.random));
            // The bus drives on the same triangles that are drawn.
            if (IsSolid(cell)) scenery.Drivable().Triangle(a, b, c, Color::white);
        }
        if (IsSolid(cell)) AddFence(scenery.Drivable(), cell);
    }
}

}  // namespace kerbside
