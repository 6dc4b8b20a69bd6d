#include "content/kit/street/Roads.h"

#include <algorithm>

#include "content/kit/Palette.h"

namespace kerbside::roads {
namespace {

constexpr float kerbWidth = 0.35f;
/// The unseen face of the kerb, in metres to the right of the kerb line, and up.
constexpr float guideFrom = 0.05f, guideTo = 0.45f, guideHeight = 1.3f;
constexpr float dashLength = 3;
constexpr float dashSpacing = 7.5f;

bool LeavesTheGround(const Path& path) {
    return std::ranges::any_of(path.Stations(), [&](float at) { return std::abs(path.At(at).position.y) > 0.01f; });
}

Color AsphaltOf(const Scenery& scenery) {
    return scenery.conditions.snow ? Lerp(palette::asphalt, palette::snow, 0.16f) : palette::asphalt;
}

void PaintDashes(Scenery& scenery, const Path& centerLine) {
    const int dashes = static_cast<int>(centerLine.Length() / dashSpacing);
    for (int dash = 0; dash < dashes; ++dash) {
        const float middle = centerLine.Length() * (dash + 0.5f) / dashes;
        const auto corner = [&](float along, float across) {
            return centerLine.At(middle + along * dashLength / 2, across) * Vec3(0, 2 * paintHeight, 0);
        };
        scenery.MeshAt(corner(0, 0), Scenery::Layer::Flat)
            .Quad(corner(1, -0.1f), corner(1, 0.1f), corner(-1, 0.1f), corner(-1, -0.1f), palette::marking);
    }
}

}  // namespace

void DrawCarriageway(Scenery& scenery, const Path& centerLine) {
    const std::vector<Vec2> section{{-halfWidth, 0}, {halfWidth, 0}};
    scenery.Sweep(centerLine, section, AsphaltOf(scenery));
    if (LeavesTheGround(centerLine)) scenery.SweepDrivable(centerLine, section);

    PaintDashes(scenery, centerLine);
    for (const float side : {-1.0f, 1.0f}) {
        if (scenery.conditions.snow) {
            PaintLine(scenery, centerLine, side * (halfWidth - 0.3f), 0.6f, palette::snow.Shaded(0.9f));
        } else {
            PaintLine(scenery, centerLine, side * (halfWidth - 0.4f), 0.14f, palette::marking.Shaded(0.9f));
        }
    }
}

void DrawPavement(Scenery& scenery, const Path& kerbLine) {
    const Color paving = scenery.conditions.snow ? Lerp(palette::pavement, palette::snow, 0.7f) : palette::pavement;
    scenery.Sweep(kerbLine, {{0, 0}, {0.04f, kerbHeight}, {kerbWidth, kerbHeight}}, scenery.Top(palette::kerb));
    scenery.Sweep(kerbLine, {{kerbWidth, kerbHeight}, {pavementWidth, kerbHeight}}, paving);
    // Wheels meet a ramp, which spares the bus a jolt.
    scenery.SweepDrivable(kerbLine, {{-0.1f, 0}, {0.2f, kerbHeight}, {pavementWidth, kerbHeight}});
    // A bus that misses a bend is turned along the kerb, as by a high one, rather than climbing onto the pavement,
    // where lamps, trees and the wall behind leave gaps narrower than its front. The wheels stand on the low kerb
    // that is drawn; the hull meets this.
    scenery.AddGuide(kerbLine, guideFrom, guideTo, guideHeight);
}

void DrawAsphalt(Scenery& scenery, Vec3 center, const std::vector<Path>& kerbLines) {
    std::vector<Vec3> outline;
    for (const Path& kerbLine : kerbLines) {
        for (const float station : kerbLine.Stations()) outline.push_back(kerbLine.At(station).position);
    }
    MeshBuilder& mesh = scenery.MeshAt(center, Scenery::Layer::Flat);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        mesh.Triangle(center, outline[(i + 1) % outline.size()], outline[i], AsphaltOf(scenery));
    }
}

void DrawZebraCrossing(Scenery& scenery, const Pose& center) {
    constexpr float stripe = 0.6f;
    constexpr float depth = 3.2f;
    // The patch hides the centre line.
    PaintPatch(scenery, Moved(center, {0, 1.5f * paintHeight, 0}), {0.4f, depth + 2}, AsphaltOf(scenery));
    for (float x = -6 * stripe; x < 7 * stripe; x += 2 * stripe) {
        PaintPatch(scenery, Moved(center, {x, 2 * paintHeight, 0}), {stripe, depth}, palette::marking);
    }
}

void PaintLine(Scenery& scenery, const Path& path, float offset, float width, Color color) {
    scenery.Sweep(path, {{offset - width / 2, paintHeight}, {offset + width / 2, paintHeight}}, color);
}

void PaintPatch(Scenery& scenery, const Pose& center, Vec2 size, Color color) {
    scenery.Place(
        center,
        [&](Sketch& sketch) {
            sketch.mesh.Panel({0, paintHeight, 0}, size, axis::up, color);
        },
        Scenery::Layer::Flat);
}

std::array<Path, 2> StreetKerbs(const Path& centerLine) {
    return {centerLine.Shifted(halfWidth), centerLine.Reversed().Shifted(halfWidth)};
}

std::vector<Path> JunctionKerbs(const Pose& center, Arms arms) {
    std::vector<Path> kerbLines;
    for (int arm = 3; arm >= 0; --arm) {
        if (!arms[arm]) continue;
        // Coming in along this arm, the kerb leads to the first open arm counting from the right.
        Path kerbLine(Moved(Turned(ArmMouth(center, arm), 180), {halfWidth, 0, 0}));
        if (arms[(arm + 3) % 4]) {
            kerbLine.Turn(90, cornerRadius);
        } else if (arms[(arm + 2) % 4]) {
            kerbLine.Straight(2 * junctionReach);
        } else {
            kerbLine.Turn(-90, junctionReach + halfWidth);
        }
        kerbLines.push_back(kerbLine);
    }
    return kerbLines;
}

Pose ArmMouth(const Pose& center, int arm) {
    return Moved(Turned(center, 90.0f * arm), {0, 0, junctionReach});
}

}  // namespace kerbside::roads
