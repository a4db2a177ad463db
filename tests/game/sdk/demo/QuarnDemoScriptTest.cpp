/*
 * Drives the demo panel through a gui that records instead of drawing, so a click is just one more
 * draw in which a single button answers true. Click builds a RecordingGui, lets
 * ImmediateGuiPanels::DrawAll run the panels against it and hands back what they described.
 * Effects are then read from the component's public fields, from slots filled in the shared
 * Quarn::registry() and from the engine's log. The tests that click create a TestEngine first and
 * spawn the component in it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/sdk/demo/QuarnDemoScript.h"
#include "game/sdk/hub/Quarn.h"
#include "platform/ui/Screen.h"
#include "support/TestEngine.h"

namespace {

// Draws nothing: keeps what the panel described and clicks the button with the chosen caption.
class RecordingGui final : public ImmediateGui {
public:
    // Left empty it presses nothing, as long as no button is drawn with an empty caption.
    std::string click;
    std::vector<std::string> controls;
    std::vector<std::string*> fields;
    Color backgroundSeen;

    bool Button(const Rect&, const std::string& caption, int) override {
        controls.push_back(caption);
        // Sampled during the draw, because the colour counts at the moment a button is described;
        // with several buttons the last sample is kept.
        backgroundSeen = backgroundColor;
        return caption == click;
    }
    void TextField(const Rect&, std::string& text, int) override {
        controls.push_back("field");
        // Keeps the address and not a copy, so a test can tell which string the field edits. The
        // pointer is valid only while the owner of that string lives.
        fields.push_back(&text);
    }
};

// Clicks one button of every panel on the overlay, as a frame of the window host would.
RecordingGui Click(const std::string& caption) {
    RecordingGui gui;
    gui.click = caption;
    ImmediateGuiPanels::DrawAll(gui);
    return gui;
}

TEST(QuarnDemoScript, LayoutIsInFractionsOfTheScreenWithCaptionsScaledToItsWidth) {
    const auto layout = QuarnDemoScript::Layout(1000.0f, 2000.0f);
    struct Expected {
        const char* caption;
        float x, y, width, height;
        int fontSize;
    };
    // On a 1000 by 2000 screen the first row has x = 0.1 * 1000 = 100, y = 0.15 * 2000 = 300 and
    // width = 0.8 * 1000 = 800. Rows follow every 0.1 * 2000 = 200. The entries without a caption
    // are the two text fields.
    const Expected expected[] = {
        {"Show Rewarded", 100, 300, 800, 160, 35},     {"Show Interstitial", 100, 500, 800, 160, 35},
        {"Load Banner", 100, 700, 350, 160, 35},       {"Destroy Banner", 550, 700, 350, 160, 35},
        {"", 100, 900, 800, 160, 48},                  {"Get Remote Config", 100, 1100, 800, 160, 35},
        {"", 100, 1300, 800, 160, 48},
    };
    // Stops on a different count, since the loop below indexes expected by the size of the layout.
    ASSERT_EQ(layout.size(), std::size(expected));
    for (std::size_t i = 0; i < layout.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layout[i].caption, expected[i].caption);
        EXPECT_FLOAT_EQ(layout[i].rect.x, expected[i].x);
        EXPECT_FLOAT_EQ(layout[i].rect.y, expected[i].y);
        EXPECT_FLOAT_EQ(layout[i].rect.width, expected[i].width);
        EXPECT_FLOAT_EQ(layout[i].rect.height, expected[i].height);
        EXPECT_EQ(layout[i].fontSize, expected[i].fontSize);
    }
}

TEST(QuarnDemoScript, DrawnOnlyWhileEnabledOnABlueBackground) {
    TestEngine engine;
    QuarnDemoScript& demo = engine.Spawn<QuarnDemoScript>("QuarnDemo");
    RecordingGui drawn = Click("");
    EXPECT_EQ(drawn.controls, (std::vector<std::string>{"Show Rewarded", "Show Interstitial", "Load Banner",
                                                        "Destroy Banner", "field", "Get Remote Config", "field"}));
    EXPECT_EQ(drawn.backgroundSeen, QuarnDemoScript::background);
    ASSERT_EQ(drawn.fields.size(), 2u);
    EXPECT_EQ(drawn.fields[0], &demo.remoteConfigKey);
    EXPECT_EQ(drawn.fields[1], &demo.remoteConfigValue);
    demo.SetEnabled(false);
    EXPECT_TRUE(Click("").controls.empty());
}

TEST(QuarnDemoScript, GetRemoteConfigBeforeAnyValuesShowsTheDefault) {
    TestEngine engine;
    QuarnDemoScript& demo = engine.Spawn<QuarnDemoScript>("QuarnDemo");
    Click("Get Remote Config");
    EXPECT_EQ(demo.remoteConfigValue, "value");

    // Answers gold for this one key and the fallback otherwise, so the expected result also proves
    // that the panel passed its key on.
    Quarn::registry().FunctionRemoteConfigsGet = [](const std::string& key, const std::any& fallback) {
        return key == "key" ? std::any(std::string("gold")) : fallback;
    };
    Click("Get Remote Config");
    EXPECT_EQ(demo.remoteConfigValue, "gold");
    EXPECT_TRUE(engine.log().Contains("QuarnDemo.OnGUI Get Remote Config clicked"));
    EXPECT_TRUE(engine.log().Contains("QuarnDemo.GetRemoteConfig key: key , value: gold"));
}

TEST(QuarnDemoScript, ShowRewardedShowsOnlyAfterTheLoadCheckSucceeded) {
    TestEngine engine;
    engine.Spawn<QuarnDemoScript>("QuarnDemo");
    QuarnRegistry& hub = Quarn::registry();
    bool ready = false;
    int shows = 0;
    // ready is captured by reference, so setting it to true later changes the answer of the slot
    // already registered.
    hub.ActionMediationHasRewarded = [&ready](QuarnCallback onSuccess, QuarnFailCallback onFail) {
        if (ready) {
            onSuccess();
        } else {
            onFail("loading");
        }
    };
    hub.ActionMediationShowRewarded = [&shows](QuarnCallback onSuccess, QuarnFailCallback) {
        ++shows;
        onSuccess();
    };
    Click("Show Rewarded");
    EXPECT_EQ(shows, 0);
    EXPECT_TRUE(engine.log().Contains("QuarnDemo.ShowRewarded HasRewarded fail: loading"));
    ready = true;
    Click("Show Rewarded");
    EXPECT_EQ(shows, 1);
    EXPECT_TRUE(engine.log().Contains("QuarnDemo.ShowRewarded ShowRewarded success"));
}

}  // namespace
