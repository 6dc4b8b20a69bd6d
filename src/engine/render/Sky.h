#pragma once

#include <memory>

#include "engine/core/Color.h"

namespace kerbside {

/// The backdrop and the light that comes from it, so that swapping the sky relights the scene.
/// Scenes share it like a material.
struct Sky {
    Color zenith = Color::Hex(0x3f8fe8);
    /// The fog's colour takes its place while there is fog.
    Color horizon = Color::Hex(0xbddbfd);
    Color cloudColor = Color::white;
    /// From 0, clear, to 1, overcast.
    float cloudCover = 0.4f;
    /// How bright the stars are, from 0 to 1.
    float stars = 0;
    /// Turns the clouds and stars about the vertical, in degrees.
    float rotation = 0;

    /// Towards the sun or the moon.
    Vec3 sunDirection{-0.5f, 0.72f, -0.48f};
    Color sunColor{0.46f, 0.41f, 0.3f};
    /// How plainly the sun or the moon shows in the sky, from 0 to 1.
    float sunDisc = 1;
    bool castsShadows = true;
    /// The light on surfaces that face up, and on those that face down.
    Color ambientAbove{0.66f, 0.7f, 0.8f};
    Color ambientBelow{0.7f, 0.68f, 0.69f};
    /// From 0 to 1: how strongly lamps and `Vertex::nightGlow` shine.
    float night = 0;
};

using SkyPtr = std::shared_ptr<Sky>;

}  // namespace kerbside
