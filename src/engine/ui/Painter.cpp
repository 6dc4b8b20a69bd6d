/*
 * Draws shapes and text into a picture, pixel by pixel. A shape is given as a function that tells
 * how far a point is from its edge, negative inside; `Shade` turns that distance into coverage and
 * `Blend` mixes the brush's colour into the pixel. Glyphs and icons come as ready coverage bitmaps
 * and go through `Stamp` to the same `Blend`. Calls take effect at once and in order, with
 * `softness` and `erases` as they stand at that time; bitmaps heed `erases` but not `softness`.
 */
#include "engine/ui/Painter.h"

#include <algorithm>

#include "engine/ui/Fonts.h"
#include "engine/ui/TextLayout.h"

namespace kerbside {
namespace {

Rect Around(Vec2 center, Vec2 reach) {
    return {center - reach, center + reach};
}

// `points` must not be empty, which the callers check first.
Rect BoundsOf(const std::vector<Vec2>& points, float margin) {
    Rect bounds{points.front(), points.front()};
    for (const Vec2 point : points) bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    return {bounds.min - margin, bounds.max + margin};
}

// With Y down, 0 degrees gives (0, -1), which is up, and 90 gives (1, 0), which is right.
Vec2 Heading(float angle) {
    return {std::sin(Radians(angle)), -std::cos(Radians(angle))};
}

// Wraps the angle past the smaller bound into 0 to 360, so a sweep may cross the top. From 350 to
// 380, a direction of 10 degrees is -340 past the start, which wraps to 20 and lies within the
// sweep of 30.
bool IsBetween(Vec2 direction, float fromAngle, float toAngle) {
    const float past = Degrees(std::atan2(direction.x, -direction.y)) - std::min(fromAngle, toAngle);
    return past - 360 * std::floor(past / 360) <= std::abs(toAngle - fromAngle);
}

float ToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float lengthSquared = glm::dot(along, along);
    // A segment of no length would divide by zero; it counts as the point `from`, which lets a
    // single point be drawn as a dot.
    return glm::distance(point, Lerp(from, to, lengthSquared > 0 ? glm::dot(point - from, along) / lengthSquared : 0));
}

// Signed distance to a rounded box. The radius is held to half the shorter side: 30 on a box of
// 100 by 40 becomes 20. Its centre then has `beyond` (-30, 0) and gets -20, the distance to the
// nearest long side.
float ToBox(Vec2 point, const Rect& area, float radius) {
    const Vec2 half = area.Size() / 2.0f;
    radius = std::min({radius, half.x, half.y});
    const Vec2 beyond = glm::abs(point - area.Center()) - half + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

float ToPolygon(Vec2 point, const std::vector<Vec2>& points) {
    float nearest = INFINITY;
    bool isInside = false;
    // Starting from the last point closes the outline.
    Vec2 from = points.back();
    for (const Vec2 to : points) {
        nearest = std::min(nearest, ToSegment(point, from, to));
        // An edge counts when its ends lie on different sides of the point's height, which also
        // keeps the division below from being by zero. Each crossing to the right of the point
        // flips `isInside`, so areas that the outline covers twice count as outside.
        if ((from.y > point.y) != (to.y > point.y)) {
            isInside ^= point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
        }
        from = to;
    }
    return isInside ? -nearest : nearest;
}

}  // namespace

Brush Brush::Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor) {
    Brush brush(fromColor);
    brush.second = toColor;
    brush.origin = from;
    brush.reach = to - from;
    return brush;
}

Brush Brush::Radial(Vec2 center, Color centerColor, float radius, Color edgeColor) {
    // The radius is kept in `reach.x`, where `At` reads it.
    Brush brush = Linear(center, centerColor, center + Vec2(radius, 0), edgeColor);
    brush.isRadial = true;
    return brush;
}

Color Brush::At(Vec2 point) const {
    // Plain colours have no reach, and neither has a gradient of no length; both would divide by
    // zero below.
    if (reach == Vec2(0)) return first;
    const Vec2 offset = point - origin;
    // The linear share is the offset projected on `reach`: from (0, 0) to (10, 0), the point (5,
    // 3) gives 50 / 100, the middle of the blend.
    return Lerp(first, second,
                isRadial ? glm::length(offset) / reach.x : glm::dot(offset, reach) / glm::dot(reach, reach));
}

