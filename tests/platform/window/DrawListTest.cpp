/*
 * Checks the list of things to draw that DrawList::Collect gathers from the live scene: solids
 * from meshes and colliders, interface elements from canvases, and camera views shown inside the
 * interface. The tests build objects, call Collect with a window size and compare colours,
 * matrices and rectangles. The list is a snapshot, so after a change to the scene it has to be
 * collected again. Finger input is queued and takes effect in Step, which comes before the Collect
 * that should show it. Screen rectangles are measured from the bottom left, with y growing
 * upwards.
 */
#include "platform/window/DrawList.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RenderImage.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

namespace {

// The smallest mesh that gives a solid: three corners and one face. A new mesh is built per call,
// so the objects do not share one.
std::shared_ptr<Mesh> Triangle() {
    auto mesh = std::make_shared<Mesh>("Triangle");
    mesh->SetVertices(std::vector<Vector3>{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}});
    mesh->SetTriangles({0, 1, 2});
    return mesh;
}

// Makes an object that is drawn in the given colour. The colour is set explicitly in the material,
// so no placeholder colour is used. The returned reference points to an object the scene keeps,
// and the caller does not delete it.
GameObject& MeshObject(const char* name, Color color) {
    GameObject& object = GameObject::Create(name);
    object.AddComponent<MeshFilter>().SetSharedMesh(Triangle());
    object.AddComponent<MeshRenderer>(Material("Mat", {}, color));
    return object;
}

}  // namespace

TEST(CameraMatrices, ProjectPointsWhereWorldToScreenPointPutsThem) {
    TestEngine test;
    // The size must agree with the 720 by 1280 used below, for WorldToScreenPoint works from the
    // screen while the matrix is given the aspect ratio.
    Screen::SetSize(720, 1280);
    Camera& camera = test.Spawn<Camera>("Camera");
    camera.fieldOfView = 50.0f;
    struct Case {
        Vector3 position, euler, point;
    };
    // The cases cover a camera at rest, one tilted down, one tilted and turned, and one rolled, so
    // that a wrong order or sign of the rotations shows up.
    for (const Case& c :
         {Case{{0, 0, 0}, {0, 0, 0}, {1, 2, 10}}, Case{{0, 12, -9}, {45, 0, 0}, {-3, 0, 4}},
          Case{{5, 3, 2}, {20, 130, 0}, {9, 1, -1}}, Case{{0, 0, 0}, {0, 0, 30}, {2, -1, 6}}}) {
        camera.transform().SetPosition(c.position);
        camera.transform().SetEulerAngles(c.euler);
        const Vector3 expected = camera.WorldToScreenPoint(c.point);
        // Read from right to left: the point goes into camera space first and is then projected.
        const glm::vec4 clip = camera.ProjectionMatrix(720.0f / 1280.0f) * camera.worldToCameraMatrix() *
                               glm::vec4(c.point, 1.0f);
        // Asserted before the divisions by w: a point behind the camera would give mirrored
        // coordinates.
        ASSERT_GT(clip.w, 0.0f);
        // Dividing by w gives a range of -1 to 1, which is mapped to pixels: 0 becomes (0 + 1) *
        // 0.5 * 720 = 360, the middle of the width. y is mapped in the same way without a flip.
        EXPECT_NEAR((clip.x / clip.w + 1.0f) * 0.5f * 720.0f, expected.x, 0.05f);
        EXPECT_NEAR((clip.y / clip.w + 1.0f) * 0.5f * 1280.0f, expected.y, 0.05f);
        EXPECT_NEAR(clip.w, expected.z, 1e-3f) << "w is the depth along the camera's forward";
        const float depth = clip.z / clip.w;
        // Depth also runs from -1 to 1 here, and a point strictly inside lies between the near and
        // far planes.
        EXPECT_GT(depth, -1.0f);
        EXPECT_LT(depth, 1.0f);
    }
}

