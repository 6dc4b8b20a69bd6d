#pragma once

#include "engine/core/Color.h"

namespace kerbside {

enum class FontWeight { Regular, Medium, Bold, Black };
enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// How a text looks, in canvas units. Vary one in passing: `style.Sized(40).Aligned(TextAlign::Left)`.
struct TextStyle {
    float size = 24;
    FontWeight weight = FontWeight::Medium;
    Color color;
    TextAlign align = TextAlign::Center;
    /// Breaks lines at the rectangle's width.
    bool wraps = true;
    /// Uses a smaller size, down to 40 %, where the text would not fit its rectangle.
    bool shrinksToFit = true;
    float outline = 0;
    /// How far below the text its shadow lies.
    float shadow = 0;
    /// Of both the outline and the shadow.
    Color edgeColor = Color::black.WithAlpha(0.35f);

    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Weighted(FontWeight value) const { return With(&TextStyle::weight, value); }
    constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Aligned(TextAlign value) const { return With(&TextStyle::align, value); }
    constexpr TextStyle OnOneLine() const { return With(&TextStyle::wraps, false); }
    constexpr TextStyle Outlined(float width, Color edge) const {
        return With(&TextStyle::outline, width).With(&TextStyle::edgeColor, edge);
    }
    bool operator==(const TextStyle&) const = default;

private:
    template <class T>
    constexpr TextStyle With(T TextStyle::*field, T value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
};

}  // namespace kerbside
