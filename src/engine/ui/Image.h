#pragma once

#include <optional>

#include "engine/render/Texture.h"
#include "engine/ui/BoxStyle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Icon.h"

namespace kerbside {

/// A box of plain colour, a picture or an icon, tinted by `color`.
class Image : public Graphic {
public:
    /// From the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    TexturePtr texture;
    /// Shown when there is no texture, as large as fits.
    std::optional<Icon> icon;
    /// Rounds and trims a plain box or an unsliced picture.
    BoxStyle box;
    /// The border of the texture, in its own pixels, that keeps its size while the middle stretches.
    float slice = 0;
    /// Fits the picture inside the rectangle instead of stretching it.
    bool keepAspect = false;
    Fill fill = Fill::Horizontal;
    /// The part that is shown, from 0 to 1.
    float fillAmount = 1;

    void Draw(UiMesh& mesh, const Rect& area) override;
    bool IsOpaque() const override;
};

}  // namespace kerbside
