/*
 * Computes each particle afresh from the clock, keeping just its birth time and pose between
 * frames. `Particles` works out which round of its life every slot is in, seeds a generator from
 * round and slot, and lets `Fly` turn the age into a place, size and colour. Hits are separate:
 * `OnUpdate` casts rays along typical paths at a steady rate, so they do not belong to particular
 * drawn particles.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/physics/PhysicsWorld.h"

namespace kerbside {
namespace {

// As parts of a lifetime.
constexpr float fadeIn = 0.08f;
constexpr float fadeOut = 0.35f;
/// Radians a second.
constexpr float flutterRate = 1.7f;
constexpr float fastestSpin = 9;

/// Each of its parts is between -1 and 1.
Vec3 Scatter(Random& chance) {
    return {chance.Float(-1, 1), chance.Float(-1, 1), chance.Float(-1, 1)};
}

/// Brings a particle back into a box, and fades it near the walls, where it would be seen to jump.
void WrapInto(ParticleSystem::Particle& particle, Vec3 center, Vec3 size) {
    // Wraps as a fraction of the box, from -0.5 to 0.5. In a box 10 wide, a particle 6 right of
    // the centre gives fract(0.6 + 0.5) - 0.5 = -0.4, so it reappears 4 to the left. The minimum
    // size avoids dividing by zero in a flat box.
    const Vec3 place = glm::fract((particle.position - center) / glm::max(size, Vec3(0.01f)) + 0.5f) - 0.5f;
    particle.position = center + place * size;
    particle.color.a *= InverseLerp(0.5f, 0.4f, std::max({std::abs(place.x), std::abs(place.y), std::abs(place.z)}));
}

}  // namespace

void ParticleSystem::Play() {
    if (!burst && IsPlaying()) return;
    startTime = Time::Now();
}

bool ParticleSystem::IsPlaying() const {
    return startTime != never && (!burst || Time::Now() < startTime + lifetime.count());
}

std::vector<ParticleSystem::Particle> ParticleSystem::Particles(float density) {
    std::vector<Particle> particles;
    const float life = lifetime.count();
    const float now = Time::Now();
    if (startTime == never || life <= 0 || colors.empty()) return particles;

    // Weather has always been going on.
    const float firstBirth = fillsArea ? startTime - life : startTime;
    births.resize(static_cast<std::size_t>(std::ceil(std::max(count, 0) * density)));
    for (std::size_t slot = 0; slot < births.size(); ++slot) {
        // Spreads the births of a steady system evenly over one lifetime, so that particles do not
        // all appear together.
        const float delay = burst ? 0 : life * slot / births.size();
        // Counts the slot's completed lives. With 4 slots, a life of 2 and 5 seconds gone, slot 1
        // has a delay of 0.5, so its round is floor(4.5 / 2) = 2, it was born at 4.5 and its age
        // is 0.5.
        const float round = burst ? 0 : std::floor((now - firstBirth - delay) / life);
        const float born = firstBirth + delay + round * life;
        // A negative round means that the slot's first birth is still to come; the age test ends a
        // burst.
        if (round < 0 || now - born >= life) continue;

        if (births[slot].time != born) births[slot] = {born, Owner().WorldPose()};
        // The same round and slot give the same random numbers in every frame, so a particle keeps
        // its path. `Fly` must therefore draw them in an order that does not depend on age.
        Random chance(static_cast<std::uint64_t>(round) << 32 | slot);
        particles.push_back(Fly(chance, fillsArea ? Pose{} : births[slot].pose, now - born));
    }
    return particles;
}

void ParticleSystem::OnEnable() {
    Join();
    Play();
}

void ParticleSystem::OnDisable() {
    Leave();
    // Lets `Play` restart a steady system on the next enable.
    startTime = never;
}

void ParticleSystem::OnUpdate() {
    if (hitsPerSecond <= 0 || !IsPlaying()) return;
    // The remainder carries over: 3 hits a second at 0.1 second frames add 0.3 each, so the fourth
    // frame traces one and keeps 0.2.
    for (hitsDue += hitsPerSecond * Time::Delta(); hitsDue >= 1; --hitsDue) TraceHit();
}

ParticleSystem::Particle ParticleSystem::Fly(Random& chance, const Pose& origin, float age) const {
    const Vec3 start = origin * (Scatter(chance) * area * 0.5f);
    const Vec3 launch = origin.rotation * (velocity + Scatter(chance) * spread);
    const float phase = chance.Float(0, 2 * pi);
    const float swing = phase + age * flutterRate;
    const float progress = age / lifetime.count();

    Particle particle;
    // Subtracting the sway at birth makes the offset zero at age 0, so the particle starts exactly
    // at `start`.
    particle.position = start + launch * age + acceleration * (age * age / 2) +
                        flutter * Vec3(std::sin(swing) - std::sin(phase), 0, std::cos(swing) - std::cos(phase));
    particle.velocity = launch + acceleration * age;
    particle.size = Lerp(startSize, endSize, progress) * chance.Float(0.75f, 1.25f);
    particle.spin = phase + age * chance.Float(-fastestSpin, fastestSpin);
    particle.color = chance.Pick(colors);
    particle.color.a *= Clamp01(progress / fadeIn) * Clamp01((1 - progress) / fadeOut);
    if (fillsArea) WrapInto(particle, Owner().Position(), area);
    return particle;
}

void ParticleSystem::TraceHit() {
    const Pose origin{Owner().Position(), fillsArea ? noRotation : Owner().Rotation()};
    const Vec3 start = origin * (Scatter(hitChance) * area * 0.5f);
    const float life = lifetime.count();
    // The displacement over a whole life, without spread or flutter. The ray runs straight to that
    // end point even when acceleration would bend the path.
    const Vec3 path = origin.rotation * velocity * life + acceleration * (life * life / 2);
    // A path of no length has no direction to normalize.
    if (path == Vec3(0)) return;
    const auto found =
        PhysicsWorld::Get().RayCast(start, Normalized(path), glm::length(path), allLayers, Triggers::Ignore);
    if (found) hit.Raise({found->point, found->normal});
}

}  // namespace kerbside
