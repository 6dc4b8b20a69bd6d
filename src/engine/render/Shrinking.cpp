/*
 * Each pass blends blocks of two by two pixels into one, and passes repeat until the longer side
 * fits the limit.
 */
#include "engine/render/Shrinking.h"

#include <algorithm>

namespace kerbside {
namespace {

/// Colours count by their alpha, so that what is hidden in clear pixels does not bleed into an edge.
Color32 Average(std::initializer_list<Color32> pixels) {
    int red = 0, green = 0, blue = 0, alpha = 0;
    for (const Color32 pixel : pixels) {
        red += pixel.r * pixel.a;
        green += pixel.g * pixel.a;
        blue += pixel.b * pixel.a;
        alpha += pixel.a;
    }
    // One opaque red pixel among three clear ones gives red 65025 / 255 = 255 and alpha 255 / 4 =
    // 63. Four clear pixels have no alpha to divide by, hence the 1.
    const auto share = [](int sum, int parts) { return static_cast<std::uint8_t>(sum / std::max(parts, 1)); };
    return {share(red, alpha), share(green, alpha), share(blue, alpha), share(alpha, static_cast<int>(pixels.size()))};
}

Picture Halved(const Picture& whole) {
    Picture half((whole.width + 1) / 2, (whole.height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        // An odd side rounds up and its last row or column pairs with itself: 5 wide becomes 3,
        // and column 2 reads column 4 twice.
        const int top = 2 * y, bottom = std::min(top + 1, whole.height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, whole.width - 1);
            half.At(x, y) =
                Average({whole.At(left, top), whole.At(right, top), whole.At(left, bottom), whole.At(right, bottom)});
        }
    }
    return half;
}

}  // namespace

// A limit below 1 counts as 1, since a side of 1 halves to 1 and the loop would never end.
Picture ShrunkToFit(Picture picture, int longestSide) {
    while (std::max(picture.width, picture.height) > std::max(longestSide, 1)) picture = Halved(picture);
    return picture;
}

}  // namespace kerbside
