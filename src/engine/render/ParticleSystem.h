#pragma once

#include <limits>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/render/LiveList.h"

namespace kerbside {

/// Where a particle struck a collider.
struct ParticleHit {
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
};

/// Rain, snow, smoke and the like, in scaled time. Each particle's place is worked out from its age when it is drawn,
/// so a system that nobody sees costs nothing.
class ParticleSystem : public Component, public LiveList<ParticleSystem> {
public:
    enum class Shape {
        Puff,    ///< a soft, round spot
        Streak,  ///< a thin line along its motion
        Flake,   ///< a tumbling scrap of paper
    };

    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size;
        /// In radians.
        float spin;
        Color color;
    };

    Shape shape = Shape::Puff;
    /// Each particle takes one of these.
    std::vector<Color> colors{Color::white};
    /// Adds light instead of covering what is behind, and ignores the night: sparks and fire.
    bool glows = false;
    /// How many are alive at a time.
    int count = 30;
    Seconds lifetime = 2s;
    /// Widths in metres.
    float startSize = 0.5f;
    float endSize = 0.5f;

    /// The size of the box around the object in which particles are born.
    Vec3 area{0};
    /// At birth, along the object's axes, give or take `spread` along each.
    Vec3 velocity{0, 1, 0};
    Vec3 spread{0};
    /// Along the world's axes.
    Vec3 acceleration{0};
    /// Metres of swaying from side to side.
    float flutter = 0;

    /// Releases all of the particles at once, and only once for each `Play`.
    bool burst = false;
    /// For weather: the box and the velocity ignore the object's rotation, and a particle that leaves the box comes
    /// back in on the far side, so the air stays full however fast the object travels.
    bool fillsArea = false;

    /// How many particles a second are followed to the first collider in their way, to raise `hit`.
    float hitsPerSecond = 0;
    Event<ParticleHit> hit;

    /// Starts a burst anew; a steady system that is already playing just goes on.
    void Play();
    bool IsPlaying() const;

    /// The particles now in the air; `density` from 0 to 1 thins them out.
    std::vector<Particle> Particles(float density = 1);

private:
    static constexpr float never = std::numeric_limits<float>::infinity();

    /// Where the object was when a particle was first drawn, so that smoke trails behind it.
    struct Birth {
        float time = never;
        Pose pose;
    };

    int Order() const override { return engineOrder; }
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Particle Fly(Random& chance, const Pose& origin, float age) const;
    void TraceHit();

    float startTime = never;
    std::vector<Birth> births;
    float hitsDue = 0;
    Random hitChance{1};
};

}  // namespace kerbside
