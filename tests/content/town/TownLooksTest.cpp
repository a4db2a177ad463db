// The town's seen-only parts: the truck's body keeps together as the sell capacity stretches its bed.
#include <gtest/gtest.h>

#include <memory>

#include "game/town/sales/SalesTruckMovementController.h"
#include "platform/mesh/Mesh.h"
#include "platform/mesh/MeshFilter.h"
#include "tests/game/town/sales/SalesScene.h"

using SalesScene::SalesRun;

namespace {

// The world z of a block's back (-z) face at the middle of the box.
float BackZ(const GameObject& block) {
    const Bounds bounds = block.GetComponent<MeshFilter>()->sharedMesh()->bounds();
    const Vector3 back = bounds.center - Vector3(0.0f, 0.0f, bounds.extents.z);
    return (block.transform().localToWorldMatrix() * glm::vec4(back, 1.0f)).z;
}

GameObject* Named(GameObject& root, const std::string& name) {
    for (Transform* child : root.GetComponentsInChildren<Transform>(true))
        if (child->gameObject().name == name) return &child->gameObject();
    return nullptr;
}

}  // namespace

TEST(TownLooks, TruckBedMeetsTheBumperAtEverySellCapacityLevel) {
    for (int level : {1, 2, 6, 10}) {
        SCOPED_TRACE(level);
        auto store = KeyValueStore::InMemory();
        SalesRun run(*store, level, 1);
        run.WaitForSetUp();
        GameObject* bed = Named(*run.town, "TruckBed");
        GameObject* bumper = Named(*run.town, "TruckBumper");
        ASSERT_TRUE(bed && bumper);
        const float bumperFront =
            BackZ(*bumper) + bumper->GetComponent<MeshFilter>()->sharedMesh()->bounds().size().z;
        EXPECT_NEAR(BackZ(*bed), bumperFront, 0.01f);
    }
}
