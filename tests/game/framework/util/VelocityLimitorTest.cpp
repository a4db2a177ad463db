/*
 * Checks that VelocityLimitor holds a rigidbody to speedLimit without turning it, and only while
 * it is switched on. MakeBody builds the body, the tests give it a velocity, and a few engine
 * steps let physics run before the speed is read. Bodies that share a scene stand 100 units apart
 * so that they don't collide.
 */
#include "game/framework/util/VelocityLimitor.h"

#include <gtest/gtest.h>

#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestEngine.h"

namespace {

// Refers to components of the object that MakeBody creates, so it is usable only while that object
// lives.
struct Body {
    Rigidbody& rigidbody;
    VelocityLimitor& limitor;
};

Body MakeBody(const char* name, float speedLimit, bool active) {
    GameObject& object = GameObject::Create(name);
    object.AddComponent<SphereCollider>();
    Rigidbody& rigidbody = object.AddComponent<Rigidbody>();
    // Gravity would change the velocity in each physics step and spoil the exact speeds compared
    // below.
    rigidbody.SetUseGravity(false);
    VelocityLimitor& limitor = object.AddComponent<VelocityLimitor>();
    limitor.speedLimit = speedLimit;
    limitor.isLimitorActive = active;
    return {rigidbody, limitor};
}

TEST(VelocityLimitor, CapsTheSpeedButKeepsTheDirectionWhileActive) {
    TestEngine engine;
    Body capped = MakeBody("Capped", 5.0f, true);
    Body free = MakeBody("Free", 5.0f, false);
    free.rigidbody.transform().SetPosition({100.0f, 0.0f, 0.0f});
    // The speed is 50, from 30 and 40. Scaled down to 5 it becomes (0, 3, 4), which keeps y / z at
    // 0.75.
    capped.rigidbody.SetVelocity({0.0f, 30.0f, 40.0f});
    free.rigidbody.SetVelocity({0.0f, 30.0f, 40.0f});
    engine.Step(3);  // holds fixed steps

    EXPECT_NEAR(Math::Magnitude(capped.rigidbody.velocity()), 5.0f, 1e-3f);
    EXPECT_NEAR(capped.rigidbody.velocity().y / capped.rigidbody.velocity().z, 0.75f, 1e-4f);
    EXPECT_NEAR(Math::Magnitude(free.rigidbody.velocity()), 50.0f, 1e-3f);

    // Switching on has to act on a body that is already too fast, not only on later changes of
    // velocity.
    free.limitor.SetLimitorActive(true);
    engine.Step(3);
    EXPECT_NEAR(Math::Magnitude(free.rigidbody.velocity()), 5.0f, 1e-3f);
}

TEST(VelocityLimitor, LeavesSlowerBodiesAloneAndAStillBodyStill) {
    TestEngine engine;
    Body slow = MakeBody("Slow", 5.0f, true);
    Body still = MakeBody("Still", 0.0f, true);  // at the limit, with no direction to keep
    still.rigidbody.transform().SetPosition({100.0f, 0.0f, 0.0f});
    slow.rigidbody.SetVelocity({3.0f, 0.0f, 0.0f});
    engine.Step(3);
    EXPECT_NEAR(slow.rigidbody.velocity().x, 3.0f, 1e-4f);
    const Vector3 v = still.rigidbody.velocity();
    // Scaling a zero vector by its own length would divide zero by zero, and a NaN component fails
    // this comparison.
    EXPECT_TRUE(v == Vector3(0.0f)) << v.x << " " << v.y << " " << v.z;
}

}  // namespace
