#pragma once

#include <vector>

#include "content/offroad/TrailRecord.h"

namespace kerbside {

/// The shape of the land around a trail: level with the track beside it, then banks, hills and at last mountains.
class Relief {
public:
    struct Spot {
        float height;
        /// Above the tracks around it.
        float elevation;
        float fromTrack;
    };

    explicit Relief(const TrailRecord& record);

    /// Only X and Z count, here and below.
    Spot At(Vec3 point) const;
    float DistanceToTrack(Vec3 point) const { return FlatDistance(point, NearestSample(point).pose.position); }
    /// How far a point lies outside the nearest water, or the nearest clearing.
    float Beyond(Vec3 point, bool water) const;
    /// Smooth, from 0 to 1, with hills about `size` metres apart. Each size gives another pattern.
    float Noise(Vec3 point, float size) const;

    const std::vector<Landform>& Landforms() const { return landforms; }
    /// Around the whole track, in X and Z.
    Rect Extent() const;

private:
    struct Sample {
        Pose pose;
        float distance;
        Vec3 right;
        /// Left and right.
        Vec2 banks;
        /// A bridge carries the track here, so the land may fall away beneath it.
        bool isSpanned;
    };

    Vec2 BanksAt(float distance) const;
    const Sample& NearestSample(Vec3 point) const;
    /// The height of the track (x) and of its bank (y), blended from all parts of it by their nearness.
    Vec2 Surroundings(Vec3 point, float fromTrack) const;
    float Rise(Vec3 point, float fromTrack, float bank) const;
    float WithLandforms(Vec3 point, float height) const;

    const TrailRecord& record;
    const Biome& biome;
    std::vector<Landform> landforms;
    std::vector<Sample> samples;
};

}  // namespace kerbside
