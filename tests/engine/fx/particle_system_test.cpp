/*
 * Follows a looping particle system from its start until its last particle has died.
 */
#include "engine/fx/particle_system.h"

#include "support/world_test.h"

namespace engine {
namespace {

using ParticleSystemTest = WorldTest;

TEST_F(ParticleSystemTest, EmitsUntilStoppedAndLeavesTheGamesChanceAlone) {
  Random::Seed(7);
  const auto expected = Random::Next();
  Random::Seed(7);
  auto& particles =
      *ShowCanvas(R"(<Object><ParticleSystem burst="5" rate="20" loop="true" lifetime="2"/></Object>)")
           .GetComponentInChildren<ParticleSystem>();
  Advance(1.5);
  // Two bursts of 5 plus 1.5 seconds at 20 a second make 40; with a lifetime of 2, none has died
  // yet.
  EXPECT_NEAR(particles.particleCount(), 2 * 5 + 30, 1);
  particles.Stop();
  Advance(1);
  EXPECT_TRUE(particles.isPlaying());
  Advance(1.1);
  EXPECT_FALSE(particles.isPlaying());
  // Emission must not draw from the game's random sequence.
  EXPECT_EQ(Random::Next(), expected);
}

}  // namespace
}  // namespace engine
