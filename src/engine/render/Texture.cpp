/*
 * Keeps a picture whose size is known at once but whose pixels may come later. `Pixels` makes and
 * paints them on first use, and `Edit` goes through it, so a change applies to the painted
 * picture, then takes over the new size and raises the version.
 */
#include "engine/render/Texture.h"

#include <utility>

#include "engine/core/Log.h"

namespace kerbside {

TexturePtr Texture::From(Picture picture) {
    TexturePtr texture = Painted(picture.width, picture.height, nullptr);
    texture->picture = std::move(picture);
    return texture;
}

TexturePtr Texture::Painted(int width, int height, std::function<void(Picture&)> paint) {
    if (width < 0 || height < 0) Fail("a texture cannot be {} x {}", width, height);
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    texture->paint = std::move(paint);
    return texture;
}

TexturePtr Texture::Target(int width, int height) {
    if (width < 1 || height < 1) Fail("a camera cannot draw into a texture of {} x {}", width, height);
    TexturePtr texture = Painted(width, height, nullptr);
    texture->isTarget = true;
    texture->mipmaps = false;
    return texture;
}

const Picture& Texture::Pixels() {
    if (picture.pixels.empty()) picture = Picture(width, height);
    // The painter is taken out before it runs, so it runs once and whatever it captured is
    // released afterwards.
    if (paint) std::exchange(paint, nullptr)(picture);
    return picture;
}

void Texture::Edit(const std::function<void(Picture&)>& change) {
    Pixels();
    change(picture);
    width = picture.width;
    height = picture.height;
    ++version;
}

}  // namespace kerbside
