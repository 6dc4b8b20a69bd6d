/*
 * Builds rectangles from anchors, a pivot, a position and a size. The named layouts come down to a
 * few forms: `Docked` for corners and edges, `Band` for strips and `At` for a centred box. Nothing
 * is fixed to a parent until `Within` is given one, so a place can be reused under parents of
 * different sizes.
 */
#include "engine/ui/Place.h"

namespace kerbside {
namespace {

/// Against the edges that `anchor` lies on, and centred between the others.
Place Docked(Vec2 anchor, Vec2 offset, Vec2 size) {
    // Turns the gap into the position of the centre. At the top right, a gap of (10, 20) and a
    // size of (100, 50) give (-10, -20) + (-50, -25) = (-60, -45), so the right edge ends 10
    // inside the parent. An anchor of 0.5 adds no shift for the size.
    const Vec2 inwards(anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1);
    return Place::At(anchor, offset * inwards + (Vec2(0.5f) - anchor) * size, size);
}

Place Band(float anchorY, float centerY, float height, float margin) {
    // The anchors already span the parent's width, so the size in X is just what the two margins
    // take off.
    return {
        .anchorMin{0, anchorY}, .anchorMax{1, anchorY}, .anchoredPosition{0, centerY}, .sizeDelta{-2 * margin, height}};
}

// Three items with a step of 110 lie at -110, 0 and 110; two lie at -55 and 55.
float FromMiddle(int index, int count, float step) {
    return (index - (count - 1) * 0.5f) * step;
}

}  // namespace

Place Place::Fill(float margin) {
    return Fill(margin, margin, margin, margin);
}

Place Place::Fill(float left, float top, float right, float bottom) {
    Place place;
    // Offsets run right and up, so margins at the right and top are negated to point inwards.
    place.SetOffsets({left, bottom}, {-right, -top});
    return place;
}

Place Place::Anchors(Vec2 min, Vec2 max) {
    return {.anchorMin = min, .anchorMax = max};
}

Place Place::At(Vec2 anchor, Vec2 offset, Vec2 size) {
    return {.anchorMin = anchor, .anchorMax = anchor, .anchoredPosition = offset, .sizeDelta = size};
}

Place Place::Center(Vec2 offset, Vec2 size) {
    return At(Vec2(0.5f), offset, size);
}

Place Place::Center(Vec2 size) {
    return Center(Vec2(0), size);
}

Place Place::TopLeft(Vec2 offset, Vec2 size) {
    return Docked({0, 1}, offset, size);
}

Place Place::Top(Vec2 offset, Vec2 size) {
    return Docked({0.5f, 1}, offset, size);
}

Place Place::TopRight(Vec2 offset, Vec2 size) {
    return Docked({1, 1}, offset, size);
}

Place Place::Left(Vec2 offset, Vec2 size) {
    return Docked({0, 0.5f}, offset, size);
}

Place Place::Right(Vec2 offset, Vec2 size) {
    return Docked({1, 0.5f}, offset, size);
}

Place Place::BottomLeft(Vec2 offset, Vec2 size) {
    return Docked({0, 0}, offset, size);
}

Place Place::Bottom(Vec2 offset, Vec2 size) {
    return Docked({0.5f, 0}, offset, size);
}

Place Place::BottomRight(Vec2 offset, Vec2 size) {
    return Docked({1, 0}, offset, size);
}

Place Place::TopBand(float gap, float height, float margin) {
    return Band(1, -gap - height / 2, height, margin);
}

Place Place::BottomBand(float gap, float height, float margin) {
    return Band(0, gap + height / 2, height, margin);
}

Place Place::Row(int index, int count, Vec2 size, float gap) {
    return Center({FromMiddle(index, count, size.x + gap), 0}, size);
}

Place Place::Column(int index, int count, Vec2 size, float gap) {
    // Negated because Y is up: index 0 is the topmost.
    return Center({0, -FromMiddle(index, count, size.y + gap)}, size);
}

Place Place::Cell(int index, int columns, Vec2 size, Vec2 gap) {
    // With 3 columns, size 100 and gap 10, index 5 is column 2 of row 1 and starts at (230, 120).
    // `columns` must not be 0.
    return TopLeft(gap + Vec2(index % columns, index / columns) * (size + gap), size);
}

Place Place::Moved(Vec2 offset) const {
    Place moved = *this;
    moved.anchoredPosition += offset;
    return moved;
}

void Place::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // Needs the new `sizeDelta` and the final `pivot`; a pivot changed afterwards would move the
    // rectangle.
    anchoredPosition = min + sizeDelta * pivot;
}

Rect Place::Within(const Rect& parent) const {
    return {parent.min + parent.Size() * anchorMin + OffsetMin(), parent.min + parent.Size() * anchorMax + OffsetMax()};
}

}  // namespace kerbside
