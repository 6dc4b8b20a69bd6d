/*
 * Fixes the world's colours at compile time, written as red, green and blue in hexadecimal. The
 * single colours are for things with one fixed look, while the arrays gather variants of one kind
 * of thing to choose from.
 */
#pragma once

#include <array>

#include "engine/core/Color.h"

/// The colours of the world. Everything modelled takes its colours from here, so that it all belongs together.
namespace kerbside::palette {

// Ground
inline constexpr Color asphalt = Color::Hex(0x565c6b);
// Just short of full white: 244, 243 and 236 out of 255.
inline constexpr Color marking = Color::Hex(0xf4f3ec);
inline constexpr Color pavement = Color::Hex(0xcfcac2);
inline constexpr Color kerb = Color::Hex(0xe8e4dc);
inline constexpr Color grass = Color::Hex(0x86c05a);
inline constexpr Color dirt = Color::Hex(0xb08a5c);
inline constexpr Color sand = Color::Hex(0xe9c98b);
inline constexpr Color snow = Color::Hex(0xf1f6fb);
inline constexpr Color rock = Color::Hex(0x8f9099);
inline constexpr Color water = Color::Hex(0x4db4dd);

// Materials
inline constexpr Color white = Color::Hex(0xf7f7f4);
inline constexpr Color cream = Color::Hex(0xf6e9cc);
inline constexpr Color steel = Color::Hex(0xaab3bf);
inline constexpr Color slate = Color::Hex(0x4a5365);
// The darkest colour here, yet not black: 42, 46 and 56 out of 255.
inline constexpr Color charcoal = Color::Hex(0x2a2e38);
inline constexpr Color glass = Color::Hex(0x5d8db3);
inline constexpr Color wood = Color::Hex(0xb98252);
inline constexpr Color bark = Color::Hex(0x7b5639);
inline constexpr Color lamplight = Color::Hex(0xffe2a0);

// Accents
inline constexpr Color red = Color::Hex(0xe5483f);
inline constexpr Color orange = Color::Hex(0xf7852b);
inline constexpr Color yellow = Color::Hex(0xffc832);
inline constexpr Color green = Color::Hex(0x3dbb6b);
inline constexpr Color teal = Color::Hex(0x1fb5b0);
inline constexpr Color blue = Color::Hex(0x2f80e4);
inline constexpr Color purple = Color::Hex(0x8a5fd6);
inline constexpr Color pink = Color::Hex(0xf27ba6);
// Built from the constants above, which must therefore come first; a change to one of them changes
// this list too. The length is deduced from the entries, so a loop should ask for `size()` instead
// of counting on eight.
inline constexpr std::array accents{red, orange, yellow, green, teal, blue, purple, pink};

// A choice by index depends on the order: a colour inserted in the middle shifts those after it.
inline constexpr std::array leaves{Color::Hex(0x4fa64f), Color::Hex(0x6cbb4e), Color::Hex(0x3b8f57),
                                   Color::Hex(0x93c84b)};
inline constexpr std::array walls{Color::Hex(0xf2d8b3), Color::Hex(0xe9a387), Color::Hex(0xc9705b),
                                  Color::Hex(0xf5ecdc), Color::Hex(0xa9cfd8), Color::Hex(0xf3cf76),
                                  Color::Hex(0xb7cfa7), Color::Hex(0xc3b7d9)};
inline constexpr std::array roofs{Color::Hex(0xc4573f), Color::Hex(0x5a6478), Color::Hex(0x8c5a48),
                                  Color::Hex(0x4d7f86)};
// Runs from light to dark.
inline constexpr std::array skin{Color::Hex(0xf5d0b0), Color::Hex(0xe0ab80), Color::Hex(0xb57b52),
                                 Color::Hex(0x7d5136)};

}  // namespace kerbside::palette
