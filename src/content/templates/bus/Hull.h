#pragma once

#include <vector>

#include "content/kit/MeshBuilder.h"

namespace kerbside {

struct Span {
    float from = 0;
    float to = 0;

    float Length() const { return to - from; }
    float Middle() const { return (from + to) / 2; }
    bool Contains(float value) const { return value > from && value < to; }
    bool Overlaps(Span other) const { return from < other.to && other.from < to; }
    Span Grown(float margin) const { return {from - margin, to + margin}; }
    static Span Around(float middle, float length) { return {middle - length / 2, middle + length / 2}; }
};

/// The outline of a rounded, box-like body.
struct HullShape {
    Span length;
    Span height;
    float halfWidth = 1.25f;
    /// The radii of the corners as seen from above, and of the roof's edge.
    float frontCorner = 0.35f, rearCorner = 0.3f, roofEdge = 0.25f;
    /// How far the middle of the front bulges.
    float bow = 0.08f;
    /// Above `waist` the front, the rear and the sides lean in, by this much at the top.
    float waist = 1.5f;
    float frontRake = 0.15f, rearRake = 0.05f, sideRake = 0.06f;
    /// Where along Z the sides are cut out for wheels.
    std::vector<float> arches;
};

/// The skin of a body, on which panels, windows, lamps and signs are laid out as if it were flat.
/// A place on it is a height and a *girth*: the distance around the body, which grows to the right as seen from
/// outside. On the right-hand side the girth is simply Z.
class Hull {
public:
    static constexpr float wheelRadius = 0.5f;
    static constexpr float archRadius = 0.61f;

    /// A rectangle of the skin.
    struct Area {
        Span girth;
        Span height;
    };

    explicit Hull(HullShape shape);

    const HullShape& Shape() const { return shape; }

    /// The girth at `offset` to the right of the middle of the front, or of the rear.
    float Front(float offset) const { return frontMiddle - offset; }
    float Rear(float offset) const { return rearMiddle + offset; }
    Span AcrossFront(float width) const { return Span::Around(frontMiddle, width); }
    Span AcrossRear(float width) const { return Span::Around(rearMiddle, width); }
    /// The same stretch on the other side of the body.
    Span Opposite(Span girth) const { return {2 * frontMiddle - girth.to, 2 * frontMiddle - girth.from}; }
    Span AllRound() const { return {rearMiddle, 2 * frontMiddle - rearMiddle}; }

    /// `lift` is the distance outside the skin.
    Vec3 Point(float girth, float y, float lift = 0) const;
    Vec3 Normal(float girth, float y) const;

    /// Covers an area, leaving the wheel arches open. A texture is stretched over it.
    void Patch(MeshBuilder& mesh, Area area, Surface surface, float lift = 0, Rect uv = {{0, 0}, {1, 1}}) const;
    /// The same, as seen from inside.
    void Lining(MeshBuilder& mesh, Area area, Surface surface) const;
    /// A patch that stands `depth` proud of the skin, with edges: bumpers and mouldings.
    void Slab(MeshBuilder& mesh, Area area, Surface surface, float depth) const;
    /// A level sheet that fills the body at a height, seen from above or from below.
    void Deck(MeshBuilder& mesh, float y, Vec3 facing, Surface surface) const;
    void Roof(MeshBuilder& mesh, Surface surface) const { Deck(mesh, shape.height.to, axis::up, surface); }

private:
    struct Sheet {
        float lift = 0;
        bool facesIn = false;
        Rect uv{{0, 0}, {1, 1}};
    };

    /// The same place on the right-hand half.
    float Folded(float girth) const;
    Vec3 OnSkin(float girth, float y) const;
    float ArchTop(float girth) const;
    std::vector<float> Columns(Area area) const;
    void Cover(MeshBuilder& mesh, Area area, Surface surface, const Sheet& sheet) const;

    HullShape shape;
    /// The straight part of the right-hand side.
    Span side;
    float frontMiddle, rearMiddle;
    /// Where the skin bends. Every patch is divided there, so that one lies snugly on another.
    std::vector<float> girthCreases, heightCreases;
};

}  // namespace kerbside
