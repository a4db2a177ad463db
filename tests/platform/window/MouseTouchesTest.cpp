#include "platform/window/MouseTouches.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "support/TestEngine.h"

TEST(MouseTouches, WindowPointsBecomeScreenPixelsWithYUpAndTheDrawablesScale) {
    MouseTouches mouse;
    mouse.SetWindowSize({360, 640}, {720, 1280});  // a display at twice the density
    struct Case {
        Vector2 window, screen;
    };
    for (const Case& c : {Case{{0, 0}, {0, 1280}}, Case{{360, 640}, {720, 0}}, Case{{90, 160}, {180, 960}}}) {
        EXPECT_EQ(mouse.ToScreen(c.window), c.screen) << c.window.x << ", " << c.window.y;
    }
    mouse.SetWindowSize({0, 0}, {0, 0});  // a minimised window must not divide by zero
    EXPECT_EQ(mouse.ToScreen({0, 0}), Vector2(0, 1));
}

TEST(MouseTouches, PressDragReleaseIsOneFingerAndLosingTheWindowCancelsIt) {
    TestEngine test;
    MouseTouches mouse;
    mouse.SetWindowSize({100, 200}, {100, 200});
    mouse.Move({10, 10});  // hovering is not a touch
    test.Step();
    EXPECT_EQ(Input::touchCount(), 0);

    mouse.Press({10, 150});
    test.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 50));
    mouse.Move({30, 140});
    test.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 10));
    mouse.Release({40, 130});
    test.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(40, 70)) << "released where the mouse was let go";

    mouse.Press({50, 50});
    test.Step();
    mouse.Cancel();
    test.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_FALSE(mouse.isDown());
}

TEST(MouseTouches, AClickReachesAButtonOnlyWhenPressedAndReleasedOnIt) {
    TestEngine test;
    Screen::SetSize(400, 400);
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    GameObject& buttonObject = GameObject::Create("Button", canvas.transform());
    auto& rect = buttonObject.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0, 0};
    rect.sizeDelta = {100, 100};  // screen (0,0)-(100,100): the window's bottom left corner
    buttonObject.AddComponent<Image>();
    int clicks = 0;
    buttonObject.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
    GameObject::Create("EventSystem").AddComponent<EventSystem>();

    MouseTouches mouse;
    mouse.SetWindowSize({400, 400}, {400, 400});
    struct Case {
        Vector2 press, release;
        int clicks;
        const char* what;
    };
    for (const Case& c : {Case{{50, 350}, {60, 340}, 1, "pressed and released on the button"},
                          Case{{50, 350}, {300, 100}, 0, "dragged off the button"},
                          Case{{300, 100}, {50, 350}, 0, "dragged onto the button"}}) {
        clicks = 0;
        mouse.Press(c.press);
        test.Step();
        EXPECT_TRUE(Input::IsPointerOverInterface() == (c.press.x < 100)) << c.what;
        mouse.Release(c.release);
        test.Step();
        EXPECT_EQ(clicks, c.clicks) << c.what;
    }
}

