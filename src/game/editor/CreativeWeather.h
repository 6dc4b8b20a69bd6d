#pragma once

#include <array>

namespace kerbside {

/// One of the weathers in which a built level can be driven.
struct CreativeWeather {
    enum class Sky { day, stormy, night };
    enum class Fall { none, snow, rain };

    Sky sky = Sky::day;
    Fall fall = Fall::none;
    bool fog = false;
    bool thunder = false;

    /// By the index of its item in the editor. Any other index is a fine day.
    static CreativeWeather Of(int index) {
        using enum Sky;
        using enum Fall;
        static constexpr std::array<CreativeWeather, 10> weathers{{
            {day},
            {night},
            {stormy, snow},
            {stormy, rain},
            {night, snow},
            {night, rain},
            {.sky = stormy, .fall = snow, .fog = true},
            {.sky = stormy, .fall = rain, .fog = true},
            {.sky = day, .fall = rain, .thunder = true},
            {.sky = night, .fall = rain, .thunder = true},
        }};
        return index >= 0 && index < std::ssize(weathers) ? weathers[index] : CreativeWeather{};
    }
};

}  // namespace kerbside
