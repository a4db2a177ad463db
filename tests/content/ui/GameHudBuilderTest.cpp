/*
 * Builds the HUD into a bare canvas and reads it back as the list of elements the window would
 * draw, so no real window is needed. One test collects that list twice: at rest, then while a
 * money pulse and a flying junk icon are under way. The second list is compared with the first, so
 * the resting values have to be taken before the animations start.
 */
#include "content/ui/GameHudBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/items/ItemTemplates.h"
#include "game/framework/pool/PoolManager.h"
#include "game/framework/save/SaveManager.h"
#include "game/ui/hud/GamePanel.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/window/DrawList.h"
#include "support/TestEngine.h"

namespace {

// Returns the first element whose name contains the text, or null. The pointer refers into the
// given list, so that list has to outlive it.
const DrawList::Element* Find(const DrawList& list, const std::string& nameContains) {
    for (const DrawList::Element& element : list.elements)
        if (element.name.find(nameContains) != std::string::npos) return &element;
    return nullptr;
}

}  // namespace

// What the window draws of the HUD: the counters, the level label, a pulse while it runs (bigger,
// tinted) and an icon flying into its counter; hidden widgets are not drawn.
TEST(GameHudBuilder, TheWindowDrawsTheHudWithItsPulsesAndFlyingIcons) {
    TestEngine engine;
    Screen::SetSize(720, 1280);
    engine.Spawn<SaveManager>("SaveManager");
    GameObject::Create("PoolManager")
        .AddComponent<PoolManager>(std::vector<PoolManager::ObjectPool>{
            {ItemTemplates::FlyingJunkImage(), 1, Pools::Types::FlyingJunkImage}});
    GameObject& cameraObject = GameObject::Create("Camera");
    // Ten up and ten back with a 45 degree pitch puts the world origin in the line of sight, the
    // point handed to CreateFlyingImage below.
    cameraObject.transform().SetPosition(Vector3(0.0f, 10.0f, -10.0f));
    cameraObject.transform().SetEulerAngles(Vector3(45.0f, 0.0f, 0.0f));
    cameraObject.AddComponent<Camera>();
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>();
    GameObject& object = GameObject::Create("GamePanel", canvas.transform());
    // Kept inactive while the builder fills the panel, so its widgets exist before it first
    // becomes active.
    object.SetActive(false);
    GamePanel& panel = object.AddComponent<GamePanel>();
    GameHudBuilder::Build(panel);
    object.SetActive(true);
    engine.Step();

    const DrawList resting = DrawList::Collect(720, 1280);
    const DrawList::Element* money = Find(resting, "MoneyAmountText");
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->text, "0");
    ASSERT_NE(Find(resting, "LevelText"), nullptr);
    EXPECT_NE(Find(resting, "JunkAmountText"), nullptr);
    EXPECT_EQ(Find(resting, "GateKeyAmountText"), nullptr) << "money gates: no key counter";
    EXPECT_EQ(Find(resting, "JunkArrowIndicator"), nullptr);
    EXPECT_EQ(Find(resting, "FULL!"), nullptr);
    const float restingSize = money->fontSize;

    panel.AnimateCurrencyAmountText(CurrencyAmountHolderID::Money, CurrencyAnimationType::Normal, 25);
    panel.CreateFlyingImage(CurrencyAmountHolderID::Junk, Pools::Types::FlyingJunkImage, Vector3(0.0f));
    // Samples in the middle of both animations; if their lengths change, this time may have to
    // change too.
    engine.StepSeconds(0.32);
    const DrawList pulsing = DrawList::Collect(720, 1280);
    money = Find(pulsing, "MoneyAmountText");
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->text, "25");
    EXPECT_GT(money->fontSize, restingSize * 1.05f);
    EXPECT_GT(money->color.g, 0.9f);
    EXPECT_LT(money->color.b, 0.1f) << "tinted green";
    const DrawList::Element* flying = Find(pulsing, "FlyingJunkImage");
    ASSERT_NE(flying, nullptr);
    EXPECT_GT(flying->screenRect.width, 0.0f);
}
