/*
 * Gives the title, blurb and colour with which the menu shows a mode.
 */
#pragma once

#include "engine/core/Color.h"
#include "game/menu/Modes.h"

namespace kerbside {

/// How the menu presents a mode that has a card.
struct ModeLook {
    const char* title;
    const char* blurb;
    Color color;
};

inline ModeLook LookOf(Modes mode) {
    // The rows must follow the numeric values of `Modes`, which serve as the index. A value beyond
    // the sixth row makes `at` throw `std::out_of_range`.
    constexpr std::array<ModeLook, 6> looks{{
        {"EASY", "Learn the ropes", Color::Hex(0x38b6f2)},
        {"HARD", "Tight bays, five lives", Color::Hex(0xf2663c)},
        {"CREATIVE", "Build your own route", Color::Hex(0x21c2b0)},
        {"RANDOM", "A new map every time", Color::Hex(0xf2609e)},
        {"TRAFFIC", "Rush hour in the city", Color::Hex(0x8f6cf0)},
        {"OFFROAD", "Forest, snow and desert", Color::Hex(0xf5a623)},
    }};
    return looks.at(static_cast<std::size_t>(mode));
}

}  // namespace kerbside
