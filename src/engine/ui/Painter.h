#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/Icon.h"
#include "engine/ui/TextStyle.h"

namespace kerbside {

struct GlyphBitmap;

/// A colour, or a blend of two across the picture.
class Brush {
public:
    Brush(Color color) : first(color), second(color) {}
    static Brush Linear(Vec2 from, Color fromColor, Vec2 to, Color toColor);
    static Brush Radial(Vec2 center, Color centerColor, float radius, Color edgeColor);

    Color At(Vec2 point) const;

private:
    Color first;
    Color second;
    Vec2 origin{0};
    Vec2 reach{0};
    bool isRadial = false;
};

/// Paints smooth-edged shapes over a picture. Positions are in its pixels from the TOP-left corner, Y down, and angles
/// are degrees clockwise from straight up.
class Painter {
public:
    explicit Painter(Picture& picture) : picture(picture) {}
    /// A texture that is painted when it is first drawn, so `paint` must capture by value.
    static TexturePtr Paint(int width, int height, std::function<void(Painter&)> paint);

    Vec2 Size() const { return Vec2(picture.width, picture.height); }

    /// How wide the edges of the following shapes are, in pixels. Raise it for glows and shadows.
    float softness = 1;
    /// While on, shapes rub out what is there instead of painting over it.
    bool erases = false;

    void Fill(const Brush& brush);
    void Box(const Rect& area, const Brush& brush, float radius = 0);
    /// A line of that width just inside the box's edge.
    void Frame(const Rect& area, float width, const Brush& brush, float radius = 0);
    void Circle(Vec2 center, float radius, const Brush& brush);
    void Ellipse(Vec2 center, Vec2 radii, const Brush& brush);
    /// `radius` is that of the middle of the line.
    void Ring(Vec2 center, float radius, float width, const Brush& brush);
    /// Part of a ring, with round ends.
    void Arc(Vec2 center, float radius, float width, float fromAngle, float toAngle, const Brush& brush);
    /// A slice of a disc.
    void Sector(Vec2 center, float radius, float fromAngle, float toAngle, const Brush& brush);
    /// `rounding` grows the outline by that much and rounds its corners.
    void Polygon(const std::vector<Vec2>& points, const Brush& brush, float rounding = 0);
    /// With round ends and joints.
    void Line(Vec2 from, Vec2 to, float width, const Brush& brush);
    void Polyline(const std::vector<Vec2>& points, float width, const Brush& brush);
    void Write(std::string_view text, const Rect& area, const TextStyle& style);
    void Symbol(Icon icon, Vec2 center, float size, Color color);

private:
    /// Paints where `distance`, measured from the shape's edge, is negative.
    template <class Distance>
    void Shade(const Rect& bounds, const Brush& brush, Distance distance);
    void Stamp(const GlyphBitmap& bitmap, Vec2 topLeft, Color color);
    void Blend(int x, int y, Color color, float coverage);

    Picture& picture;
};

}  // namespace kerbside
