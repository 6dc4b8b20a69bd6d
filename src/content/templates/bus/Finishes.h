#pragma once

#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"

/// What buses are made of.
namespace kerbside::finish {

/// A colour that the bus's paint leaves alone.
constexpr Surface Plain(Color color) {
    return {color, Tint::Plain};
}

// The three colours of the paint.
inline constexpr Surface body = Surface(Color::white, Tint::Main).Glossy(0.5f);
inline constexpr Surface roof = Surface(Color::white, Tint::Outer).Glossy(0.4f);
inline constexpr Surface stripe = Surface(Color::white, Tint::Inner).Glossy(0.5f);
/// The gaps between panels.
inline constexpr Surface seam = Surface(Color::white.Shaded(0.55f), Tint::Main);

inline constexpr Surface black = Plain(palette::charcoal.Shaded(0.6f)).Glossy(0.5f);
inline constexpr Surface rubber = Plain(palette::charcoal);
inline constexpr Surface plastic = Plain(palette::slate);
inline constexpr Surface steel = Plain(palette::steel);
inline constexpr Surface chrome = Plain(palette::steel.Shaded(1.25f)).Glossy();
inline constexpr Surface glass = Plain(palette::glass.Shaded(0.42f).WithAlpha(0.5f)).Glossy();
inline constexpr Surface lining = Plain(palette::cream).Glowing(0.7f);

}  // namespace kerbside::finish