TEST(DrawList, SolidsFollowRenderersMaterialsAndActiveObjects) {
    TestEngine test;
    GameObject& opaque = MeshObject("Opaque", Color(1, 0, 0));
    GameObject& glass = MeshObject("Glass", Color(0, 0, 1, 0.5f));
    // These three must leave no solid: one is fully transparent, one has its renderer switched off
    // and one is inactive. Six objects therefore give three solids.
    MeshObject("Ghost", Color(0, 1, 0, 0.0f));
    MeshObject("Hidden", Color(0, 1, 0)).GetComponent<MeshRenderer>()->SetEnabled(false);
    MeshObject("Off", Color(0, 1, 0)).SetActive(false);
    GameObject& bare = GameObject::Create("Bare");  // a mesh without a renderer shows in its layer's colour
    bare.SetLayer(6);
    bare.AddComponent<MeshFilter>().SetSharedMesh(Triangle());
    glass.transform().SetPosition({0, 0, 5});

    DrawList list = DrawList::Collect(100, 100);
    EXPECT_FALSE(list.hasCamera);
    ASSERT_EQ(list.solids.size(), 3u);
    EXPECT_EQ(list.solids[0].color, Color(1, 0, 0));
    EXPECT_EQ(list.solids[1].color, DrawList::StandInColor(6));
    EXPECT_EQ(list.solids[2].color, Color(0, 0, 1, 0.5f)) << "blended solids come after the opaque ones";
    // glm stores matrices by column, so model[3] is the translation, here the position given to
    // the glass.
    EXPECT_EQ(list.solids[2].model[3], glm::vec4(0, 0, 5, 1));

    // Game code changes the renderer's own material; the next frame's list shows it.
    opaque.GetComponent<MeshRenderer>()->material().SetColor(Color(1, 1, 0));
    // The step lies between Destroy and the next Collect, so that the removal has taken effect.
    // The opaque object and the bare one remain.
    Destroy(&glass);
    test.Step();
    list = DrawList::Collect(100, 100);
    ASSERT_EQ(list.solids.size(), 2u);
    EXPECT_EQ(list.solids[0].color, Color(1, 1, 0));
}

TEST(DrawList, SolidCollidersOfObjectsWithoutMeshesStandIn) {
    TestEngine test;
    GameObject& player = GameObject::Create("Player");
    player.SetLayer(8);
    auto& capsule = player.AddComponent<CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    // With a height of 1.8 and its centre at 0.9 the capsule stands on the object's origin and
    // reaches from 0 to 1.8.
    capsule.SetCenter({0, 0.9f, 0});
    GameObject::Create("Zone").AddComponent<BoxCollider>().SetIsTrigger(true);
    GameObject& drawn = MeshObject("Drawn", Color(1, 0, 0));
    drawn.AddComponent<BoxCollider>();  // its mesh shows; no second box over it
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.AddComponent<BoxCollider>();
    // A renderer that is switched off hides the object altogether: its collider must not appear in
    // its place.
    hidden.AddComponent<MeshRenderer>().SetEnabled(false);
    // A renderer without a mesh shows its colliders, its children's included, in its material.
    GameObject& tank = GameObject::Create("Tank");
    tank.AddComponent<MeshRenderer>(Material("MatTank", {}, Color(0, 0, 1)));
    tank.AddComponent<BoxCollider>().SetSize({2, 1, 2});
    // The wall has no renderer of its own, so it takes the blue of its parent's material and not a
    // layer colour.
    GameObject::Create("Wall", tank.transform()).AddComponent<BoxCollider>();
    test.Step();

    const DrawList list = DrawList::Collect(100, 100);
    // The four are Drawn's mesh, the player's capsule, the tank's box and the wall's box, in that
    // order. Zone and Hidden add nothing.
    ASSERT_EQ(list.solids.size(), 4u);
    EXPECT_EQ(list.solids[2].shape, DrawList::Shape::Box);
    EXPECT_EQ(list.solids[2].color, Color(0, 0, 1));
    // The unit box reaches 0.5 from its centre, so a collider 2 wide must put that corner at x =
    // 1.
    EXPECT_NEAR((list.solids[2].model * glm::vec4(0.5f, 0.5f, 0.5f, 1)).x, 1.0f, 1e-5f);
    EXPECT_EQ(list.solids[3].color, Color(0, 0, 1));
    const DrawList::Solid& standIn = list.solids[1];
    EXPECT_EQ(standIn.shape, DrawList::Shape::Capsule);
    EXPECT_EQ(standIn.color, DrawList::StandInColor(8));
    // The unit capsule (height 2, radius 0.5) fills the collider: its top at 1.8, its side at 0.3.
    EXPECT_NEAR((standIn.model * glm::vec4(0, 1, 0, 1)).y, 1.8f, 1e-4f);
    // The unit radius of 0.5 has to be scaled by 0.6 to give the collider's radius of 0.3.
    EXPECT_NEAR((standIn.model * glm::vec4(0.5f, 0, 0, 1)).x, 0.3f, 1e-4f);
}