TEST(MouseTouches, APressThatMovesOnAScrollRectDragsItAndClicksNothing) {
    TestEngine test;
    Screen::SetSize(400, 400);
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    GameObject& view = GameObject::Create("View", canvas.transform());
    view.AddComponent<RectTransform>().Stretch();
    view.AddComponent<Image>();
    GameObject& content = GameObject::Create("Content", view.transform());
    RectTransform& contentRect = content.AddComponent<RectTransform>();
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.vertical = false;
    scroll.inertia = false;
    scroll.content = contentRect;
    GameObject& buttonObject = GameObject::Create("Button", content.transform());
    buttonObject.AddComponent<RectTransform>().sizeDelta = {400, 400};
    buttonObject.AddComponent<Image>();
    int clicks = 0, ends = 0;
    buttonObject.AddComponent<Button>().onClick.AddListener([&clicks] { ++clicks; });
    scroll.onEndDrag.Add([&ends](Vector2) { ++ends; });
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    test.Step();

    MouseTouches mouse;
    mouse.SetWindowSize({400, 400}, {400, 400});
    mouse.Press({200, 200});
    mouse.Move({205, 200});  // within the threshold: still a tap
    EXPECT_FALSE(scroll.isDragging());
    mouse.Release({205, 200});
    EXPECT_EQ(clicks, 1);

    mouse.Press({200, 200});
    mouse.Move({150, 200});
    EXPECT_TRUE(scroll.isDragging());
    mouse.Move({100, 210});
    mouse.Release({100, 210});
    EXPECT_FLOAT_EQ(contentRect.anchoredPosition.x, -100.0f);
    EXPECT_FLOAT_EQ(contentRect.anchoredPosition.y, 0.0f);
    EXPECT_EQ(clicks, 1) << "a drag is no tap";
    EXPECT_EQ(ends, 1);
}

TEST(MouseTouches, APressOnAWorldButtonClicksItAndIsOverTheInterface) {
    TestEngine test;
    Screen::SetSize(400, 400);
    auto& camera = GameObject::Create("Main Camera").AddComponent<Camera>();
    camera.fieldOfView = 90.0f;
    camera.transform().SetPosition({0, 8, -10});
    camera.transform().LookAt({0, 0, 0});
    // A panel over a treasure, turned to the camera, its one button on the right half.
    GameObject& panel = GameObject::Create("WorldPanel");
    panel.transform().SetPosition({0, 1, 0});
    panel.transform().LookAt({0, 9, -10});
    panel.AddComponent<Canvas>().renderMode = Canvas::RenderMode::WorldSpace;
    panel.AddComponent<RectTransform>().sizeDelta = {2, 1};
    GameObject& worldButton = GameObject::Create("WorldButton", panel.transform());
    auto& worldRect = worldButton.AddComponent<RectTransform>();
    worldRect.anchoredPosition = {0.5f, 0};
    worldRect.sizeDelta = {1, 1};
    worldButton.AddComponent<Image>();
    int worldClicks = 0;
    worldButton.AddComponent<Button>().onClick.AddListener([&worldClicks] { ++worldClicks; });
    // A screen button over the whole window, shown for one case.
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<Canvas>();
    GameObject& screenButton = GameObject::Create("ScreenButton", canvas.transform());
    screenButton.AddComponent<RectTransform>().Stretch();
    screenButton.AddComponent<Image>();
    int screenClicks = 0;
    screenButton.AddComponent<Button>().onClick.AddListener([&screenClicks] { ++screenClicks; });
    GameObject::Create("EventSystem").AddComponent<EventSystem>();

    MouseTouches mouse;
    mouse.SetWindowSize({400, 400}, {400, 400});
    const auto window = [&camera, &panel](Vector2 local) {
        const Vector3 screen = camera.WorldToScreenPoint(panel.transform().TransformPoint(Vector3(local, 0)));
        return Vector2(screen.x, 400.0f - screen.y);
    };
    struct Case {
        Vector2 press;
        bool screenPanelShown;
        bool overInterface;
        int worldClicks, screenClicks;
        const char* what;
    };
    for (const Case& c : {Case{window({0.5f, 0}), false, true, 1, 0, "on the world button"},
                          Case{window({-0.5f, 0}), false, false, 0, 0, "beside it, on the panel"},
                          Case{window({0.5f, 0}), true, true, 0, 1, "behind a screen panel"}}) {
        worldClicks = screenClicks = 0;
        screenButton.SetActive(c.screenPanelShown);
        mouse.Press(c.press);
        test.Step();
        EXPECT_EQ(Input::IsPointerOverInterface(), c.overInterface) << c.what;
        mouse.Release(c.press);
        test.Step();
        EXPECT_EQ(worldClicks, c.worldClicks) << c.what;
        EXPECT_EQ(screenClicks, c.screenClicks) << c.what;
    }
}
