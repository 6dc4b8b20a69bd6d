#include "content/offroad/Relief.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kerbside {

namespace {

constexpr float sampleStep = 3;
/// The land lies this far below the track, and begins to rise no nearer to its middle than this, so that no facet
/// breaks through it.
constexpr float trackLift = 0.3f, levelWidth = 10;
constexpr float clearingDrop = 0.06f, waterDepth = 1.6f, shoreHeight = 0.5f;
/// The distance over which a landform gives way to the land around it.
constexpr float landformBlend = 17;
constexpr float mesaStep = 13;

float Between(float from, float to, float value) {
    return glm::smoothstep(from, to, value);
}

/// Leaves heights near 0 as they are, and makes cliffs and flats of the rest.
float Terraced(float height) {
    const float steps = height / mesaStep;
    return mesaStep * (std::floor(steps) + Between(0.3f, 0.7f, glm::fract(steps)));
}

}

Relief::Relief(const TrailRecord& record) : record(record), biome(Biome::Of(record.land)), landforms(record.Landforms()) {
    for (float distance = -TrailRecord::leadIn; distance <= record.path.Length() + TrailRecord::runOut; distance += sampleStep) {
        const Pose pose = record.path.At(distance);
        const TrailRecord::Stretch* stretch = record.StretchAt(distance);
        samples.push_back({pose, distance, pose.rotation * axis::right, BanksAt(distance), stretch && stretch->feature->span > 0});
    }
}

Vec2 Relief::BanksAt(float distance) const {
    if (const auto* stretch = record.StretchAt(distance); stretch && stretch->feature->banks) return *stretch->feature->banks;
    // The track runs along a hillside that leans now one way and now the other.
    const float lean = 2 * Noise({distance, 0, 0}, 130) - 1;
    return Vec2(3 + 13 * lean, 3 - 13 * lean);
}

float Relief::Noise(Vec3 point, float size) const {
    const Vec2 place = Vec2(point.x, point.z) / size, cell = glm::floor(place);
    const auto corner = [&](int x, int z) {
        std::uint32_t hash = (static_cast<int>(cell.x) + x) * 374761393u + (static_cast<int>(cell.y) + z) * 668265263u +
                             record.number * 2246822519u + static_cast<std::uint32_t>(size) * 3266489917u;
        hash = (hash ^ hash >> 13) * 1274126177u;
        return static_cast<float>(hash >> 16) / 0xffff;
    };
    const Vec2 share = glm::smoothstep(Vec2(0), Vec2(1), place - cell);
    return Lerp(Lerp(corner(0, 0), corner(1, 0), share.x), Lerp(corner(0, 1), corner(1, 1), share.x), share.y);
}

const Relief::Sample& Relief::NearestSample(Vec3 point) const {
    const Sample* nearest = &samples.front();
    float least = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < samples.size();) {
        const float distance = FlatDistance(point, samples[i].pose.position);
        if (distance < least) std::tie(least, nearest) = std::pair(distance, &samples[i]);
        // No sample can be nearer until the track has had the length to make up the difference.
        i += 1 + static_cast<std::size_t>((distance - least) / sampleStep);
    }
    return *nearest;
}

Vec2 Relief::Surroundings(Vec3 point) const {
    constexpr std::size_t stride = 4;
    Vec2 sum{0};
    float weights = 0;
    for (std::size_t i = 0; i < samples.size(); i += stride) {
        const Sample& sample = samples[i];
        const Vec3 away = (point - sample.pose.position) * Vec3(1, 0, 1);
        const float square = glm::dot(away, away) + 1, weight = 1 / (square * square * square);
        const float rightness = 0.5f + glm::dot(away, sample.right) / std::sqrt(square);
        sum += weight * Vec2(sample.pose.position.y, Lerp(sample.banks.x, sample.banks.y, rightness));
        weights += weight;
    }
    return sum / weights;
}

float Relief::Rise(Vec3 point, float fromTrack, float bank) const {
    const float knolls = (Noise(point, 46) - 0.45f) * 13 + (Noise(point, 15) - 0.5f) * 3.5f;
    const float ridges = 1 - std::abs(2 * Noise(point, 150) - 1);
    const float peaks = 0.1f + 0.62f * ridges * Noise(point, 110) + 0.28f * Noise(point, 52);
    const float rock = bank * Between(levelWidth - 2, 36, fromTrack) + biome.mountains * peaks * Between(45, 160, fromTrack);
    return biome.hasMesas ? Lerp(rock, Terraced(rock), 0.85f) + 0.5f * knolls * Between(levelWidth, 45, fromTrack)
                          : rock + knolls * Between(levelWidth, 45, fromTrack);
}

float Relief::WithLandforms(Vec3 point, float height) const {
    for (const Landform& landform : landforms) {
        const float beyond = landform.Beyond(point);
        const float level = landform.from.y + (landform.isWater ? Lerp(-waterDepth, shoreHeight, InverseLerp(-5, 2, beyond)) : -clearingDrop);
        // Water needs a rim all round, however the land falls away.
        const float rim = landform.isWater && height < level ? 10 : 0;
        height = Lerp(level, height, Between(rim, rim + landformBlend, beyond));
    }
    return height;
}

Relief::Spot Relief::At(Vec3 point) const {
    const Sample& nearest = NearestSample(point);
    const Vec3 local = glm::conjugate(nearest.pose.rotation) * (point - nearest.pose.position);
    const float fromTrack = FlatDistance(point, nearest.pose.position);
    const float bed = record.path.At(nearest.distance + std::clamp(local.z, -sampleStep, sampleStep)).position.y - trackLift;

    const Vec2 around = Surroundings(point);
    const float natural = Lerp(bed, around.x, Between(levelWidth, 30, fromTrack)) + Rise(point, fromTrack, around.y);
    float height = WithLandforms(point, natural);
    const float beside = Between(levelWidth - 2, 16, fromTrack);
    const float highest = bed + trackLift - clearingDrop;
    if (height > highest || !nearest.isSpanned) height = Lerp(std::clamp(height, bed, highest), height, beside);
    return {height, height - around.x, fromTrack};
}

float Relief::Beyond(Vec3 point, bool water) const {
    float least = std::numeric_limits<float>::max();
    for (const Landform& landform : landforms) {
        if (landform.isWater == water) least = std::min(least, landform.Beyond(point));
    }
    return least;
}

Rect Relief::Extent() const {
    Rect extent;
    for (const Sample& sample : samples) {
        const Vec2 place{sample.pose.position.x, sample.pose.position.z};
        extent = {glm::min(extent.min, place), glm::max(extent.max, place)};
    }
    return extent;
}

}  // namespace kerbside