TEST(DrawList, InterfaceElementsCarryGroupAlphaFillAndTheirLayout) {
    TestEngine test;
    Screen::SetSize(400, 800);
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    GameObject& panel = GameObject::Create("Panel", canvas.transform());
    panel.AddComponent<RectTransform>().Stretch();
    panel.AddComponent<CanvasGroup>().alpha = 0.5f;
    GameObject& bar = GameObject::Create("Bar", panel.transform());
    auto& rect = bar.AddComponent<RectTransform>();
    // Anchors and pivot are all at the top centre, so the bar hangs from the upper edge. On 400 by
    // 800 its left is 200 - 100 = 100 and its bottom 800 - 40 = 760.
    rect.anchorMin = rect.anchorMax = {0.5f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.sizeDelta = {200, 40};
    auto& image = bar.AddComponent<Image>();
    image.color = Color(0, 1, 0, 0.8f);
    // Out-of-range fills are tried on both sides: 1.7 is cut to 1, while the -0.2 given to Empty
    // leaves nothing to draw, so that image is missing from the list.
    image.fillAmount = 1.7f;
    GameObject& label = GameObject::Create("Money", bar.transform());
    auto& text = label.AddComponent<Text>();  // no layout of its own: the bar's rect
    text.text = "120";
    GameObject& empty = GameObject::Create("Empty", canvas.transform());
    empty.AddComponent<Image>().fillAmount = -0.2f;
    GameObject& hidden = GameObject::Create("Hidden", canvas.transform());
    // A nested canvas that is switched off hides the image on its own object too.
    hidden.AddComponent<Canvas>().SetEnabled(false);
    hidden.AddComponent<Image>();
    GameObject& fade = GameObject::Create("Fade", canvas.transform());  // a full-screen image
    fade.AddComponent<Image>().color = Color(0, 0, 0, 1);

    DrawList list = DrawList::Collect(400, 800);
    // Bar, its text and Fade remain, in the order of the hierarchy, which is what the indexes
    // below rely on.
    ASSERT_EQ(list.elements.size(), 3u);
    const DrawList::Element& barElement = list.elements[0];
    EXPECT_EQ(barElement.name, "Bar");
    EXPECT_EQ(barElement.screenRect, Rect(100, 760, 200, 40));
    // 0.8 of the image times 0.5 of the panel's group, two levels of effect in one number.
    EXPECT_FLOAT_EQ(barElement.color.a, 0.4f) << "its own alpha times the group's";
    EXPECT_FLOAT_EQ(barElement.fillAmount, 1.0f);
    EXPECT_EQ(list.elements[1].text, "120");
    EXPECT_EQ(list.elements[1].screenRect, barElement.screenRect);
    // The text sets no size, so this is the default one.
    EXPECT_FLOAT_EQ(list.elements[1].fontSize, 36.0f);
    EXPECT_EQ(list.elements[2].screenRect, Rect(0, 0, 400, 800));

    // The window grows: the same anchors put the bar at the new top centre.
    Screen::SetSize(600, 1000);
    list = DrawList::Collect(600, 1000);
    // 300 - 100 = 200 and 1000 - 40 = 960: the size in pixels stays and the position alone follows
    // the window.
    EXPECT_EQ(list.elements[0].screenRect, Rect(200, 960, 200, 40));
    // Bar and its text lie below the panel and vanish with it; Fade hangs directly from the canvas
    // and stays.
    panel.GetComponent<CanvasGroup>()->alpha = 0.0f;
    list = DrawList::Collect(600, 1000);
    ASSERT_EQ(list.elements.size(), 1u) << "a group at alpha 0 hides its subtree";
    EXPECT_EQ(list.elements[0].name, "Fade");
}

TEST(DrawList, WorldSpaceElementsLieInTheCanvasPlane) {
    TestEngine test;
    GameObject& canvas = GameObject::Create("Label");
    auto& root = canvas.AddComponent<RectTransform>();
    root.sizeDelta = {200, 100};
    canvas.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
    // The scale turns 200 by 100 canvas units into 2 by 1 world units, and the font size of 50
    // into 0.5.
    canvas.transform().SetLocalScale({0.01f, 0.01f, 0.01f});
    canvas.transform().SetPosition({3, 2, 1});
    canvas.transform().SetEulerAngles({0, 90, 0});  // the plane's x now runs along world -z
    auto& text = canvas.AddComponent<Text>();
    text.text = "+5";
    text.fontSize = 50.0f;

    // There is no camera in this scene, so the text has nothing to turn to and stays in the canvas
    // plane, which makes its corners predictable.
    const DrawList list = DrawList::Collect(100, 100);
    ASSERT_EQ(list.elements.size(), 1u);
    const DrawList::Element& element = list.elements[0];
    EXPECT_TRUE(element.worldSpace);
    EXPECT_NEAR(element.fontSize, 0.5f, 1e-5f) << "the canvas scale shrinks the glyphs with the rect";
    // The corners go round the rect from the bottom left, so 0 and 2 are opposite ones. The centre
    // is (3, 2, 1) and the half height 0.5, so y runs from 1.5 to 2.5; the half width of 1 lies
    // along -z, so the left edge is at z = 2 and the right one at z = 0.
    const Vector3 bottomLeft = element.worldCorners[0], topRight = element.worldCorners[2];
    EXPECT_NEAR(bottomLeft.x, 3.0f, 1e-4f);
    EXPECT_NEAR(bottomLeft.y, 1.5f, 1e-4f);
    EXPECT_NEAR(bottomLeft.z, 2.0f, 1e-4f);
    EXPECT_NEAR(topRight.y, 2.5f, 1e-4f);
    EXPECT_NEAR(topRight.z, 0.0f, 1e-4f);
}

TEST(DrawList, UncolouredMaterialsShowAStablePlaceholderOfTheirName) {
    // A material made from a name alone has no colour set. Game code reads white, but the list
    // shows a colour derived from the name, equal for two separate materials of the same name.
    const Material floor("MatFloor");
    EXPECT_FALSE(floor.hasColor());
    EXPECT_EQ(floor.color(), Color::White()) << "the game still reads white";
    const Color shown = DrawList::MaterialColor(floor);
    EXPECT_NE(shown, Color::White());
    EXPECT_EQ(DrawList::MaterialColor(Material("MatFloor")), shown);
    Material faded("MatFloor");
    // Changing the alpha counts as setting a colour. It starts from the white the material
    // reported, which explains the (1, 1, 1, 0.25) expected below.
    faded.SetAlpha(0.25f);
    EXPECT_TRUE(faded.hasColor());
    EXPECT_EQ(DrawList::MaterialColor(faded), Color(1, 1, 1, 0.25f)) << "a colour once set is the material's";
    EXPECT_EQ(DrawList::MaterialColor(Material("MatRed", {}, Color(1, 0, 0))), Color(1, 0, 0));
}

// A ground's material tells how its colour darkens with depth, and the camera's background is the sky.
TEST(DrawList, GroundsDarkenWithDepthAndTheCameraGivesTheSky) {
    TestEngine test;
    Camera& camera = test.Spawn<Camera>("Camera");
    camera.backgroundColor = Color(0.1f, 0.2f, 0.3f);
    MeshObject("Stripes", Color(1, 1, 1));
    GameObject& ground = MeshObject("Ground", Color(0.6f, 0.4f, 0.2f));
    // The new material repeats the colour given to MeshObject, because the loop below tells the
    // ground from the stripes by colour and not by position in the list. The stripes' material
    // lacks the property and must read as 0.
    ground.GetComponent<MeshRenderer>()->SetMaterial(
        Material("MatGround", {{Material::depthShadeProperty, 0.45f}}, Color(0.6f, 0.4f, 0.2f)));
    test.Step();

    const DrawList list = DrawList::Collect(100, 100);
    EXPECT_EQ(list.clearColor, Color(0.1f, 0.2f, 0.3f));
    ASSERT_EQ(list.solids.size(), 2u);
    for (const DrawList::Solid& solid : list.solids)
        EXPECT_FLOAT_EQ(solid.depthShade, solid.color == Color(0.6f, 0.4f, 0.2f) ? 0.45f : 0.0f);
}

// A button's own image stands proud on a lip with rounded corners; one that cannot be pressed is grey and
// flat, its label too; the one under a finger that is down sinks. Images naming a sprite are rounded,
// plain ones stay square.
TEST(DrawList, ButtonsStandProudGreyWhenTheyCannotBePressedAndSinkUnderAFinger) {
    TestEngine test;
    Screen::SetSize(1000, 1000);
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    // Builds a button of 300 by 100 with a green image and a stretched label, placed relative to
    // the middle of the canvas. The reference it returns lets the caller change the button before
    // the list is collected.
    auto makeButton = [&](const char* name, Vector2 position) -> Button& {
        GameObject& object = GameObject::Create(name, canvas.transform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchoredPosition = position;
        rect.sizeDelta = {300, 100};
        object.AddComponent<Image>().color = Color(0.2f, 0.8f, 0.2f);
        GameObject& label = GameObject::Create("Label", object.transform());
        label.AddComponent<RectTransform>().Stretch();
        auto& text = label.AddComponent<Text>();
        text.text = name;
        // Keeps the label out of the search for what lies under a finger, so that the button's own
        // image is found there.
        text.raycastTarget = false;
        return object.AddComponent<Button>();
    };
    // On a screen of 1000 by 1000 an offset of (0, 300) from the middle puts the centre at (500,
    // 800), where the finger goes down later; Off sits at (500, 500).
    makeButton("Go", {0, 300});
    makeButton("Off", {0, 0}).interactable = false;
    GameObject& locked = GameObject::Create("Locked", canvas.transform());
    locked.AddComponent<RectTransform>().Stretch();
    locked.AddComponent<CanvasGroup>().interactable = false;
    // Held stays interactable itself and is blocked by the group above it. It has to look the same
    // as Off, whose own switch is off.
    makeButton("Held", {0, -300}).transform().SetParent(&locked.transform());
    GameObject& icon = GameObject::Create("Icon", canvas.transform());
    icon.AddComponent<RectTransform>().anchoredPosition = {-400, 400};
    icon.AddComponent<Image>().sprite = "IconMoney";
    GameObject& plain = GameObject::Create("Plain", canvas.transform());
    plain.AddComponent<RectTransform>().anchoredPosition = {400, 400};
    plain.AddComponent<Image>();

    // Returns a copy of the first element with this name and kind, so the result outlives the list
    // it came from. A miss is reported as a failure and gives a default element, which lets the
    // remaining checks run.
    auto find = [](const DrawList& list, const char* name, DrawList::Element::Kind kind) {
        for (const DrawList::Element& element : list.elements)
            if (element.name == name && element.kind == kind) return element;
        ADD_FAILURE() << "no " << name;
        return DrawList::Element{};
    };
    using Kind = DrawList::Element::Kind;
    DrawList list = DrawList::Collect(1000, 1000);
    const DrawList::Element go = find(list, "Go", Kind::Image);
    EXPECT_GT(go.raise, 0.0f);
    EXPECT_GT(go.cornerRadius, 0.0f);
    EXPECT_FALSE(go.greyed);
    EXPECT_FALSE(go.pressed);
    EXPECT_EQ(go.color, Color(0.2f, 0.8f, 0.2f));
    for (const char* name : {"Off", "Held"}) {
        SCOPED_TRACE(name);
        const DrawList::Element image = find(list, name, Kind::Image);
        EXPECT_TRUE(image.greyed);
        EXPECT_EQ(image.raise, 0.0f);
        EXPECT_EQ(image.color, DrawList::Greyed(Color(0.2f, 0.8f, 0.2f)));
        // Equal red and green are checked as well, because comparing with Greyed() alone would
        // pass even if that function changed nothing.
        EXPECT_NEAR(image.color.r, image.color.g, 1e-6f) << "grey";
        const DrawList::Element label = find(list, "Label", Kind::Text);
        EXPECT_FALSE(label.greyed) << "the first label is the pressable button's";
    }
    // The three labels share one name, so find can reach just the first. Counting the greyed ones
    // covers the other two, those of Off and Held; their text colour is the default white before
    // greying.
    int greyLabels = 0;
    for (const DrawList::Element& element : list.elements)
        greyLabels +=
            element.kind == Kind::Text && element.greyed && element.color == DrawList::Greyed(Color::White());
    EXPECT_EQ(greyLabels, 2);
    EXPECT_GT(find(list, "Icon", Kind::Image).cornerRadius, 0.0f);
    EXPECT_EQ(find(list, "Plain", Kind::Image).cornerRadius, 0.0f);
    EXPECT_EQ(find(list, "Plain", Kind::Image).raise, 0.0f);

    // A finger down on Go presses it; one on the greyed button presses nothing.
    InputSystem::Current().QueueFingerDown(0, Vector2(500, 800));
    test.Step();
    list = DrawList::Collect(1000, 1000);
    EXPECT_TRUE(find(list, "Go", Kind::Image).pressed);
    // The finger stays down and slides from Go to Off. Go has to rise again, and Off must not take
    // over the press, since it cannot be pressed.
    InputSystem::Current().QueueFingerMove(0, Vector2(500, 500));
    test.Step();
    list = DrawList::Collect(1000, 1000);
    EXPECT_FALSE(find(list, "Go", Kind::Image).pressed);
    EXPECT_FALSE(find(list, "Off", Kind::Image).pressed);
    InputSystem::Current().QueueFingerUp(0);
}

// Labels in the world read from wherever the camera stands: a world-space text turns to face it about
// its rect's centre, keeping its size; a world-space image (a pad's fill) stays in its plane.
TEST(DrawList, WorldTextsTurnToTheCameraAndWorldImagesKeepTheirPlane) {
    TestEngine test;
    Camera& camera = test.Spawn<Camera>("Camera");
    camera.transform().SetPosition({0, 10, 8});
    camera.transform().SetEulerAngles({45, 180, 0});  // looking down toward -z
    GameObject& canvas = GameObject::Create("Label");
    // The canvas keeps its scale of 1, so these sizes are world units.
    canvas.AddComponent<RectTransform>().sizeDelta = {2, 1};
    canvas.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
    canvas.transform().SetPosition({1, 2, 3});  // facing +z: from the camera its back is seen
    auto& text = canvas.AddComponent<Text>();
    text.text = "SALES";
    text.fontSize = 0.8f;
    GameObject& pad = GameObject::Create("Fill", canvas.transform());
    pad.AddComponent<RectTransform>().sizeDelta = {2, 1};
    pad.AddComponent<Image>();

    const DrawList list = DrawList::Collect(100, 100);
    ASSERT_EQ(list.elements.size(), 2u);
    const auto& w = list.elements[0].worldCorners;
    // The expected directions are taken from the camera itself, so the check holds for whatever
    // angle is set above.
    const Vector3 right = camera.transform().right(), up = camera.transform().up();
    EXPECT_NEAR(glm::length((w[0] + w[2]) * 0.5f - Vector3(1, 2, 3)), 0.0f, 1e-4f) << "centred where it was";
    // The projection on the camera's right gives the width of 2, and the cross product of zero
    // below rules out any part of the edge pointing elsewhere. Together they fix both length and
    // direction.
    EXPECT_NEAR(glm::dot(w[1] - w[0], right), 2.0f, 1e-4f) << "along the camera's right, as wide as its rect";
    EXPECT_NEAR(glm::dot(w[3] - w[0], up), 1.0f, 1e-4f) << "along the camera's up";
    EXPECT_NEAR(glm::length(glm::cross(w[1] - w[0], right)), 0.0f, 1e-4f);
    const auto& image = list.elements[1].worldCorners;
    EXPECT_NEAR(image[1].x - image[0].x, 2.0f, 1e-4f) << "the image keeps the canvas plane";
    // The canvas is not rotated, so its plane is z = 3, and the image's corner must still lie in
    // it although the text beside it has turned.
    EXPECT_NEAR(image[1].z, 3.0f, 1e-4f);
}

// A world panel's button looks pressable too, sized in its plane's units whatever the screen: rounded,
// standing on its lip, sunk under a finger on it; greyed it lies flat, a plain image stays square.
TEST(DrawList, WorldButtonsStandProudInTheirPlaneAndSinkUnderAFinger) {
    TestEngine test;
    Screen::SetSize(1000, 1000);
    Camera& camera = test.Spawn<Camera>("Camera");
    // With a field of view of 90 degrees at a distance of 10, half the screen covers 10 world
    // units, so one unit is 50 pixels. Send is thus about 50 by 25 pixels, with its centre at
    // (450, 500).
    camera.fieldOfView = 90.0f;
    camera.transform().SetPosition({0, 0, -10});
    GameObject& panel = GameObject::Create("Panel");
    panel.AddComponent<RectTransform>().sizeDelta = {4, 2};
    panel.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
    // Adds an image of 1 by 0.5 world units to the panel and returns its object, so the caller may
    // turn it into a button or leave it plain.
    auto image = [&panel](const char* name, Vector2 at) -> GameObject& {
        GameObject& object = GameObject::Create(name, panel.transform());
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchoredPosition = at;
        rect.sizeDelta = {1, 0.5f};
        object.AddComponent<Image>();
        return object;
    };
    image("Send", {-1, 0}).AddComponent<Button>();
    image("Watch", {1, 0}).AddComponent<Button>().interactable = false;
    image("Plain", {0, 0.75f});
    GameObject::Create("EventSystem").AddComponent<EventSystem>();

    auto find = [](const DrawList& list, const char* name) {
        for (const DrawList::Element& element : list.elements)
            if (element.name == name) return element;
        ADD_FAILURE() << "no " << name;
        return DrawList::Element{};
    };
    DrawList list = DrawList::Collect(1000, 1000);
    const DrawList::Element send = find(list, "Send");
    // The radius is 0.22 of the rect's height of 0.5, that is 0.11 world units. Neither this nor
    // the raise may be in pixels, or the button would look wrong on its small panel.
    EXPECT_NEAR(send.cornerRadius, 0.22f * 0.5f, 1e-5f);
    EXPECT_NEAR(send.raise, 0.05f, 1e-5f);
    EXPECT_FALSE(send.pressed);
    EXPECT_EQ(find(list, "Watch").raise, 0.0f);
    // A button that cannot be pressed loses its lip but keeps its round corners, which still sets
    // it apart from a plain image.
    EXPECT_GT(find(list, "Watch").cornerRadius, 0.0f);
    EXPECT_EQ(find(list, "Plain").cornerRadius, 0.0f);

    // The finger position is computed from the button's world centre, so the test keeps working if
    // the camera setup changes.
    const Vector3 onSend = camera.WorldToScreenPoint({-1, 0, 0});
    InputSystem::Current().QueueFingerDown(0, Vector2(onSend.x, onSend.y));
    test.Step();
    list = DrawList::Collect(1000, 1000);
    EXPECT_TRUE(find(list, "Send").pressed);
    InputSystem::Current().QueueFingerUp(0);
}

TEST(DrawList, ARenderImageShowsItsCameraViewOfTheSolidsWithinItsReach) {
    TestEngine test;
    Screen::SetSize(400, 800);
    GameObject::Create("MainCamera").AddComponent<Camera>();
    MeshObject("Near", Color(1, 0, 0, 1));
    GameObject& stage = GameObject::Create("Stage");
    // The stage lies 2000 units below the rest of the scene, so distance alone separates what the
    // preview sees from the main scene.
    stage.transform().SetPosition({0, -2000, 0});
    MeshObject("Model", Color(0, 1, 0, 1)).transform().SetPosition({0, -2000, 3});
    GameObject& previewObject = GameObject::Create("PreviewCamera", stage.transform());
    Camera& preview = previewObject.AddComponent<Camera>();
    // The model is 3 units in front of this camera and Near about 2000 away, so a reach of 10
    // takes in the first and leaves out the second.
    preview.farClipPlane = 10.0f;
    preview.backgroundColor = Color(0.2f, 0.2f, 0.4f, 1.0f);

    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    GameObject& window = GameObject::Create("Preview", canvas.transform());
    auto& rect = window.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
    rect.sizeDelta = {200, 100};
    window.AddComponent<RenderImage>().sourceCamera = preview;

    DrawList list = DrawList::Collect(400, 800);
    EXPECT_TRUE(list.elements.empty()) << "the view is no quad of its own";
    ASSERT_EQ(list.views.size(), 1u);
    const DrawList::View& view = list.views.front();
    // The window is centred: 200 - 100 = 100 across and 400 - 50 = 350 up.
    EXPECT_EQ(view.screenRect, Rect(100, 350, 200, 100));
    EXPECT_EQ(view.clearColor, preview.backgroundColor);
    ASSERT_EQ(view.solids.size(), 1u) << "only the stage's model is within the preview's reach";
    EXPECT_EQ(view.solids.front().color, Color(0, 1, 0, 1));
    // The main list still holds both objects, the distant model included; the cut by reach applies
    // to the view's own list.
    EXPECT_EQ(list.solids.size(), 2u);

    // Switching off the camera's object is enough to remove the view, although the image that
    // refers to it stays active.
    previewObject.SetActive(false);
    EXPECT_TRUE(DrawList::Collect(400, 800).views.empty()) << "a camera that is off shows nothing";
}
