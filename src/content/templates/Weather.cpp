/*
 * Describes each kind of weather as a `Fall` and turns it into a particle system that fills a box
 * around the object. The storms of snow and sand add a second, flatter system on a child for haze,
 * driven by the same wind, and the thunderstorm adds lightning.
 */
#include "content/templates/Weather.h"

#include "content/kit/Palette.h"
#include "engine/render/Lightning.h"
#include "engine/render/ParticleSystem.h"

namespace kerbside::weather {
namespace {

using Shape = ParticleSystem::Shape;

/// One kind of thing in the air.
struct Fall {
    Shape shape;
    Color color;
    int count;
    float size;
    Vec3 velocity;
    // Left at 0 by rain, which falls straight along its velocity, and by haze.
    float flutter = 0;
};

constexpr Color raindrop = Color::Hex(0xe6f0ff).WithAlpha(0.5f);

ParticleSystem& Fill(Object& object, const Fall& fall) {
    auto& particles = object.Add<ParticleSystem>();
    particles.fillsArea = true;
    particles.area = {32, 22, 32};
    particles.lifetime = 5s;
    particles.shape = fall.shape;
    particles.colors = {fall.color};
    particles.count = fall.count;
    particles.startSize = particles.endSize = fall.size;
    particles.velocity = fall.velocity;
    // A fifth of the speed along each axis, made positive because a fall has a negative Y. Rain at
    // {1.5, -17, 0.5} gets a spread of {0.3, 3.4, 0.1}.
    particles.spread = glm::abs(fall.velocity) * 0.2f;
    particles.flutter = fall.flutter;
    return particles;
}

/// A few large, faint clouds that blow past, high enough not to be cut off by the ground.
void AddHaze(Object& object, Color color, Vec3 wind) {
    // The wind's Y is dropped, so the clouds drift level while the flakes or grains sink.
    const Fall clouds{Shape::Puff, color.WithAlpha(0.25f), 24, 7, {wind.x, 0, wind.z}};
    // `Fill` has set the height of the area to 22; this cuts it to 3, leaving a thin layer centred
    // 4 below the object.
    Fill(object.AddChild("Haze", {0, -4, 0}), clouds).area.y = 3;
}

}  // namespace

void Rain(Object& object) {
    object.name = "Rain";
    Fill(object, {Shape::Streak, raindrop, 3000, 0.025f, {1.5f, -17, 0.5f}});
}

void Snow(Object& object) {
    object.name = "Snow";
    Fill(object, {Shape::Puff, Color::white, 3000, 0.13f, {0.4f, -1.8f, 0.2f}, 0.4f});
}

void SnowStorm(Object& object) {
    const Vec3 wind{9, -4, 3};
    object.name = "SnowStorm";
    Fill(object, {Shape::Puff, Color::white, 4500, 0.14f, wind, 0.6f});
    AddHaze(object, palette::snow, wind);
}

void SandStorm(Object& object) {
    const Vec3 wind{14, -0.5f, 4};
    object.name = "SandStorm";
    Fill(object, {Shape::Streak, palette::sand.WithAlpha(0.8f), 4000, 0.04f, wind, 0.5f});
    AddHaze(object, palette::sand, wind);
}

void ThunderStorm(Object& object) {
    object.name = "ThunderStorm";
    Fill(object, {Shape::Streak, raindrop, 4000, 0.028f, {6, -20, 2}});
    object.Add<Lightning>();
}

}  // namespace kerbside::weather
