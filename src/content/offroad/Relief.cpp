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
/// No landform changes anything further from the track.
constexpr float landformReach = 85;
constexpr float mesaStep = 13;

/// Eases from 0 to 1 as the value goes from one bound to the other.
constexpr float Between(float from, float to, float value) {
    const float share = Clamp01((value - from) / (to - from));
    return share * share * (3 - 2 * share);
}

/// From 0 to 1, and unrelated to its neighbours'.
constexpr float Hash(int column, int row, std::uint32_t seed) {
    const std::uint32_t mixed = column * 374761393u + row * 668265263u + seed;
    return static_cast<float>((mixed ^ mixed >> 13) * 1274126177u >> 16) / 0xffff;
}

/// Leaves heights near 0 as they are, and makes cliffs and flats of the rest.
float Terraced(float height) {
    const float steps = height / mesaStep;
    return mesaStep * (std::floor(steps) + Between(0.3f, 0.7f, glm::fract(steps)));
}

}  // namespace

Relief::Relief(const TrailRecord& record)
    : record(record), biome(Biome::Of(record.land)), landforms(record.Landforms()) {
    for (float distance = -TrailRecord::leadIn; distance <= record.path.Length() + TrailRecord::runOut;
         distance += sampleStep) {
        const Pose pose = record.path.At(distance);
        const TrailRecord::Stretch* stretch = record.StretchAt(distance);
        samples.push_back(
            {pose, distance, pose.rotation * axis::right, BanksAt(distance), stretch && stretch->feature->span > 0});
    }
}

Vec2 Relief::BanksAt(float distance) const {
    if (const auto* stretch = record.StretchAt(distance); stretch && stretch->feature->banks)
        return *stretch->feature->banks;
    // The track runs along a hillside that leans now one way and now the other.
    const float lean = 2 * Noise({distance, 0, 0}, 130) - 1;
    return Vec2(3 + 13 * lean, 3 - 13 * lean);
}

float Relief::Noise(Vec3 point, float size) const {
    const std::uint32_t seed = record.number * 2246822519u + static_cast<std::uint32_t>(size) * 3266489917u;
    const float x = point.x / size, z = point.z / size;
    const int column = static_cast<int>(std::floor(x)), row = static_cast<int>(std::floor(z));
    const float across = Between(0, 1, x - column), along = Between(0, 1, z - row);
    return Lerp(Lerp(Hash(column, row, seed), Hash(column + 1, row, seed), across),
                Lerp(Hash(column, row + 1, seed), Hash(column + 1, row + 1, seed), across), along);
}

const Relief::Sample& Relief::NearestSample(Vec3 point) const {
    // Each pass looks more closely around the best of the one before.
    const int count = static_cast<int>(samples.size());
    int nearest = 0, reach = count;
    float least = std::numeric_limits<float>::max();
    for (const int stride : {9, 3, 1}) {
        const int last = std::min(nearest + reach, count - 1);
        for (int i = std::max(nearest - reach, 0); i <= last; i += stride) {
            const Vec3& place = samples[i].pose.position;
            const float x = point.x - place.x, z = point.z - place.z, square = x * x + z * z;
            if (square >= least) continue;
            least = square;
            nearest = i;
        }
        reach = stride;
    }
    return samples[nearest];
}

Vec2 Relief::Surroundings(Vec3 point, float fromTrack) const {
    // From further away, fewer samples give the same blend.
    const std::size_t stride = fromTrack < 40 ? 4 : fromTrack < 100 ? 10 : 24;
    const float tooFar = 2.5f * fromTrack + 20;
    float height = 0, bank = 0, weights = 0;
    for (std::size_t i = 0; i < samples.size(); i += stride) {
        const Sample& sample = samples[i];
        const float x = point.x - sample.pose.position.x, z = point.z - sample.pose.position.z;
        const float square = x * x + z * z + 1;
        if (square > tooFar * tooFar) continue;
        const float weight = 1 / (square * square * square);
        const float rightness = 0.5f + (x * sample.right.x + z * sample.right.z) / std::sqrt(square);
        height += weight * sample.pose.position.y;
        bank += weight * Lerp(sample.banks.x, sample.banks.y, rightness);
        weights += weight;
    }
    return Vec2(height, bank) / weights;
}

float Relief::Rise(Vec3 point, float fromTrack, float bank) const {
    const float knolls = (Noise(point, 46) - 0.45f) * 13 + (Noise(point, 15) - 0.5f) * 3.5f;
    const float ridges = 1 - std::abs(2 * Noise(point, 150) - 1);
    const float peaks = 0.1f + 0.62f * ridges * Noise(point, 110) + 0.28f * Noise(point, 52);
    const float rock =
        bank * Between(levelWidth - 2, 36, fromTrack) + biome.mountains * peaks * Between(45, 160, fromTrack);
    return biome.hasMesas ? Lerp(rock, Terraced(rock), 0.85f) + 0.5f * knolls * Between(levelWidth, 45, fromTrack)
                          : rock + knolls * Between(levelWidth, 45, fromTrack);
}

float Relief::WithLandforms(Vec3 point, float height) const {
    for (const Landform& landform : landforms) {
        const float beyond = landform.Beyond(point);
        const float level =
            landform.from.y +
            (landform.isWater ? Lerp(-waterDepth, shoreHeight, InverseLerp(-5, 2, beyond)) : -clearingDrop);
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
    const float bed =
        record.path.At(nearest.distance + std::clamp(local.z, -sampleStep, sampleStep)).position.y - trackLift;

    const Vec2 around = Surroundings(point, fromTrack);
    const float natural = Lerp(bed, around.x, Between(levelWidth, 30, fromTrack)) + Rise(point, fromTrack, around.y);
    float height = fromTrack < landformReach ? WithLandforms(point, natural) : natural;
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
