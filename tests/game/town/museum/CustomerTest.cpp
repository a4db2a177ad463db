#include "game/town/museum/Customer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/town/MuseumBuildingBuilder.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "support/TestEngine.h"

// Without a navigation mesh a visitor walks straight to its point at its own speed with "walk" on; on
// arrival the callback runs at once, then it turns to the move point's facing and stops moving when the
// turn is done.
TEST(Customer, WalksToItsPointThenTakesUpTheMovePointsFacing) {
    TestEngine engine;
    GameObject& object = Instantiate(MuseumBuildingTemplates::Visitor(0), Vector3(0.0f), Math::identity);
    Customer& visitor = *object.GetComponent<Customer>();
    visitor.InitializeCustomer(3.0f);
    GameObject& facing = GameObject::Create("Facing");
    facing.transform().SetRotation(Math::Euler(0.0f, 180.0f, 0.0f));
    engine.Step();

    std::vector<int> arrivals;
    int frame = 0;
    visitor.MoveToPosition(Vector3(0.0f, 0.0f, 3.0f), &facing.transform(),
                           [&] { arrivals.push_back(frame); });
    EXPECT_TRUE(visitor.IsMoving());
    EXPECT_TRUE(visitor.animator->GetBool("walk"));
    while (arrivals.empty() && frame < 120) {
        engine.Step();
        ++frame;
    }
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_NEAR(arrivals.front(), 60, 2) << "3 m at 3 m/s";
    EXPECT_LT(glm::length(object.transform().position() - Vector3(0.0f, 0.0f, 3.0f)), 0.01f);
    EXPECT_FALSE(visitor.animator->GetBool("walk"));
    EXPECT_TRUE(visitor.IsMoving()) << "still turning";
    engine.StepSeconds(0.15);
    EXPECT_FALSE(visitor.IsMoving());
    EXPECT_GT(std::abs(Math::Dot(object.transform().rotation(), facing.transform().rotation())), 0.9995f);

    // A walk stopped half-way never calls back.
    visitor.MoveToPosition(Vector3(0.0f, 0.0f, 9.0f), nullptr, [&] { arrivals.push_back(frame); });
    engine.StepSeconds(0.5);
    visitor.StopMoving();
    engine.StepSeconds(3.0);
    EXPECT_EQ(arrivals.size(), 1u);
    EXPECT_FALSE(visitor.IsMoving());
    EXPECT_LT(object.transform().position().z, 9.0f);
}
