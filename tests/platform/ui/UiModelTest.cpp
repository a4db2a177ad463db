/*
 * Checks layout, hit testing, clicks, scrolling, tweens and camera projection against hand-worked
 * numbers. The fixture builds one canvas on a 1000 x 2000 screen; its tests hang elements under
 * it, change a property and read the effect through screenRect(), the event system or a click
 * counter. Layout and hit tests are read straight after a change, with no frame in between, while
 * queued touches and tweens need engine steps first. The screen size is static state shared by the
 * tests, so it is set before anything is measured.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTweens.h"
#include "support/TestEngine.h"

namespace {

// A screen-space canvas of 1000 x 2000 pixels with helpers to hang elements under it.
class UiScene : public ::testing::Test {
protected:
    // The engine member is already built when this body runs, so it exists before the first object
    // is created.
    UiScene() {
        Screen::SetSize(1000, 2000);
        GameObject& root = GameObject::Create("Canvas");
        root.AddComponent<RectTransform>();
        canvas = &root.AddComponent<Canvas>();
    }

    // Anchors are fractions of the parent's rect, and `size` is added to the span between them.
    // With equal anchors the span is zero and `size` is the plain size; stretched across a 1000
    // wide parent, a width of -20 gives 980. The pivot keeps its default, the centre, until a test
    // changes it.
    RectTransform& Element(const char* name, Transform& parent, Vector2 anchorMin, Vector2 anchorMax,
                           Vector2 position, Vector2 size) {
        GameObject& object = GameObject::Create(name, parent);
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        return rect;
    }
    // A 200 x 200 image centred at (500, 1000).
    Image& CentreImage(Transform& parent, const char* name = "Image") {
        return Element(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200})
            .gameObject()
            .AddComponent<Image>();
    }

    // Declared first, so it is built before the canvas pointer is filled and outlives the
    // fixture's use of it.
    TestEngine engine;
    Canvas* canvas = nullptr;
};

// A listener bound as object plus member function. Unlike a lambda, the pair can be named again,
// so it can be removed without a handle.
class Counter {
public:
    void OnClick() { ++clicks; }
    int clicks = 0;
};

}  // namespace

TEST_F(UiScene, AButtonIsClickedByCallingItAndListenersLeaveByHandleOrIdentity) {
    auto& button = CentreImage(canvas->transform()).gameObject().AddComponent<Button>();
    Counter counter;
    int lambdaClicks = 0;
    const auto handle = button.onClick.AddListener([&] { ++lambdaClicks; });
    button.onClick.AddListener(&counter, &Counter::OnClick);

    EXPECT_TRUE(button.Click());
    EXPECT_EQ(lambdaClicks, 1);
    EXPECT_EQ(counter.clicks, 1);

    button.onClick.RemoveListener(handle);
    EXPECT_TRUE(button.onClick.RemoveListener(&counter, &Counter::OnClick));
    EXPECT_FALSE(button.onClick.RemoveListener(&counter, &Counter::OnClick));
    button.Click();
    EXPECT_EQ(lambdaClicks, 1);
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(UiScene, AButtonRefusesClicksWhileNotInteractableHiddenOrInANonInteractableGroup) {
    auto& button = CentreImage(canvas->transform()).gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });

    button.interactable = false;
    EXPECT_FALSE(button.Click());
    button.interactable = true;

    // The group sits on the button's parent, so the refusal below is inherited; the button's own
    // flag is true again by now.
    auto& group = canvas->gameObject().AddComponent<CanvasGroup>();
    group.interactable = false;
    EXPECT_FALSE(button.Click());
    group.SetEnabled(false);  // a disabled group counts as absent
    EXPECT_TRUE(button.Click());

    button.gameObject().SetActive(false);
    EXPECT_FALSE(button.Click());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiScene, ListenersRemovedDuringAClickAreNotCalledAndAddedOnesWait) {
    auto& button = CentreImage(canvas->transform()).gameObject().AddComponent<Button>();
    int second = 0, late = 0;
    // Captured by reference, because the first listener is registered before this handle exists.
    // The real value is in place by the first click.
    ClickEvent::Handle secondHandle = 0;
    button.onClick.AddListener([&] {
        button.onClick.RemoveListener(secondHandle);
        button.onClick.AddListener([&] { ++late; });
    });
    secondHandle = button.onClick.AddListener([&] { ++second; });
    button.Click();
    EXPECT_EQ(second, 0);
    EXPECT_EQ(late, 0);
    // The first listener runs again: it removes a handle that is already gone, which has to be
    // harmless, and adds another late listener. That one waits too, so late becomes 1 and not 2.
    button.Click();
    EXPECT_EQ(late, 1);
}

TEST_F(UiScene, RectsFollowTheirAnchorsWhenTheScreenIsResized) {
    Transform& root = canvas->transform();
    // Stretched with 10 px insets on every side.
    RectTransform& inset = Element("Inset", root, {0, 0}, {1, 1}, {0, 0}, {-20, -20});
    // 100 x 50, pivot at its top-right corner, 5 px in from the top-right corner of the screen.
    RectTransform& corner = Element("Corner", root, {1, 1}, {1, 1}, {-5, -5}, {100, 50});
    // The pivot is the point that anchoredPosition places. Here the top-right corner lands on
    // (1000 - 5, 2000 - 5), so the 100 x 50 rect starts at (895, 1945).
    corner.pivot = {1, 1};
    // The bottom half of the inset, nested.
    RectTransform& half = Element("Half", inset.transform(), {0, 0}, {1, 0.5f}, {0, 0}, {0, 0});

    struct Case {
        int width, height;
        Rect inset, corner, half;
    };
    // At 800 x 600 the inset is 780 x 580, and half of that height gives the nested rect 290. The
    // corner keeps its size and just moves with its anchor.
    const Case cases[] = {
        {1000, 2000, {10, 10, 980, 1980}, {895, 1945, 100, 50}, {10, 10, 980, 990}},
        {800, 600, {10, 10, 780, 580}, {695, 545, 100, 50}, {10, 10, 780, 290}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // No engine step follows the resize: the rects read below must already answer for the new
        // size.
        Screen::SetSize(c.width, c.height);
        EXPECT_EQ(inset.screenRect(), c.inset);
        EXPECT_EQ(corner.screenRect(), c.corner);
        EXPECT_EQ(half.screenRect(), c.half);
    }
    EXPECT_EQ(corner.rect(), Rect(-100, -50, 100, 50));  // local, about its pivot
}

// A canvas made for a 1080 x 1920 phone keeps its proportions on other screens: anchors and sizes are
// in the reference's units, the root still covers the whole screen, and hit tests follow the drawn rects.
TEST_F(UiScene, AScalerLaysTheCanvasOutInItsReferenceUnits) {
    CanvasScaler& scaler = canvas->gameObject().AddComponent<CanvasScaler>();
    RectTransform& root = *canvas->GetComponent<RectTransform>();
    // 280 x 72 at the top left, 24 units in from both edges.
    RectTransform& counter = Element("Counter", canvas->transform(), {0, 1}, {0, 1}, {24, -24}, {280, 72});
    // Makes the position name the top-left corner, so the 24 units are measured from the element's
    // edges and not its centre.
    counter.pivot = {0, 1};
    struct Case {
        int width, height;
        float match, scale;
        Rect counter;
    };
    // The expected scale blends screen width / 1080 and screen height / 1920 by powers, with match
    // as the exponent of the height. For 2160 x 1920 the ratios are 2 and 1, so match 0.5 gives
    // sqrt(2) and not the average 1.5. The y values count down from the top: at 720 x 1280, 1280 -
    // 16 - 48 = 1216.
    const Case cases[] = {
        {1080, 1920, 0.5f, 1.0f, {24, 1824, 280, 72}},
        {720, 1280, 0.5f, 2.0f / 3.0f, {16, 1216, 280 * 2.0f / 3.0f, 48}},
        // A window wider than a phone: by width, by height, or between them.
        {2160, 1920, 0.0f, 2.0f, {48, 1728, 560, 144}},
        {2160, 1920, 1.0f, 1.0f, {24, 1824, 280, 72}},
        {2160, 1920, 0.5f, std::sqrt(2.0f), {24 * std::sqrt(2.0f), 1920 - 96 * std::sqrt(2.0f), 280 * std::sqrt(2.0f), 72 * std::sqrt(2.0f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " match " << c.match);
        Screen::SetSize(c.width, c.height);
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactor(), c.scale, 1e-4f);
        const Rect screen = root.screenRect();
        EXPECT_NEAR(screen.width, static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(screen.height, static_cast<float>(c.height), 1e-2f);
        const Rect shown = counter.screenRect();
        EXPECT_NEAR(shown.x, c.counter.x, 1e-2f);
        EXPECT_NEAR(shown.y, c.counter.y, 1e-2f);
        EXPECT_NEAR(shown.width, c.counter.width, 1e-2f);
        EXPECT_NEAR(shown.height, c.counter.height, 1e-2f);
    }
    // The loop ended on another screen, so the 2/3 scale is set up again. Both points below lie
    // within the element's height, scaled or not, so x alone tells the two rects apart.
    Screen::SetSize(720, 1280);
    scaler.matchWidthOrHeight = 0.5f;
    counter.gameObject().AddComponent<Image>();
    auto& events = GameObject::Create("EventSystem").AddComponent<EventSystem>();
    EXPECT_TRUE(events.IsPointerOverGameObject(Vector2(190, 1220)));  // inside the drawn 16..202
    EXPECT_FALSE(events.IsPointerOverGameObject(Vector2(250, 1220)));  // inside the unscaled 24..304
    scaler.SetEnabled(false);
    EXPECT_EQ(counter.screenRect(), Rect(24, 1184, 280, 72)) << "without its scaler one pixel a unit";
}

TEST_F(UiScene, TheTransformScaleScalesAnElementAboutItsPivot) {
    Image& image = CentreImage(canvas->transform());
    image.transform().SetLocalScale({0.5f, 0.5f, 1.0f});
    EXPECT_EQ(image.GetComponent<RectTransform>()->screenRect(), Rect(450, 950, 100, 100));
    // All three axes become zero, so the rect has no area and even a point exactly on its pivot
    // must miss.
    image.transform().SetLocalScale(Vector3(0.0f));
    auto& events = GameObject::Create("EventSystem").AddComponent<EventSystem>();
    EXPECT_FALSE(events.IsPointerOverGameObject(Vector2(500, 1000)));  // a popped-in widget at scale 0
}

// Each switch is put back before the next rule is tried, so a failure points at a single rule.
TEST_F(UiScene, PointerOverHonoursCanvasGroupsRaycastTargetsAndActiveCanvases) {
    auto& events = GameObject::Create("EventSystem").AddComponent<EventSystem>();
    Image& image = CentreImage(canvas->transform());
    auto& group = canvas->gameObject().AddComponent<CanvasGroup>();
    const Vector2 inside{500, 1000}, outside{100, 100};

    EXPECT_TRUE(events.IsPointerOverGameObject(inside));
    EXPECT_FALSE(events.IsPointerOverGameObject(outside));

    group.blocksRaycasts = false;
    EXPECT_FALSE(events.IsPointerOverGameObject(inside));
    group.blocksRaycasts = true;

    group.alpha = 0.0f;
    EXPECT_FALSE(events.IsPointerOverGameObject(inside));
    // A group that ignores its parents is not faded by them.
    auto& own = image.gameObject().AddComponent<CanvasGroup>();
    own.ignoreParentGroups = true;
    EXPECT_TRUE(events.IsPointerOverGameObject(inside));
    own.ignoreParentGroups = false;
    group.alpha = 1.0f;

    image.raycastTarget = false;
    EXPECT_FALSE(events.IsPointerOverGameObject(inside));
    image.raycastTarget = true;

    canvas->SetEnabled(false);
    EXPECT_FALSE(events.IsPointerOverGameObject(inside));
    canvas->SetEnabled(true);
    EXPECT_TRUE(events.IsPointerOverGameObject(inside));
}

TEST_F(UiScene, TheEventSystemIsTheInputsInterfaceTestWhileEnabled) {
    CentreImage(canvas->transform());
    auto& events = GameObject::Create("EventSystem").AddComponent<EventSystem>();
    // Queued touches take effect in the next step. Finger 0 lands inside the image's 400..600 by
    // 900..1100, finger 1 outside.
    InputSystem::Current().QueueFingerDown(0, {500, 1000});
    InputSystem::Current().QueueFingerDown(1, {50, 50});
    engine.Step();
    EXPECT_TRUE(Input::IsPointerOverInterface());
    EXPECT_TRUE(Input::IsPointerOverInterface(0));
    EXPECT_FALSE(Input::IsPointerOverInterface(1));
    EXPECT_TRUE(events.IsPointerOverGameObject(0));

    // Finger 0 is still down on the image, so the answer turns false because of the event system
    // alone, with no further step.
    events.SetEnabled(false);
    EXPECT_FALSE(Input::IsPointerOverInterface(0));
    EXPECT_EQ(EventSystem::current, nullptr);
}

TEST_F(UiScene, ClickAtClicksTheTopmostButtonAndABlockerAboveItCatchesTheClick) {
    auto& events = GameObject::Create("EventSystem").AddComponent<EventSystem>();
    Image& below = CentreImage(canvas->transform(), "Below");
    auto& button = below.gameObject().AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // The button's own label: a hit on it clicks the button above it in the hierarchy.
    CentreImage(below.transform(), "Label");

    // The label is the topmost hit, as a child lies above its parent. It has no Button, so the
    // click climbs to the one on Below.
    EXPECT_TRUE(events.ClickAt({500, 1000}));
    EXPECT_FALSE(events.ClickAt({10, 10}));
    EXPECT_EQ(clicks, 1);

    // A later sibling on top, and a canvas with a higher order above that: both catch the click.
    Image& cover = CentreImage(canvas->transform(), "Cover");
    EXPECT_EQ(events.RaycastTop({500, 1000}), &cover.gameObject());
    // Neither the cover nor its parent has a Button, so the click ends here and must not fall
    // through to the one underneath.
    EXPECT_FALSE(events.ClickAt({500, 1000}));
    cover.gameObject().SetActive(false);

    GameObject& popupRoot = GameObject::Create("Popup");
    popupRoot.AddComponent<RectTransform>();
    popupRoot.AddComponent<Canvas>().sortingOrder = 5;
    Image& popup = CentreImage(popupRoot.transform(), "PopupImage");
    EXPECT_EQ(events.RaycastTop({500, 1000}), &popup.gameObject());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiScene, WorldCanvasesAreHitThroughTheCameraNearestFirstAndUnderScreenCanvases) {
    auto& events = GameObject::Create("EventSystem").AddComponent<EventSystem>();
    auto& camera = GameObject::Create("Main Camera").AddComponent<Camera>();
    camera.fieldOfView = 90.0f;
    camera.transform().SetPosition({0, 0, -10});
    // A world panel turned away a little, as one facing a camera that looks from the side.
    GameObject& panel = GameObject::Create("WorldPanel");
    panel.transform().SetPositionAndRotation({1, 2, 0}, Math::Euler(10.0f, 30.0f, 0.0f));
    panel.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
    panel.AddComponent<RectTransform>().sizeDelta = {4, 2};
    // In the panel's plane: (0.5, -0.5) to (1.5, 0.5).
    GameObject& world = Element("WorldButton", panel.transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0}, {1, 1})
                            .gameObject();
    world.AddComponent<Image>();
    int clicks = 0;
    world.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
    // Turns a point in a canvas's own plane into the pixel where the camera shows it, so the cases
    // can be written in panel units despite the panel's rotation.
    const auto at = [&camera](const Transform& plane, Vector2 local) {
        const Vector3 screen = camera.WorldToScreenPoint(plane.TransformPoint(Vector3(local, 0.0f)));
        return Vector2(screen.x, screen.y);
    };

    struct Case {
        Vector2 local;
        bool hit;
        const char* what;
    };
    // The button ends at x = 1.5 and y = 0.5, so 1.45 and 0.45 are inside by 0.05 and 1.6 is
    // outside by 0.1. The panel has no image of its own, so a point beside the button hits
    // nothing.
    for (const Case& c : {Case{{1.0f, 0.0f}, true, "on the world button"},
                          Case{{1.45f, 0.45f}, true, "inside its corner"},
                          Case{{-1.0f, 0.0f}, false, "beside it, on the panel"},
                          Case{{1.6f, 0.0f}, false, "just past its edge"}}) {
        EXPECT_EQ(events.RaycastTop(at(panel.transform(), c.local)), c.hit ? &world : nullptr) << c.what;
    }
    const Vector2 onButton = at(panel.transform(), {1.0f, 0.0f});
    EXPECT_TRUE(events.ClickAt(onButton));
    EXPECT_EQ(clicks, 1);

    // A screen panel over the point lies above every world canvas.
    Image& screenPanel = Element("ScreenPanel", canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0})
                             .gameObject()
                             .AddComponent<Image>();
    EXPECT_EQ(events.RaycastTop(onButton), &screenPanel.gameObject());
    EXPECT_FALSE(events.ClickAt(onButton));
    screenPanel.gameObject().SetActive(false);

    // A nearer world canvas covers it; one behind the camera does not.
    GameObject& nearer = GameObject::Create("NearerPanel");
    nearer.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
    nearer.AddComponent<RectTransform>().sizeDelta = {100, 100};
    Image& cover = nearer.AddComponent<Image>();
    // At z = -5 the canvas is 5 units in front of the camera, about half as far as the panel. At z
    // = -12 it is 2 units behind the camera, where the ray's line extended backwards would still
    // meet it.
    nearer.transform().SetPosition({0, 0, -5});
    EXPECT_EQ(events.RaycastTop(onButton), &cover.gameObject());
    nearer.transform().SetPosition({0, 0, -12});
    EXPECT_EQ(events.RaycastTop(onButton), &world);

    camera.SetEnabled(false);  // no camera, no ray
    EXPECT_EQ(events.RaycastTop(onButton), nullptr);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiScene, ADraggedScrollRectMovesItsContentOnItsAxesAndReportsTheDrag) {
    RectTransform& viewport = Element("Viewport", canvas->transform(), {0, 0}, {1, 1}, {0, 0}, {0, 0});
    RectTransform& content = Element("Content", viewport.transform(), {0, 0}, {0, 1}, {0, 0}, {3000, 0});
    auto& scroll = viewport.gameObject().AddComponent<ScrollRect>();
    scroll.content = &content;
    scroll.vertical = false;
    scroll.inertia = false;
    int begins = 0, drags = 0, ends = 0;
    scroll.onBeginDrag.Add([&](Vector2) { ++begins; });
    scroll.onDrag.Add([&](Vector2) { ++drags; });
    scroll.onEndDrag.Add([&](Vector2) { ++ends; });

    engine.Step();
    scroll.Drag({0, 0});  // no drag begun: ignored
    scroll.BeginDrag({500, 500});
    scroll.Drag({400, 560});
    // The pointer moved by (400 - 500, 560 - 500) = (-100, 60). The content follows x one to one,
    // and the 60 is dropped because vertical is off.
    EXPECT_EQ(content.anchoredPosition, Vector2(-100, 0));
    EXPECT_LT(scroll.velocity().x, 0.0f);
    scroll.EndDrag({400, 560});
    EXPECT_EQ(scroll.velocity(), Vector2(0.0f));
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(drags, 1);
    EXPECT_EQ(ends, 1);
}

TEST_F(UiScene, UiTweensDriveTheirPropertyAndEndWithTheirComponent) {
    Image& image = CentreImage(canvas->transform());
    auto& rect = *image.GetComponent<RectTransform>();
    UiTweens::Fade(image, 0.0f, 1.0f);
    UiTweens::AnchorPos(rect, {100, 50}, 0.5f);
    UiTweens::FillAmount(image, 0.25f, 0.5f);
    engine.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(image.color.a, 0.0f);
    EXPECT_FLOAT_EQ(image.color.r, 1.0f);
    EXPECT_EQ(rect.anchoredPosition, Vector2(100, 50));
    EXPECT_FLOAT_EQ(image.fillAmount, 0.25f);

    UiTweens::SizeDelta(rect, {0, 0}, 1.0f);
    // The size tween has just begun when its object goes. It has to be dropped too, or it would
    // keep writing to a RectTransform that no longer exists.
    Destroy(image.gameObject());
    engine.Step(2);
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST(Camera, WorldToScreenPointMapsTheViewCentreAndEdges) {
    TestEngine engine;
    Screen::SetSize(1000, 2000);
    EXPECT_EQ(Camera::main(), nullptr);
    auto& camera = engine.Spawn<Camera>("Main Camera");
    camera.fieldOfView = 90.0f;
    camera.transform().SetPosition({0, 0, -10});
    EXPECT_EQ(Camera::main(), &camera);

    // x and y are pixels, while z is the distance along the view: from -10 to 0 makes 10.
    const Vector3 centre = camera.WorldToScreenPoint({0, 0, 0});
    EXPECT_NEAR(centre.x, 500.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 1000.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    // With a 90 degree view, a point as far up as it is away sits on the top edge.
    EXPECT_NEAR(camera.WorldToScreenPoint({0, 10, 0}).y, 2000.0f, 1e-2f);
    // The 90 degrees are vertical. At distance 10 half the view is 10 units high and, on a 1000 x
    // 2000 screen, 5 units wide, so x = 5 sits on the right edge.
    EXPECT_NEAR(camera.WorldToScreenPoint({5, 0, 0}).x, 500.0f + 500.0f * 5.0f / 5.0f, 1e-2f);
    // A negative z is what marks a point behind the camera, so check it before using the pixel.
    EXPECT_LT(camera.WorldToScreenPoint({0, 0, -20}).z, 0.0f);

    // A screen point's direction leads back to it, from a turned camera too.
    camera.transform().SetRotation(Math::Euler(25.0f, -40.0f, 0.0f));
    for (const Vector2& point : {Vector2(500, 1000), Vector2(0, 0), Vector2(1000, 2000), Vector2(130, 1700)}) {
        // A round trip: any point along the direction, here 7 units out, must project back to the
        // starting pixel. The turn and the offset from the origin make a mix-up of world and
        // camera space show.
        const Vector3 direction = camera.ScreenPointToDirection(point);
        EXPECT_NEAR(glm::length(direction), 1.0f, 1e-5f);
        const Vector3 back = camera.WorldToScreenPoint(camera.transform().position() + direction * 7.0f);
        EXPECT_NEAR(back.x, point.x, 0.05f) << point.x << ", " << point.y;
        EXPECT_NEAR(back.y, point.y, 0.05f) << point.x << ", " << point.y;
        EXPECT_GT(back.z, 0.0f);
    }
}
