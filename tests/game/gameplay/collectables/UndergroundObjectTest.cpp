/*
 * Covers three ways in which buried things come free. UndergroundObject judges by how deep its
 * collider sinks into ground-layer colliders, and it can also be restored as revealed from a save
 * record. The ragdoll test instead puts UndergroundObject2 on separate parts, so that one part can
 * be freed while another stays covered, and then frees the rest by a direct call.
 */
#include "game/gameplay/collectables/UndergroundObject.h"

#include <gtest/gtest.h>

#include "game/framework/save/SavableObject.h"
#include "game/gameplay/collectables/RagdollPart.h"
#include "game/gameplay/collectables/RagdollTest.h"
#include "game/gameplay/collectables/UndergroundObject2.h"
#include "platform/engine/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "support/TestEngine.h"

namespace {

struct RevealCounter {
    int count = 0;
    void On() { ++count; }
};

// The position is the block's centre, so its top lies half its height above that. The layer
// matters as much as the collider, since ground is looked up by layer.
GameObject& GroundBlock(Vector3 position, Vector3 size) {
    GameObject& block = GameObject::Create("Ground");
    block.SetLayer(LayerMask::NameToLayer("Ground"));
    block.transform().SetPosition(position);
    block.AddComponent<BoxCollider>().SetSize(size);
    return block;
}

TEST(UndergroundObject, RevealedWhenItsColliderBarelyOverlapsTheGround) {
    TestEngine engine;
    GroundBlock(Vector3(0.0f, -5.0f, 0.0f), Vector3(10.0f));  // top at y 0
    struct Case {
        // At y 3 the box touches no ground, and that does not count as dug free: a reveal needs a
        // shallow overlap, not a missing one.
        float y;
        bool revealed;
    };
    // A box 0.3 high: at y 0.1 it sinks 0.05 into the ground (0.0025 squared), at y -0.1 it sinks 0.25.
    for (const Case c : {Case{0.1f, true}, Case{-0.1f, false}, Case{3.0f, false}}) {
        GameObject& object = Instantiate(Template("Buried", [](GameObject& root) {
            BoxCollider& box = root.AddComponent<BoxCollider>();
            box.SetIsTrigger(true);
            box.SetSize(Vector3(0.3f));
            root.AddComponent<UndergroundObject>();
        }));
        object.transform().SetPosition(Vector3(0.0f, c.y, 0.0f));
        RevealCounter counter;
        object.GetComponent<UndergroundObject>()->Revealed.Add(
            Delegate<void()>(&counter, &RevealCounter::On));
        engine.Step(3);
        EXPECT_EQ(object.GetComponent<UndergroundObject>()->IsRevealed(), c.revealed) << c.y;
        EXPECT_EQ(counter.count, c.revealed ? 1 : 0) << c.y;
        // The object's delegate points at this pass's counter, so the object has to go before the
        // counter does. The step lets the destruction take effect and clears the place for the
        // next box.
        Destroy(object);
        engine.Step();
    }
}

TEST(UndergroundObject, SavedRevealedStateIsRaisedAgainOnLoad) {
    TestEngine engine;
    GameObject& object = Instantiate(Template("Buried", [](GameObject& root) {
        root.AddComponent<SavableObject>();
        root.AddComponent<UndergroundObject>();
    }));
    RevealCounter counter;
    // Subscribed before Load, because the saved state raises the event during that call.
    object.GetComponent<UndergroundObject>()->Revealed.Add(Delegate<void()>(&counter, &RevealCounter::On));
    ObjectSaveData record;
    // With no frames to wait the record is applied inside Load, which is why the checks below need
    // no engine step.
    record.numOfFramesWaitingBeforeLoad = 0;
    record.AddGenericValue("isrevealed", true);
    object.GetComponent<SavableObject>()->Load(record);
    EXPECT_TRUE(object.GetComponent<UndergroundObject>()->IsRevealed());
    EXPECT_EQ(counter.count, 1);
}

TEST(Ragdoll, PartsStayKinematicUntilTheirPartIsDugFree) {
    TestEngine engine;
    Transform& groundLevel = GameObject::Create("GroundLevel").transform();
    GameObject& root = Instantiate(Template("Ragdoll", [&groundLevel](GameObject& ragdoll) {
        for (const char* name : {"Head", "Leg"}) {
            GameObject& part = GameObject::Create(name, ragdoll.transform());
            part.AddComponent<Rigidbody>();
            // This transform has no collider and stops no ray itself; what covers a part is the
            // block placed below.
            part.AddComponent<UndergroundObject2>().ground = groundLevel;
            part.AddComponent<RagdollPart>();
        }
        ragdoll.AddComponent<RagdollTest>();
    }));
    Transform& head = root.transform().GetChild(0);
    Transform& leg = root.transform().GetChild(1);
    leg.SetPosition(Vector3(5.0f, -1.0f, 0.0f));
    // The slab spans y -0.3 to -0.1 and x 3.5 to 6.5, so it lies between the leg at y -1 and the
    // rays from above, and well clear of the head at x 0.
    GroundBlock(Vector3(5.0f, -0.2f, 0.0f), Vector3(3.0f, 0.2f, 3.0f));  // still over the leg
    ASSERT_EQ(root.GetComponent<RagdollTest>()->Bodies().size(), 2u);
    EXPECT_TRUE(head.gameObject().GetComponent<Rigidbody>()->isKinematic());

    engine.Step(3);
    EXPECT_FALSE(head.gameObject().GetComponent<Rigidbody>()->isKinematic()) << "nothing over the head";
    EXPECT_TRUE(leg.gameObject().GetComponent<Rigidbody>()->isKinematic());

    // The direct call frees the leg although the slab still covers it.
    root.GetComponent<RagdollTest>()->ActivateAllRagdollParts();
    EXPECT_FALSE(leg.gameObject().GetComponent<Rigidbody>()->isKinematic());
}

}  // namespace
