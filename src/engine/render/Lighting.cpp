/*
 * Collects the sky, fog, flare and lamps for one view from the render settings and the live
 * lights. Lamps are gathered only at night, culled against the view and kept nearest first, an
 * order on which LampsReaching depends.
 */
#include "engine/render/Lighting.h"

#include <algorithm>

#include "engine/render/Light.h"
#include "engine/render/Lightning.h"
#include "engine/render/View.h"

namespace kerbside {
namespace {

void Flash(Sky& sky, float brightness) {
    constexpr Color flash = Color::Hex(0xe8eeff);
    for (Color* color : {&sky.zenith, &sky.horizon, &sky.cloudColor, &sky.ambientAbove}) {
        *color = Lerp(*color, flash, brightness * 0.55f);
    }
}

Lighting::Lamp LampOf(const Light& light, float night) {
    const Object& object = light.Owner();
    Bounds reach{Vec3(-light.range), Vec3(light.range)};
    if (light.spotAngle > 0 && light.spotAngle < 180) {
        // A beam of 60 degrees and 30 m gets 30 * sin(30°) = 15 m to either side and 30 m ahead.
        const float width = light.range * std::sin(Radians(light.spotAngle) / 2);
        reach = {{-width, -width, 0}, {width, width, light.range}};
    }
    // Scale is left out, so the range stays in metres however the object is scaled.
    const Mat4 placement = glm::translate(Mat4(1), object.Position()) * glm::mat4_cast(object.Rotation());
    const Vec3 color = Vec3(light.color.r, light.color.g, light.color.b) * light.intensity * night;
    return {object.Position(), object.Forward(), color, light.range, light.spotAngle, Transformed(reach, placement)};
}

std::vector<Lighting::Lamp> NearestLamps(const View& view, float night) {
    std::vector<Lighting::Lamp> lamps;
    for (const Light* light : Light::AllLive()) {
        const Lighting::Lamp lamp = LampOf(*light, night);
        if (light->intensity > 0 && light->range > 0 && view.Sees(lamp.bounds)) lamps.push_back(lamp);
    }
    std::ranges::sort(lamps, {}, [&](const auto& lamp) { return glm::distance(lamp.position, view.pose.position); });
    lamps.resize(std::min(lamps.size(), Lighting::mostLamps));
    return lamps;
}

}  // namespace

Lighting Lighting::OfScene(const View& view) {
    const RenderSettings& settings = RenderSettings::Get();
    Lighting lighting{settings.sky ? *settings.sky : Sky{}, settings.DrawnFog(), settings.flareStrength,
                      settings.reflections};
    // This comes before fog is switched off for views without perspective, so they still get the
    // fog's colour at the horizon.
    if (lighting.fog.on) lighting.sky.horizon = lighting.fog.color;
    if (!view.HasPerspective()) lighting.fog.on = false;
    if (lighting.sky.night > 0) lighting.lamps = NearestLamps(view, lighting.sky.night);
    Flash(lighting.sky, Lightning::Brightness());
    return lighting;
}

int Lighting::LampsReaching(const Bounds& bounds) const {
    const auto reaches = [&](const Lamp& lamp) {
        return glm::all(glm::lessThanEqual(lamp.bounds.min, bounds.max)) &&
               glm::all(glm::lessThanEqual(bounds.min, lamp.bounds.max));
    };
    // The result is a count from the front of the list, up to the last lamp that reaches. If only
    // the second does, it is 2 and includes the first; if none does, it is 0.
    const auto last = std::ranges::find_if(lamps.rbegin(), lamps.rend(), reaches);
    return static_cast<int>(lamps.rend() - last);
}

}  // namespace kerbside
