/*
 * Compiled only in developer builds. The tests check the debug options on their own first: how the
 * setters clamp, and that dig values go out in one event on request. Then they check the console
 * that lists the options, sets them from text and runs them from buttons. A recording GUI stands
 * in for the screen: it collects the captions of a draw and can press a button during it, so the
 * tests follow the path from a click to the changed value or the sent event.
 */
#ifdef DIGSITE_DEVELOPER_BUILD
#include "game/services/debug/DebugOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/framework/events/EventManager.h"
#include "game/framework/events/GameEvents.h"
#include "game/gameplay/player/DigSettings.h"
#include "platform/debug/DebugConsole.h"
#include "platform/ui/ImmediateGui.h"
#include "support/TestEngine.h"

namespace {

// Draws nothing: keeps the captions and clicks the button with the chosen caption.
class RecordingGui final : public ImmediateGui {
public:
    std::string click;
    std::vector<std::string> captions;
    // Pointers to the texts handed in by the caller, so a test can write through them as a user
    // would type.
    std::vector<std::string*> fields;

    // The press is reported during the draw itself, so the console acts on it before DrawAll
    // returns.
    bool Button(const Rect&, const std::string& caption, int) override {
        captions.push_back(caption);
        return caption == click;
    }
    // The brackets tell a field's text from a button caption: a field holding 60 is recorded as
    // "[60]".
    void TextField(const Rect&, std::string& text, int) override {
        captions.push_back("[" + text + "]");
        fields.push_back(&text);
    }
};

// The factory has to be set before the step, because the console calls it when it starts; after
// this call the options exist.
DebugConsole& SpawnConsole(TestEngine& engine) {
    DebugConsole& console = engine.Spawn<DebugConsole>("DebugConsole");
    console.createOptions = [] { return std::make_unique<DebugOptions>(); };
    engine.Step();
    return console;
}

}  // namespace

