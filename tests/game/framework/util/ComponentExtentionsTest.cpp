/*
 * Checks which values a component copy carries over and when a copy is refused. The first test
 * adds a copy to another object; the second calls GetCopyOf through base class references, where
 * the declared type says less than the object's real class.
 */
#include "game/framework/util/ComponentExtentions.h"

#include <gtest/gtest.h>

#include "platform/physics/SphereCollider.h"
#include "support/TestEngine.h"

namespace {

TEST(ComponentExtentions, AddComponentCopiesTheValuesTheClassDeclares) {
    TestEngine engine;
    BoxCollider& source = engine.Spawn<BoxCollider>("Building");
    source.SetCenter({1.0f, 2.0f, 3.0f});
    source.SetSize({4.0f, 5.0f, 6.0f});
    // Set to true, unlike the false expected of the copy, so that a copied flag would show.
    source.SetIsTrigger(true);
    GameObject& target = GameObject::Create("Ground");

    BoxCollider* copy = ComponentExtentions::AddComponent(target, source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(target.GetComponent<BoxCollider>(), copy);
    EXPECT_EQ(copy->center(), Vector3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(copy->size(), Vector3(4.0f, 5.0f, 6.0f));
    EXPECT_FALSE(copy->isTrigger());  // declared by Collider, not by BoxCollider
}

TEST(ComponentExtentions, ComponentsOfDifferentClassesAreNotCopied) {
    TestEngine engine;
    GameObject& object = GameObject::Create("Mixed");
    BoxCollider& box = object.AddComponent<BoxCollider>();
    SphereCollider& sphere = object.AddComponent<SphereCollider>();
    // A size other than the default of 1 makes an unwanted copy visible, both in this box and
    // later in the second one.
    box.SetSize({2.0f, 2.0f, 2.0f});
    Collider& asBox = box;
    Collider& asSphere = sphere;

    // Both arguments are declared as Collider, so the mismatch can only be found from the objects'
    // real classes.
    EXPECT_EQ(ComponentExtentions::GetCopyOf(asBox, asSphere), nullptr);
    EXPECT_EQ(box.size(), Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(engine.log().CountLevel(LogLevel::Warning), 0);  // a mismatch is an answer, not misuse

    // Same class, asked for through the base: nothing is copied and the caller is told.
    BoxCollider& other = object.AddComponent<BoxCollider>();
    Collider& asOther = other;
    EXPECT_EQ(ComponentExtentions::GetCopyOf(asOther, asBox), nullptr);
    // The refused copy leaves the new box at its default size instead of the 2 of the source.
    EXPECT_EQ(other.size(), Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(engine.log().Contains("GetCopyOf: no copy is known"));
}

}  // namespace
