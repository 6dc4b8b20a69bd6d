/*
 * Draws an icon, a sliced picture, or a box with or without a texture, and limits it to the filled
 * part. A texture takes precedence over an icon. Most kinds are added to the mesh whole and then
 * cut, while a plain bar is built at its shorter length.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/BoxMesh.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UiMesh.h"

namespace kerbside {
namespace {

Rect Fitted(const Rect& area, Vec2 shape) {
    const Vec2 ratio = area.Size() / shape;
    // A square shape of 50 in an area of 200 by 100 has ratios 4 and 2; the smaller gives a
    // centred square of 100.
    const Vec2 half = shape * std::min(ratio.x, ratio.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

void AddSliced(UiMesh& mesh, const Rect& area, Vec2 textureSize, float slice, Color color) {
    // In an area 30 high a slice of 20 shrinks to 15, so that opposite borders meet instead of
    // crossing. The texture parts keep the full slice, which squeezes the corners rather than
    // cropping them.
    const float border = std::min({slice, area.Size().x / 2, area.Size().y / 2});
    const std::array<Vec2, 4> lines{area.min, area.min + border, area.max - border, area.max};
    const std::array<Vec2, 4> parts{Vec2(0), slice / textureSize, 1.0f - slice / textureSize, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            mesh.AddRect({{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}},
                         {{parts[column].x, 1 - parts[row + 1].y}, {parts[column + 1].x, 1 - parts[row].y}}, color);
        }
    }
}

void AddIcon(UiMesh& mesh, const Rect& area, Icon icon, Color color) {
    const GlyphKey key = GlyphKey::OfIcon(icon, std::min(area.Size().x, area.Size().y) * mesh.PixelsPerUnit());
    // Copied, since the atlas promises the reference only until its next call.
    const AtlasGlyph glyph = GlyphAtlas::Shared().Find(key);
    const Vec2 size = glyph.bounds.Size() / mesh.PixelsPerUnit();
    const Vec2 corner = mesh.Snapped(area.Center() - size / 2.0f);
    mesh.Use(glyph.page);
    mesh.AddRect({corner, corner + size}, glyph.uv, color);
}

}  // namespace

void Image::Draw(UiMesh& mesh, const Rect& area) {
    if (fillAmount <= 0) return;
    const float amount = Clamp01(fillAmount);
    const Vec2 textureSize = texture ? Vec2(texture->Width(), texture->Height()) : Vec2(1);
    const Rect shown = texture && keepAspect ? Fitted(area, textureSize) : area;
    const Vec2 along = fill == Fill::Vertical ? Vec2(0, 1) : Vec2(1, 0);
    // Only the fill axis is shortened: at 0.25, a horizontal bar from 0 to 200 ends at 200 - 200 *
    // 0.75 = 50, and its top stays put.
    const Vec2 filledTo = shown.max - shown.Size() * along * (1 - amount);

    if (!texture && icon) {
        AddIcon(mesh, shown, *icon, color);
    } else if (texture && slice > 0) {
        mesh.Use(texture);
        AddSliced(mesh, shown, textureSize, slice, color);
    } else if (texture || fill == Fill::Radial) {
        mesh.Use(texture);
        AddBoxMesh(mesh, shown, color, box);
    } else {
        // A plain bar is made shorter instead of being cut, which keeps its end round.
        mesh.Use(nullptr);
        if (filledTo.x > shown.min.x && filledTo.y > shown.min.y) AddBoxMesh(mesh, {shown.min, filledTo}, color, box);
        return;
    }

    if (amount == 1) return;
    if (fill == Fill::Radial) {
        mesh.KeepSector(shown.Center(), amount);
    } else {
        // The direction points back to the start of the fill, so the part before the cut is kept.
        mesh.KeepSide(filledTo, -along);
    }
}

bool Image::IsOpaque() const {
    // Anything that may let the background through, such as rounded corners or a partial fill,
    // rules out opacity before the costly walk over the pixels.
    if (color.a < 1 || fillAmount < 1 || box.radius > 0) return false;
    if (!texture) return !icon;
    // Keeping the aspect can leave bare bands beside the picture, so even a solid texture does not
    // count then.
    return !keepAspect && !texture->IsTarget() &&
           std::ranges::all_of(texture->Pixels().pixels, [](Color32 pixel) { return pixel.a == 255; });
}

}  // namespace kerbside
