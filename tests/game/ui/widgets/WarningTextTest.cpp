/*
 * Drives a warning message through its pop, wait and fade on simulated time and checks its scale,
 * text alpha and active flag at chosen moments. The fixture wires a widget to a text and, unless
 * told otherwise, a background image, then runs one frame so that the widget has started before a
 * test shows anything. A show during a running message is dropped; the end of the fade or a hide
 * lets the next one in.
 */
#include <gtest/gtest.h>

#include "game/ui/widgets/WarningText.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/TestEngine.h"

namespace {

class Warning : public ::testing::Test {
protected:
    explicit Warning(bool withBackground = true) {
        GameObject& object = GameObject::Create("Warning");
        // The object stays inactive until its fields are set, so the widget wakes with its text
        // and background in place.
        object.SetActive(false);
        widget = &object.AddComponent<WarningText>();
        text = &GameObject::Create("Text", object.transform()).AddComponent<Text>();
        widget->warningText = text;
        if (withBackground) {
            background = &GameObject::Create("Background", object.transform()).AddComponent<Image>();
            background->color = {0.2f, 0.3f, 0.4f, 0.8f};
            widget->bgImage = background;
        }
        object.SetActive(true);
        engine.Step();  // starts: scale 0, background colour captured
    }
    float Scale() const { return widget->transform().localScale().x; }

    TestEngine engine;
    WarningText* widget = nullptr;
    Text* text = nullptr;
    Image* background = nullptr;
};

class WarningWithoutBackground : public Warning {
protected:
    // The background pointer and the widget's bgImage both stay unset here.
    WarningWithoutBackground() : Warning(false) {}
};

}  // namespace

TEST_F(Warning, ASecondShowWhileShownIsDroppedUntilTheFirstHasFaded) {
    EXPECT_EQ(Scale(), 0.0f);
    widget->ShowWarningText(-1.0f);
    engine.StepSeconds(1.0);  // popped and waited
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    const float alphaBefore = text->color.a;
    widget->ShowWarningText(-1.0f);  // dropped: nothing restarts
    engine.Step();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    // The fade is only about to begin at 1.0 s, so the alpha may be equal or lower, but not
    // higher.
    EXPECT_LE(text->color.a, alphaBefore);
    EXPECT_TRUE(widget->isActive());

    engine.StepSeconds(1.5);  // 2.5 s with the defaults
    EXPECT_FALSE(widget->isActive());
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_FLOAT_EQ(text->color.a, 0.0f);
    EXPECT_EQ(background->color, Color(0.2f, 0.3f, 0.4f, 0.8f));  // restored for the next show

    widget->ShowWarningText(-1.0f);  // taken again
    EXPECT_TRUE(widget->isActive());
    // No frame has run since the show: the full alpha is set by the call itself.
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);
}

TEST_F(Warning, TheFadeTakesTheGivenDurationOrTheWidgetsOwnForANegativeOne) {
    struct Case {
        float argument;
        double endsAfter;  // pop 0.5 + wait 0.5 + fade
    };
    // The widget's own fade lasts 1.5 s, so -1 ends at 0.5 + 0.5 + 1.5 = 2.5 s, while 3.0 ends at
    // 4.0 s. Both cases use the same widget, so the second needs the first message to be over.
    for (const Case c : {Case{-1.0f, 2.5}, Case{3.0f, 4.0}}) {
        SCOPED_TRACE(c.argument);
        widget->ShowWarningText(c.argument);
        engine.StepSeconds(c.endsAfter - 0.1);
        EXPECT_TRUE(widget->isActive());
        EXPECT_GT(text->color.a, 0.0f);
        engine.StepSeconds(0.15);
        EXPECT_FALSE(widget->isActive());
    }
}

TEST_F(WarningWithoutBackground, StillFadesItsText) {
    widget->ShowWarningText(-1.0f);
    // The fade starts at 1.0 s and lasts 1.5 s, so 1.75 s is halfway through it. The strict bounds
    // do not depend on the shape of the curve.
    engine.StepSeconds(1.75);
    EXPECT_GT(text->color.a, 0.0f);
    EXPECT_LT(text->color.a, 1.0f);
    engine.StepSeconds(0.8);
    EXPECT_FALSE(widget->isActive());
    EXPECT_FLOAT_EQ(text->color.a, 0.0f);
}

TEST_F(Warning, HidingEndsTheMessageAndLetsTheNextShowIn) {
    widget->HideWarningText();  // not shown: nothing
    EXPECT_FALSE(widget->isActive());
    widget->ShowWarningText(-1.0f);
    // 0.3 s lies inside the 0.5 s pop, so the hide cuts off a scale that is still changing.
    engine.StepSeconds(0.3);
    widget->HideWarningText();
    EXPECT_FALSE(widget->isActive());
    EXPECT_EQ(Scale(), 0.0f);
    engine.StepSeconds(3.0);
    EXPECT_EQ(Scale(), 0.0f);  // the killed sequence does not come back
    widget->ShowWarningText(-1.0f);
    EXPECT_TRUE(widget->isActive());
}

TEST_F(Warning, WithoutAutoHideItStaysAndPulsesUntilHidden) {
    widget->autoHideActive = false;
    widget->animateAfterPopOut = true;
    widget->ShowWarningText(-1.0f);
    // Twice the 2.5 s that a message with auto-hide lasts.
    engine.StepSeconds(5.0);
    EXPECT_TRUE(widget->isActive());
    EXPECT_FLOAT_EQ(text->color.a, 1.0f);
    EXPECT_GE(Scale(), 1.0f);
    // The pulse moves between 1 and 1.1; the small extra allows for float rounding.
    EXPECT_LE(Scale(), 1.1f + 1e-4f);
    widget->HideWarningText();
    engine.StepSeconds(1.0);
    EXPECT_EQ(Scale(), 0.0f);
}
