#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "content/kit/street/District.h"
#include "content/kit/street/Roads.h"
#include "content/kit/street/SitePlan.h"

namespace kerbside {

/// Draws a network of roads into some scenery, and then builds up the land around it as far as the eye can see.
/// A wall runs along the back of every pavement, so a network without open ends cannot be left.
class Town {
public:
    using Zoning = std::function<District(Vec3 position)>;

    explicit Town(Scenery& scenery) : scenery(scenery) {}

    void AddStreet(const Path& centerLine);
    /// Its streets begin at `roads::ArmMouth`.
    void AddJunction(const Pose& center, roads::Arms arms);
    /// Closes a street that ends at `end`, which looks out of it.
    void AddDeadEnd(const Pose& end);
    /// Asphalt that a street opens into. It reaches at least 13 m to the left and to the right of the entrance.
    void AddYard(const Pose& entrance, float left, float right, float depth);

    /// Takes land for something that the caller draws. `size` is across and along the pose.
    void Claim(const Pose& center, Vec2 size) { taken.Claim(center, size); }
    void Claim(const Path& path, float width) { taken.Claim(path, width); }
    bool IsFree(const Pose& center, Vec2 size) const { return taken.IsFree(center, size); }
    /// Allows only low things there, for a camera's sake.
    void KeepLow(const Pose& center, Vec2 size) { sightLines.Claim(center, size); }
    /// Whether any of the area is kept low for a camera, so that only low things may stand there.
    bool IsKeptLow(const Pose& center, Vec2 size) const { return !sightLines.IsFree(center, size); }
    /// Keeps low whatever the chase camera swings over behind a bus that follows this line.
    void KeepChaseViewClear(const Path& line);
    /// Keeps low what stands between a bus that follows this line and a camera that looks at it from `camera`, to the
    /// right of it and ahead, in metres.
    void KeepViewClear(const Path& line, Vec2 camera);
    /// Also keeps the pavement there bare, as at a bus stop.
    void KeepBare(const Pose& center, Vec2 size);

    /// Adds the land, the buildings, the street furniture and the horizon. Call it once, after all of the above.
    void BuildUp(const Zoning& zoning);

private:
    struct Frontage {
        float width;
        bool needsFence;
    };

    void AddKerb(const Path& kerbLine);
    /// `edge` is the back of a pavement.
    void LineWithPlots(const Path& edge, const Zoning& zoning);
    /// What was built there, if anything.
    std::optional<Frontage> FitPlot(const Path& edge, float distance, const DistrictStyle& style);
    /// With the district's fence, or with bollards where the pavement is kept bare.
    void Enclose(const Path& edge, const Zoning& zoning);
    bool TryPlot(const Plot& plot, const Pose& center);
    void PlantGap(const Pose& spot, const DistrictStyle& style);
    void Furnish(const Path& kerbLine, const Zoning& zoning);
    void FillHinterland(const Zoning& zoning);
    /// Copses between the hinterland and the horizon, where low buildings leave that land in view.
    void PlantOutskirts(const Zoning& zoning);
    void RaiseHorizon(const Zoning& zoning);
    /// Visits the points of a square grid that lie between two distances from the nearest road.
    void ForGridPoints(float spacing, float nearest, float farthest, const std::function<void(Vec3)>& visit) const;
    Rect Extent() const;

    Scenery& scenery;
    std::vector<Path> kerbLines;
    /// Points all along the roads, some way apart.
    std::vector<Vec3> roadPoints;
    SitePlan taken, sightLines, bare;
};

}  // namespace kerbside
