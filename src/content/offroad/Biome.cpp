/*
 * Describes three offroad lands as plain data: their colours, sky, sounds, plants and buildings.
 * Each is filled in by a function of its own, and all are kept in one table that is made on the
 * first request and shared from then on. Code that builds a trail reads its colours and models
 * from there.
 */
#include "content/offroad/Biome.h"

#include "content/kit/Palette.h"
#include "content/kit/Skies.h"
#include "content/kit/street/Greenery.h"
#include "content/offroad/WildModels.h"

namespace kerbside {

namespace {

using namespace models;

// Repeats in a list act as weights: four of the eight trees are firs, so they make up half of
// those drawn, oaks a quarter, and birches and maples an eighth each. The fields must stay in the
// order of the struct, as designated initialisers require.
Biome Forest() {
    return {.title = "GREEN VALLEY",
            .sky = skies::Day(),
            .ambience = "birdsong",
            .tyreSound = "gravel",
            .ground = {Color::Hex(0x3d8349), Color::Hex(0x6fae4c), Color::Hex(0xbfc45e)},
            .strata = {Color::Hex(0x8d8b8c), Color::Hex(0x9c968f), Color::Hex(0x7f818a)},
            .summit = palette::snow,
            .shore = Color::Hex(0xd6c694),
            .track = Color::Hex(0xc29a66),
            .water = palette::water,
            .plumage = palette::white,
            .mountains = 85,
            .trees = {Fir, Fir, Fir, Fir, Oak, Oak, Birch, Maple},
            .watersideTrees = {Birch, Oak},
            .shrubs = {Shrub, Shrub, Stump},
            .tufts = {Tuft, Tuft, DryTuft, Flowers, Flowers},
            .woodedness = 0.62f,
            .lodge = Cabin,
            .tower = Lookout};
}

Biome Snow() {
    return {.title = "FROST PEAKS",
            .sky = skies::Snowy(),
            .ambience = "wind",
            .tyreSound = "defaultGroundSound",
            .ground = {Color::Hex(0xc9dbf0), Color::Hex(0xe0ebf7), Color::Hex(0xf1f6fb)},
            .strata = {Color::Hex(0x6c7891), Color::Hex(0x7d89a1), Color::Hex(0x626d86)},
            .summit = palette::snow,
            .shore = Color::Hex(0xb5dcee),
            .track = Color::Hex(0xb0b4c2),
            .water = Color::Hex(0x4a9fcf),
            .plumage = palette::slate,
            .mountains = 105,
            .trees = {Fir, Fir, Fir, Fir, Fir, Fir, DeadTree},
            .watersideTrees = {DeadTree, Fir},
            .shrubs = {Shrub, Stump},
            .tufts = {DryTuft},
            .woodedness = 0.46f,
            .lodge = Chalet,
            .tower = Lookout};
}

// The one land that sets `hasMesas`; the others keep the default of false.
Biome Desert() {
    return {.title = "RED CANYON",
            .sky = skies::Desert(),
            .ambience = "wind",
            .tyreSound = "gravel",
            .ground = {Color::Hex(0xdfab6b), Color::Hex(0xe9c080), Color::Hex(0xf1d399)},
            .strata = {Color::Hex(0xc4613c), Color::Hex(0xdc8850), Color::Hex(0xad5238)},
            .summit = Color::Hex(0xe2a268),
            .shore = Color::Hex(0x9dbb5c),
            .track = Color::Hex(0xc58c58),
            .water = Color::Hex(0x2fbcc4),
            .plumage = palette::charcoal,
            .mountains = 62,
            .hasMesas = true,
            .trees = {Cactus, Cactus, Cactus, Cactus, DeadTree, Hoodoo},
            .watersideTrees = {Palm},
            .shrubs = {BarrelCactus, Agave},
            .tufts = {DryTuft},
            .woodedness = 0.2f,
            .lodge = Adobe,
            .tower = WaterTower};
}

}  // namespace

const Biome& Biome::Of(Land land) {
    // The order must be that of `Land`, whose value is the index: forest 0, snow 1, desert 2. For
    // a value without an entry `at` throws. The table lasts as long as the program, so callers may
    // keep the reference.
    static const std::array biomes{Forest(), Snow(), Desert()};
    return biomes.at(static_cast<int>(land));
}

}  // namespace kerbside
