#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace kerbside {

/// The width of a sign's texture over its height.
inline constexpr float signAspect = 16;

/// Lettering that repeats sideways.
TexturePtr SignTexture(std::string text);
TexturePtr PlateTexture(int bus);

/// Where a point of the bodywork lies on a livery, which is laid over the bus from the side.
Vec2 LiveryPlace(Vec3 point);
/// A place that every livery leaves white, for the parts that it must not colour.
inline const Vec2 offLivery{0, 0};
TexturePtr CircuitLivery();
TexturePtr HalloweenLivery();

}  // namespace kerbside
