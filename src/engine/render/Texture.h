#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/Picture.h"

namespace kerbside {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture that materials and interface images share. Texture coordinates run from (0, 0) at the top-left corner.
class Texture {
public:
    /// Tiles instead of stretching its edge.
    bool repeats = false;
    /// Keeps smaller copies for when it is drawn far below its size.
    bool mipmaps = true;

    static TexturePtr From(Picture picture);
    /// Painted only when first needed, so that a run that draws nothing never pays for it.
    static TexturePtr Painted(int width, int height, std::function<void(Picture&)> paint);
    /// Has no pixels of its own: a camera draws into it.
    static TexturePtr Target(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsTarget() const { return isTarget; }

    const Picture& Pixels();
    /// For changing the pixels, or replacing them with others of any size; the change shows at the next drawing.
    void Edit(const std::function<void(Picture&)>& change);
    std::uint32_t Version() const { return version; }

private:
    int width = 0;
    int height = 0;
    bool isTarget = false;
    std::uint32_t version = 0;
    Picture picture;
    std::function<void(Picture&)> paint;
};

}  // namespace kerbside
