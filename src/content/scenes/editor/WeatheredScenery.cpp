/*
 * Draws a piece of scenery for the weather in force and listens for a new choice, replacing the
 * earlier drawing through the same Redraw.
 */
#include "content/scenes/editor/WeatheredScenery.h"

#include "game/editor/CreativeWeather.h"
#include "game/editor/LevelGenerator.h"

namespace kerbside {

std::uint64_t WeatheredScenery::SeedAt(Vec3 position) {
    // Depends on the place alone, so a redraw starts from the same seed: x 2 and z 5 give 15843.
    return RoundToInt(position.x) * 7919LL + RoundToInt(position.z);
}

void WeatheredScenery::OnCreate() {
    LevelGenerator::instance->weatherChosen.Connect(*this, &WeatheredScenery::Redraw);
    Redraw();
}

void WeatheredScenery::Redraw() {
    const CreativeWeather weather = CreativeWeather::Of(LevelGenerator::instance->weather);
    const Scenery::Conditions conditions{.night = weather.sky == CreativeWeather::Sky::night,
                                         .snow = weather.fall == CreativeWeather::Fall::snow};
    // The first drawing goes ahead in any weather.
    if (drawn && !conditions.night && !conditions.snow) return;
    if (drawn) drawn->DestroyNow();

    Scenery scenery(SeedAt(Owner().Position()), conditions);
    draw(scenery);
    Build([&] { drawn = scenery.Finish(Owner()); });
}

}  // namespace kerbside