TexturePtr Painter::Paint(int width, int height, std::function<void(Painter&)> paint) {
    return Texture::Painted(width, height, [paint = std::move(paint)](Picture& picture) {
        Painter painter(picture);
        paint(painter);
    });
}

template <class Distance>
void Painter::Shade(const Rect& bounds, const Brush& brush, Distance distance) {
    // Keeps the division by `edge` valid when `softness` is 0.
    const float edge = std::max(softness, 0.01f);
    const glm::ivec2 from = glm::clamp(glm::floor(bounds.min - edge - 1.0f), Vec2(0), Size());
    const glm::ivec2 to = glm::clamp(glm::ceil(bounds.max + edge + 1.0f), Vec2(0), Size());
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const Vec2 point(x + 0.5f, y + 0.5f);
            const float outside = distance(point);
            // Pixels up to 2 beyond the soft edge still go to `Blend` with no coverage, so that
            // clear ones take the brush's colour.
            if (outside > edge / 2 + 2) continue;
            // The fade is centred on the outline: with an edge of 1, a pixel centre on it gets
            // 0.5, one 0.25 outside gets 0.25, and one 0.5 inside gets 1.
            const float coverage = Clamp01(0.5f - outside / edge);
            Blend(x, y, brush.At(point), edge > 1 ? glm::smoothstep(0.0f, 1.0f, coverage) : coverage);
        }
    }
}

void Painter::Blend(int x, int y, Color color, float coverage) {
    Color32& pixel = picture.At(x, y);
    const float alpha = color.a * coverage;
    if (erases) {
        // Rubbing out lowers the alpha and leaves the colour; the 0.5 rounds to the nearest step.
        pixel.a = static_cast<std::uint8_t>(pixel.a * (1 - alpha) + 0.5f);
    } else if (pixel.a == 0 || alpha >= 1) {
        // Clear pixels beside a shape take its colour too, or filtering would give it a dark fringe.
        pixel = color.WithAlpha(alpha);
    } else if (alpha > 0) {
        const Color under = pixel.ToColor();
        // Colours are mixed by their share of the resulting alpha. Half-clear paint on a
        // half-clear pixel gives a total of 0.75, of which the new colour makes up 0.5 / 0.75, two
        // thirds.
        const float total = alpha + under.a * (1 - alpha);
        pixel = Lerp(under, color, alpha / total).WithAlpha(total);
    }
}

void Painter::Fill(const Brush& brush) {
    Shade({Vec2(0), Size()}, brush, [](Vec2) { return -INFINITY; });
}

void Painter::Box(const Rect& area, const Brush& brush, float radius) {
    Shade(area, brush, [&](Vec2 point) { return ToBox(point, area, radius); });
}

void Painter::Frame(const Rect& area, float width, const Brush& brush, float radius) {
    // Folds the box's distance about a line half a width inside. For a width of 4, distances of 0
    // and -4 both give 0, the two edges of the frame, and -2 gives -2, its middle.
    Shade(area, brush, [&](Vec2 point) { return std::abs(ToBox(point, area, radius) + width / 2) - width / 2; });
}

void Painter::Circle(Vec2 center, float radius, const Brush& brush) {
    Shade(Around(center, Vec2(radius)), brush, [&](Vec2 point) { return glm::distance(point, center) - radius; });
}

void Painter::Ellipse(Vec2 center, Vec2 radii, const Brush& brush) {
    if (radii.x <= 0 || radii.y <= 0) return;
    Shade(Around(center, radii), brush, [&](Vec2 point) {
        const Vec2 unit = (point - center) / radii;
        const float slope = glm::length(unit / radii);
        // An estimate of the distance: how far the point is off the outline, divided by how fast
        // that changes there. With equal radii it is exactly the distance to a circle. At the
        // centre the slope is 0, so the smaller radius stands in.
        return slope > 0 ? glm::length(unit) * (glm::length(unit) - 1) / slope : -std::min(radii.x, radii.y);
    });
}

void Painter::Ring(Vec2 center, float radius, float width, const Brush& brush) {
    Shade(Around(center, Vec2(radius + width / 2)), brush,
          [&](Vec2 point) { return std::abs(glm::distance(point, center) - radius) - width / 2; });
}

