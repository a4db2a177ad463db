/*
 * Checks that the ground's second material gets its wireframe power from the screen height when
 * the component wakes, and that the first material, or an only one, keeps its own value.
 */
#include "game/gameplay/ground/DiggableGroundShaderController.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Screen.h"
#include "support/TestEngine.h"

TEST(DiggableGroundShaderController, WireframeOfTheSecondMaterialFollowsTheScreenHeight) {
    TestEngine engine;
    struct Case {
        int screenHeight;
        float threshold;
        float power;
    };
    // The threshold itself counts as high: 1792 against 1792 gives 21, while 1280 gives 0. The
    // last case, 1000 against 900, shows that the component's own threshold decides.
    const Case cases[] = {
        {1280, 1792.0f, 0.0f}, {1792, 1792.0f, 21.0f}, {2400, 1792.0f, 21.0f}, {1000, 900.0f, 21.0f}};
    for (const Case& c : cases) {
        Screen::SetSize(720, c.screenHeight);
        GameObject& ground = GameObject::Create("Ground");
        ground.SetActive(false);  // the threshold is a scene setting, set before the component wakes
        // Both materials start at 5, a value that neither outcome uses, so an untouched material
        // can be told from a switched one.
        MeshRenderer& renderer = ground.AddComponent<MeshRenderer>(
            std::vector<Material>{Material{"MatGround", {{"_WireframePower", 5.0f}}},
                                  Material{"MatWire", {{"_WireframePower", 5.0f}}}});
        ground.AddComponent<DiggableGroundShaderController>().screenHeightThreshold = c.threshold;
        ground.SetActive(true);
        EXPECT_EQ(renderer.materials()[1].GetFloat("_WireframePower"), c.power) << c.screenHeight;
        EXPECT_EQ(renderer.materials()[0].GetFloat("_WireframePower"), 5.0f)
            << "the first material is left alone";
        Destroy(ground);
    }
    // One material: nothing to switch.
    GameObject& plain = GameObject::Create("Plain");
    MeshRenderer& single =
        plain.AddComponent<MeshRenderer>(Material{"MatGround", {{"_WireframePower", 5.0f}}});
    plain.AddComponent<DiggableGroundShaderController>();
    EXPECT_EQ(single.material().GetFloat("_WireframePower"), 5.0f);
}