// Every setter clamps into its range, the lower bound first; a bound that names another value uses what
// that value holds now, so a value set out of order is only caught by its partner's next change.
TEST(DebugOptions, SettersClampAgainstTheirBounds) {
    struct Case {
        const char* name;
        std::function<void(DebugOptions&)> set;
        std::function<float(const DebugOptions&)> read;
        float expected;
    };
    // Each case starts from fresh options, so a bound that names another value uses that value's
    // default. A duration of 0.2 is cut to the default frequency 0.11, and a frequency of 0.05 is
    // raised to the default duration 0.1 + 0.01 = 0.11.
    const Case cases[] = {
        {"MaxDigRadius 100 stores 60", [](DebugOptions& o) { o.SetMaxDigRadius(100.0f); },
         [](const DebugOptions& o) { return o.MaxDigRadius(); }, 60.0f},
        {"MaxDigRadius 1 stores MinDigRadius 1.5", [](DebugOptions& o) { o.SetMaxDigRadius(1.0f); },
         [](const DebugOptions& o) { return o.MaxDigRadius(); }, 1.5f},
        {"DigOperationDuration 0.2 stores PlayerDigFrequency 0.11",
         [](DebugOptions& o) { o.SetDigOperationDuration(0.2f); },
         [](const DebugOptions& o) { return o.DigOperationDuration(); }, 0.11f},
        {"DigOperationDuration 0.01 stores 0.05", [](DebugOptions& o) { o.SetDigOperationDuration(0.01f); },
         [](const DebugOptions& o) { return o.DigOperationDuration(); }, 0.05f},
        {"PlayerDigFrequency 0.05 stores DigOperationDuration + 0.01",
         [](DebugOptions& o) { o.SetPlayerDigFrequency(0.05f); },
         [](const DebugOptions& o) { return o.PlayerDigFrequency(); }, 0.11f},
        {"PlayerDigFrequency 9 stores 5", [](DebugOptions& o) { o.SetPlayerDigFrequency(9.0f); },
         [](const DebugOptions& o) { return o.PlayerDigFrequency(); }, 5.0f},
        {"MinDigStrength above DigStrength stores DigStrength", [](DebugOptions& o) { o.SetMinDigStrength(2.0f); },
         [](const DebugOptions& o) { return o.MinDigStrength(); }, 0.5f},
        {"MinDigStrength below 0 stores 0", [](DebugOptions& o) { o.SetMinDigStrength(-1.0f); },
         [](const DebugOptions& o) { return o.MinDigStrength(); }, 0.0f},
        {"DigStrength 7 stores 5", [](DebugOptions& o) { o.SetDigStrength(7.0f); },
         [](const DebugOptions& o) { return o.DigStrength(); }, 5.0f},
        {"DigStrength below MinDigStrength stores MinDigStrength", [](DebugOptions& o) { o.SetDigStrength(0.0f); },
         [](const DebugOptions& o) { return o.DigStrength(); }, 0.01f},
        {"MinDigRadius above MaxDigRadius is taken", [](DebugOptions& o) { o.SetMinDigRadius(25.0f); },
         [](const DebugOptions& o) { return o.MinDigRadius(); }, 25.0f},
        {"then MaxDigRadius 22 is raised to it",
         [](DebugOptions& o) {
             // 25 is stored although MaxDigRadius is still 20, since this setter does not look at
             // its partner. The next call then has 25 as its lower bound, so 22 becomes 25.
             o.SetMinDigRadius(25.0f);
             o.SetMaxDigRadius(22.0f);
         },
         [](const DebugOptions& o) { return o.MaxDigRadius(); }, 25.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DebugOptions options;
        c.set(options);
        EXPECT_FLOAT_EQ(c.read(options), c.expected);
    }
    // The clamping cases above depend on these defaults; changing one here also changes the
    // results expected there.
    const DebugOptions defaults;
    EXPECT_EQ(defaults.MoneyAmountToAdd(), 50000);
    EXPECT_FLOAT_EQ(defaults.MinDigRadius(), 1.5f);
    EXPECT_FLOAT_EQ(defaults.MaxDigRadius(), 20.0f);
    EXPECT_FLOAT_EQ(defaults.MinDigStrength(), 0.01f);
    EXPECT_FLOAT_EQ(defaults.DigStrength(), 0.5f);
    EXPECT_FLOAT_EQ(defaults.DigOperationDuration(), 0.1f);
    EXPECT_FLOAT_EQ(defaults.PlayerDigFrequency(), 0.11f);
    EXPECT_FALSE(defaults.TapToDig());
    EXPECT_FALSE(defaults.DigWhileMoving());
}

// Editing dig values sends nothing; ApplyDigSettings sends the eight current values in one event.
TEST(DebugOptions, ApplyDigSettingsSendsTheCurrentValues) {
    TestEngine engine;
    std::vector<DigSettings> sent;
    struct Listener {
        std::vector<DigSettings>& sent;
        void On(const DigSettings& settings) { sent.push_back(settings); }
    } listener{sent};
    // Declared after the listener, so it disconnects before the listener is destroyed.
    ScopedConnection connection = EventManager::Get<DigSettingsChanged>().Connect(&listener, &Listener::On);
    DebugOptions options;
    options.SetMinDigRadius(2.0f);
    options.SetMaxDigRadius(30.0f);
    options.SetMinDigStrength(0.02f);
    options.SetDigStrength(0.7f);
    // The frequency has to be raised before the duration, which it caps: with the default 0.11
    // still in place, 0.3 would be stored as 0.11. Every value here lies within its bounds at the
    // moment it is set, so the event must carry it unchanged.
    options.SetPlayerDigFrequency(0.4f);
    options.SetDigOperationDuration(0.3f);
    options.SetTapToDig(true);
    // Seven setters have run by now, and none of them may have sent anything.
    EXPECT_TRUE(sent.empty());
    options.ApplyDigSettings();
    ASSERT_EQ(sent.size(), 1u);
    const DigSettings& s = sent.front();
    EXPECT_FLOAT_EQ(s.MinDigRadius, 2.0f);
    EXPECT_FLOAT_EQ(s.MaxDigRadius, 30.0f);
    EXPECT_FLOAT_EQ(s.MinDigStrength, 0.02f);
    EXPECT_FLOAT_EQ(s.DigStrength, 0.7f);
    EXPECT_FLOAT_EQ(s.DigOperationDuration, 0.3f);
    EXPECT_FLOAT_EQ(s.PlayerDigFrequency, 0.4f);
    EXPECT_TRUE(s.TapToDig);
    EXPECT_FALSE(s.DigWhileMoving);
}

// The console makes the options when it starts and lists them by category; values are set from text
// through the clamping setters, actions run from their buttons, and it draws only while open.
TEST(DebugConsole, ListsTheOptionsByCategoryAndRunsThem) {
    TestEngine engine;
    DebugConsole& console = SpawnConsole(engine);
    // Shows that the console holds the object made by the factory, not options of another type.
    ASSERT_NE(dynamic_cast<DebugOptions*>(console.Options()), nullptr);
    EXPECT_EQ(console.Categories(), (std::vector<std::string>{"Utilities", "Dig Settings"}));
    std::vector<std::string> names;
    for (const DebugConsole::Entry& entry : console.Entries()) names.push_back(entry.name);
    // The whole list is compared in order, so an option added, renamed or moved has to be changed
    // here too.
    EXPECT_EQ(names, (std::vector<std::string>{"ClearStoredPreferences", "MoneyAmountToAdd", "AddMoney", "AddJunk",
                                               "AddWorker", "RemoveLastWorker", "MinDigRadius", "MaxDigRadius", "MinDigStrength", "DigStrength",
                                               "DigOperationDuration", "PlayerDigFrequency", "TapToDig",
                                               "DigWhileMoving", "ApplyDigSettings"}));

    // Success means that the text was read as a number, not that it was stored as given: 100 is
    // accepted and kept as 60.
    EXPECT_TRUE(console.SetValue("MaxDigRadius", "100"));
    EXPECT_EQ(console.ValueText("MaxDigRadius"), "60");
    // Text that is not a number is refused and leaves the old value in place.
    EXPECT_FALSE(console.SetValue("MaxDigRadius", "wide"));
    EXPECT_EQ(console.ValueText("MaxDigRadius"), "60");
    // Values and actions do not mix: an action cannot be set, a value cannot be run, and an
    // unknown name is refused rather than ignored.
    EXPECT_FALSE(console.SetValue("AddMoney", "1"));
    EXPECT_FALSE(console.Run("MaxDigRadius"));
    EXPECT_FALSE(console.Run("NoSuchAction"));

    RecordingGui closed;
    ImmediateGuiPanels::DrawAll(closed);
    EXPECT_TRUE(closed.captions.empty());

    int applied = 0;
    struct Listener {
        int& applied;
        void On(const DigSettings&) { ++applied; }
    } listener{applied};
    ScopedConnection connection = EventManager::Get<DigSettingsChanged>().Connect(&listener, &Listener::On);
    DebugConsole::ToggleCurrent();  // F1
    ASSERT_TRUE(console.IsOpen());
    RecordingGui gui;
    // The button is pressed within the draw below, which must run the action exactly once.
    gui.click = "ApplyDigSettings";
    ImmediateGuiPanels::DrawAll(gui);
    EXPECT_EQ(applied, 1);
    // Gives the position of the first match, or the number of captions when there is none; the
    // last check below uses that to show that the caption was drawn.
    const auto at = [&gui](const std::string& caption) {
        return std::find(gui.captions.begin(), gui.captions.end(), caption) - gui.captions.begin();
    };
    EXPECT_LT(at("Utilities"), at("AddMoney"));
    EXPECT_LT(at("AddMoney"), at("Dig Settings"));
    EXPECT_LT(at("Dig Settings"), at("MaxDigRadius"));
    EXPECT_LT(at("MaxDigRadius"), at("[60]"));
    // A flag is drawn as a caption that includes its current state.
    EXPECT_NE(at("TapToDig: false"), static_cast<long>(gui.captions.size()));

    // A value typed into its field is taken when its set button is pressed.
    RecordingGui typing;
    ImmediateGuiPanels::DrawAll(typing);
    // Only number options have a text field: MoneyAmountToAdd comes first and MinDigRadius second.
    // The size check guards the index below.
    ASSERT_GE(typing.fields.size(), 2u);
    *typing.fields[1] = "3";  // MinDigRadius
    // Typing alone stores nothing, so a second draw presses the button. Its caption includes the
    // option's name, which tells it from the other set buttons.
    RecordingGui setting;
    setting.click = "Set##MinDigRadius";
    ImmediateGuiPanels::DrawAll(setting);
    EXPECT_EQ(console.ValueText("MinDigRadius"), "3");

    // The same toggle closes the console again, and from then on a draw must leave no captions.
    DebugConsole::ToggleCurrent();
    EXPECT_FALSE(console.IsOpen());
    RecordingGui again;
    ImmediateGuiPanels::DrawAll(again);
    EXPECT_TRUE(again.captions.empty());
}
#endif
