/*
 * Checks that a pooled particle effect plays when spawned and returns to its pool by itself once
 * its duration is over. The fixture registers one effect template with the pool manager; the tests
 * spawn from that pool, step the clock and look at whether the object is still active.
 */
#include "game/framework/util/ParticleController.h"

#include <gtest/gtest.h>

#include "game/framework/pool/PoolManager.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/engine/Time.h"
#include "support/TestEngine.h"

namespace {

class PooledParticles : public ::testing::Test {
protected:
    PooledParticles() {
        // The function builds the object's components, and poolType has to name the same pool the
        // template is registered under below, since the effect goes back there.
        Template effect{"DigParticle", [](GameObject& root) {
                            root.AddComponent<ParticleSystem>();
                            root.AddComponent<ParticleController>().poolType = Pools::Types::DigParticle;
                        }};
        GameObject::Create("Pools").AddComponent<PoolManager>(
            std::vector<PoolManager::ObjectPool>{{effect, 1, Pools::Types::DigParticle}});
    }

    GameObject& Spawn() { return *PoolManager::Instance->Spawn(Pools::Types::DigParticle); }

    TestEngine engine;
};

TEST_F(PooledParticles, PlaysWhenSpawnedAndGoesBackToItsPoolAfterItsDuration) {
    GameObject& effect = Spawn();
    EXPECT_TRUE(effect.GetComponent<ParticleSystem>()->isPlaying());
    engine.StepSeconds(0.9);
    EXPECT_TRUE(effect.activeSelf());
    // At 0.9 s the effect is still out and at 1.1 s it is back, so the return falls between the
    // two.
    engine.StepSeconds(0.2);
    EXPECT_FALSE(effect.activeSelf());
    EXPECT_TRUE(PoolManager::Instance->GetObjectPool(Pools::Types::DigParticle)->IsPassive(effect));
    EXPECT_FALSE(effect.GetComponent<ParticleSystem>()->isPlaying());
}

TEST_F(PooledParticles, AReusedEffectStartsItsTimerAgain) {
    GameObject& first = Spawn();
    engine.StepSeconds(0.7);
    PoolManager::Instance->Despawn(Pools::Types::DigParticle, first);  // taken back early
    GameObject& again = Spawn();
    ASSERT_EQ(&again, &first);  // the pool holds one instance
    engine.StepSeconds(0.7);    // 1.4 s since the first spawn, 0.7 s since this one
    EXPECT_TRUE(again.activeSelf());
    // Now 1.1 s have passed since the second spawn. Had the timer of the first spawn carried over,
    // the effect would already have been gone at the check above.
    engine.StepSeconds(0.4);
    EXPECT_FALSE(again.activeSelf());
}

TEST_F(PooledParticles, RunsOnGameTime) {
    Spawn();
    GameObject& effect = *PoolManager::Instance->GetObjectPool(Pools::Types::DigParticle)->TempObject();
    // At scale 0 game time stands still, so an effect that would be back after 1.1 s is still out
    // after 3 s of frames.
    Time::SetTimeScale(0.0f);
    engine.StepSeconds(3.0);
    EXPECT_TRUE(effect.activeSelf());
}

}  // namespace
