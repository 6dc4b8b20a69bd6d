/*
 * Gives an icon as UTF-8 text or as a white texture, which is painted on first use and then kept.
 */
#include "engine/ui/Icon.h"

#include <map>

#include "engine/ui/Painter.h"
#include "engine/ui/RichText.h"

namespace kerbside {

std::string IconText(Icon icon) {
    return ToUtf8(static_cast<char32_t>(icon));
}

TexturePtr IconTexture(Icon icon) {
    constexpr int size = 128;
    static std::map<Icon, TexturePtr> textures;
    // A new entry starts out null, which marks the icon as not yet painted.
    TexturePtr& texture = textures[icon];
    if (!texture) {
        texture = Painter::Paint(size, size, [icon](Painter& painter) {
            painter.Symbol(icon, painter.Size() / 2.0f, size - 4, Color::white);
        });
    }
    return texture;
}

}  // namespace kerbside
