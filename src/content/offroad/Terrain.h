#pragma once

#include <array>
#include <vector>

#include "content/offroad/Relief.h"

namespace kerbside {

/// A trail's `Relief` as facets, out to where the fog hides everything.
class Terrain {
public:
    /// The bus can get this far from the track, in metres.
    static constexpr float roamingWidth = 42;
    /// About how many metres across the woods and the clearings are.
    static constexpr float groveSize = 38;

    struct Ground {
        Vec3 point, normal;
    };

    const Relief relief;

    explicit Terrain(const TrailRecord& record);

    /// Straight above or below a point.
    Ground GroundAt(Vec3 point) const;
    /// The colour of open ground there.
    Color TurfAt(Vec3 point) const;
    /// Draws the land, and makes the part near the track solid, with an unseen fence around it.
    void Draw(Scenery& scenery) const;

private:
    struct Node {
        Vec3 position;
        float elevation, fromTrack;
    };
    using Facet = std::array<const Node*, 3>;

    const Node& NodeAt(glm::ivec2 index) const { return nodes[index.y * size.x + index.x]; }
    std::array<Facet, 2> FacetsOf(glm::ivec2 cell) const;
    bool IsSolid(glm::ivec2 cell) const { return NodeAt(cell).fromTrack < roamingWidth; }
    Color ColorOf(const Facet& facet, Random& random) const;
    void AddFence(MeshBuilder& solid, glm::ivec2 cell) const;

    const Biome& biome;
    Vec2 origin;
    glm::ivec2 size;
    std::vector<Node> nodes;
};

}  // namespace kerbside
