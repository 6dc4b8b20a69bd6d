#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextStyle.h"

namespace kerbside {

/// UTF-8 text in its object's rectangle. It understands <size=30>, <size=80%>, <color=#rrggbb>, <color=green> and <b>,
/// each up to its closing tag. Setting `text` costs nothing until it is drawn.
class Text : public Graphic {
public:
    std::string text;
    /// Its colour is only the first value of `color`, which is the one to change.
    TextStyle style;
    /// When off, tags are shown as they are written.
    bool readsTags = true;
    /// A small square picture, such as a coin, that stands just before a text of one line.
    TexturePtr emblem;

    explicit Text(std::string text = {}, const TextStyle& style = {});
    ~Text() override;

    /// What a reader sees: no tags and no icons.
    std::string PlainText() const;
    /// The room that the text takes at its full size, in canvas units, when wrapped at the rectangle's width.
    Vec2 PreferredSize() const;

    void Draw(UiMesh& mesh, const Rect& area) override;

private:
    struct Cache;
    std::unique_ptr<Cache> cache;
};

}  // namespace kerbside
