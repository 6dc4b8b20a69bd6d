/*
 * Checks how many particles are alive over time, where they are, and what they report on landing.
 * The fixture's system starts by itself with default settings, and tests change its fields before
 * running time.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/physics/Collider.h"
#include "support/EngineTest.h"

namespace kerbside {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class ParticleSystemTest : public EngineTest {
protected:
    Object& object = Object::Create("Particles");
    // Built from the object above, so the two must stay in this order.
    ParticleSystem& system = object.Add<ParticleSystem>();
};

TEST_F(ParticleSystemTest, SmokeBuildsUpOverItsLifetimeAndThenHoldsSteady) {
    RunFor(1s);
    // A particle lives 2s by default, so half the full count is there after one.
    EXPECT_NEAR(system.Particles().size(), system.count / 2.0, 2);
    RunFor(5s);
    EXPECT_THAT(system.Particles(), SizeIs(system.count));
}

TEST_F(ParticleSystemTest, ABurstComesOnceForEachPlay) {
    system.burst = true;
    for (int round = 0; round < 2; ++round) {
        system.Play();
        EXPECT_THAT(system.Particles(), SizeIs(system.count));
        RunFor(2.1s);
        EXPECT_THAT(system.Particles(), IsEmpty());
        EXPECT_FALSE(system.IsPlaying());
    }
}

TEST_F(ParticleSystemTest, WeatherKeepsUpWithItsObject) {
    system.fillsArea = true;
    system.area = Vec3(10);
    RunFrames(2);
    object.SetPosition({500, 0, 0});
    // No frame runs after the move, yet the particles must already lie within 5, half the area's
    // width, of the new place.
    ASSERT_THAT(system.Particles(), SizeIs(system.count));
    for (const auto& particle : system.Particles()) EXPECT_NEAR(particle.position.x, 500, 5);
}

TEST_F(ParticleSystemTest, RainReportsWhereItLandsThoughNothingIsDrawn) {
    Object& ground = Object::Create("Ground");
    ground.SetPosition({0, -5.5f, 0});
    ground.Add<BoxCollider>();
    system.velocity = {0, -10, 0};
    system.hitsPerSecond = 10;
    std::vector<ParticleHit> hits;
    system.hit.Connect([&](ParticleHit hit) { hits.push_back(hit); });

    // Ten hits a second give 10 in 1.05s. A drop needs 0.5s to fall 5 units, but the hits do not
    // wait for that.
    RunFor(1.05s);
    ASSERT_THAT(hits, SizeIs(10));
    EXPECT_NEAR(hits.back().point.y, -5, 0.05f);
    EXPECT_NEAR(hits.back().normal.y, 1, 0.01f);
}

}  // namespace
}  // namespace kerbside