void Painter::Arc(Vec2 center, float radius, float width, float fromAngle, float toAngle, const Brush& brush) {
    const Vec2 start = center + Heading(fromAngle) * radius;
    const Vec2 end = center + Heading(toAngle) * radius;
    Shade(Around(center, Vec2(radius + width / 2)), brush, [&](Vec2 point) {
        // Outside the sweep the nearer end point counts, and this is what rounds the ends.
        const float toLine = IsBetween(point - center, fromAngle, toAngle)
                                 ? std::abs(glm::distance(point, center) - radius)
                                 : std::min(glm::distance(point, start), glm::distance(point, end));
        return toLine - width / 2;
    });
}

void Painter::Sector(Vec2 center, float radius, float fromAngle, float toAngle, const Brush& brush) {
    // In a full turn the two sides would fall together and show as a seam.
    if (std::abs(toAngle - fromAngle) >= 360) return Circle(center, radius, brush);
    const Vec2 start = center + Heading(fromAngle) * radius;
    const Vec2 end = center + Heading(toAngle) * radius;
    Shade(Around(center, Vec2(radius)), brush, [&](Vec2 point) {
        const float toSides = std::min(ToSegment(point, center, start), ToSegment(point, center, end));
        const bool isWithin = IsBetween(point - center, fromAngle, toAngle);
        // Inside the sweep, the greater of the two distances keeps the point within both the sides
        // and the rim.
        return isWithin ? std::max(-toSides, glm::distance(point, center) - radius) : toSides;
    });
}

void Painter::Polygon(const std::vector<Vec2>& points, const Brush& brush, float rounding) {
    if (points.empty()) return;
    Shade(BoundsOf(points, rounding), brush, [&](Vec2 point) { return ToPolygon(point, points) - rounding; });
}

void Painter::Line(Vec2 from, Vec2 to, float width, const Brush& brush) {
    Polyline({from, to}, width, brush);
}

void Painter::Polyline(const std::vector<Vec2>& points, float width, const Brush& brush) {
    if (points.empty()) return;
    // The whole line is shaded once by its nearest segment, so a translucent colour does not build
    // up at the joints.
    Shade(BoundsOf(points, width / 2), brush, [&](Vec2 point) {
        float nearest = INFINITY;
        Vec2 from = points.front();
        for (const Vec2 to : points) {
            nearest = std::min(nearest, ToSegment(point, from, to));
            from = to;
        }
        return nearest - width / 2;
    });
}

void Painter::Write(std::string_view text, const Rect& area, const TextStyle& style) {
    const TextLayout layout(ReadRichText(text, style), style, area.Size());
    // A coat is laid over all glyphs before the next one starts, so a glyph's earlier coat cannot
    // cover a neighbour's later one.
    for (const TextCoat& coat : CoatsOf(style)) {
        for (const auto& [character, pen] : layout.Glyphs()) {
            const GlyphBitmap bitmap =
                fonts::Rasterise(GlyphKey::Of(character.code, character.weight, character.size, coat.outline));
            // Y runs down here, so `drop` lowers the glyph while `bitmap.top` lifts it above the
            // pen.
            Stamp(bitmap, area.min + pen + Vec2(bitmap.left, coat.drop - bitmap.top),
                  coat.ColorOf(character, style.color, style));
        }
    }
}

void Painter::Symbol(Icon icon, Vec2 center, float size, Color color) {
    const GlyphBitmap bitmap = fonts::Rasterise(GlyphKey::OfIcon(icon, size));
    Stamp(bitmap, center - Vec2(bitmap.width, bitmap.height) / 2.0f, color);
}

void Painter::Stamp(const GlyphBitmap& bitmap, Vec2 topLeft, Color color) {
    const glm::ivec2 corner = glm::round(topLeft);
    const Rect inked{Vec2(0), Vec2(bitmap.width, bitmap.height)};
    // Runs one pixel past the bitmap on every side, with no coverage there, to give clear
    // neighbours the colour as `Shade` does. The bounds also clip to the picture: a corner at -5
    // starts at row 5 of the bitmap.
    for (int y = std::max(-1, -corner.y); y <= bitmap.height && corner.y + y < picture.height; ++y) {
        for (int x = std::max(-1, -corner.x); x <= bitmap.width && corner.x + x < picture.width; ++x) {
            const float coverage = inked.Contains(Vec2(x, y)) ? bitmap.coverage[y * bitmap.width + x] / 255.0f : 0;
            Blend(corner.x + x, corner.y + y, color, coverage);
        }
    }
}

}  // namespace kerbside
