#pragma once

/// The object layers that cameras and ray casts tell apart.
namespace kerbside::layers {

inline constexpr int scenery = 0;
inline constexpr int bus = 1;
/// Whatever a traffic car stops for.
inline constexpr int traffic = 2;
inline constexpr int waypoint = 3;
/// Seen only by the mini-map's camera.
inline constexpr int miniMap = 4;
/// The triggers by which traffic cars and signals notice things, and which hinder nobody.
inline constexpr int trafficSensor = 5;

}  // namespace kerbside::layers
