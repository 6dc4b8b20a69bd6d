#pragma once

#include <string>
#include <vector>

#include "engine/render/Texture.h"

/// Real picture and video files, as their bytes.
namespace kerbside::media {

inline constexpr Color red = Color::Hex(0xe03030);
inline constexpr Color green = Color::Hex(0x30c040);
inline constexpr Color blue = Color::Hex(0x3050e0);

std::string Png(Color color);
/// One second of each colour, with a white square that travels along the top. The sound is a tone of `toneHz` at half
/// volume, or there is none for 0.
std::string Mp4(const std::vector<Color>& seconds, int toneHz = 440);

/// Whether the middle of the picture has that colour, as nearly as a video keeps it.
bool Shows(const Picture& picture, Color color);
bool Shows(const TexturePtr& texture, Color color);

}  // namespace kerbside::media
