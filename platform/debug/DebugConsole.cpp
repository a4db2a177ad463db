/*
 * Holds a list of named values and actions and draws it as a column of buttons and text fields.
 * The typed Add functions wrap getters and setters in closures that speak text, so OnGUI, SetValue
 * and ValueText need not know a value's type. Start fills the list through the options object, and
 * SetOpen joins or leaves the overlay's panels. What the screen shows is each entry's edit text, a
 * copy that is read again on opening and after an action or a set.
 */
#include "platform/debug/DebugConsole.h"
#ifdef DIGSITE_DEVELOPER_BUILD

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/log/Log.h"
#include "platform/ui/Screen.h"

namespace {

// Taken by the first console to wake and given up in its OnDestroy. A console that woke while it
// was taken does not step in later.
DebugConsole* current = nullptr;

std::string FloatText(float value) {
    char text[32];
    // Six significant digits: 0.1f reads "0.1" and 1234567 reads "1.23457e+06", a form ParseFloat
    // also takes.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// Takes the text only if the number runs to its end: "12" passes, "12x" does not. On failure value
// is left as it was.
bool ParseInt(const std::string& text, int& value) {
    // strtol would stop at once on the terminator, and an empty text would pass as 0.
    if (text.empty()) return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it, so an old error would be taken for a
    // new one.
    errno = 0;
    const long parsed = std::strtol(text.c_str(), &end, 10);
    // Where long is wider than int, the range needs its own test. The lower bound is written as a
    // difference because 2147483648 does not fit a 32-bit long.
    if (errno != 0 || *end != '\0' || parsed < -2147483647L - 1 || parsed > 2147483647L) return false;
    value = static_cast<int>(parsed);
    return true;
}

bool ParseFloat(const std::string& text, float& value) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const float parsed = std::strtof(text.c_str(), &end);
    // strtof also reads "inf" and "nan", which are refused here.
    if (errno != 0 || *end != '\0' || !std::isfinite(parsed)) return false;
    value = parsed;
    return true;
}

// Exact, lower-case words only: "True" is refused.
bool ParseBool(const std::string& text, bool& value) {
    if (text == "true" || text == "1" || text == "on") {
        value = true;
        return true;
    }
    if (text == "false" || text == "0" || text == "off") {
        value = false;
        return true;
    }
    return false;
}

}  // namespace

DebugConsole* DebugConsole::Current() {
    return current;
}

void DebugConsole::ToggleCurrent() {
    if (current) current->SetOpen(!current->IsOpen());
}

void DebugConsole::Awake() {
    if (current && current != this) {
        Log::Warning("A second DebugConsole on '" + gameObject().name + "' is not used");
        return;
    }
    current = this;
}

void DebugConsole::Start() {
    // The options are made and registered at most once; they are stored before Register runs, so
    // Options() already works inside it.
    if (createOptions && !options) {
        options = createOptions();
        if (options) options->Register(*this);
    }
}

void DebugConsole::OnDisable() {
    SetOpen(false);
}

void DebugConsole::OnDestroy() {
    // Does nothing if OnDisable has already closed the console.
    SetOpen(false);
    if (current == this) current = nullptr;
}

void DebugConsole::SetOpen(bool value) {
    // Only opening asks for an active console; closing must work from OnDisable and OnDestroy too.
    if (value && !isActiveAndEnabled()) return;
    if (open == value) return;
    open = value;
    if (open) {
        // Values may have changed in the game while the console was closed.
        for (Entry& entry : entries)
            if (entry.get) entry.edit = entry.get();
        ImmediateGuiPanels::Add(*this);
    } else {
        ImmediateGuiPanels::Remove(*this);
    }
}

void DebugConsole::Add(Entry entry) {
    // Names must be unique across categories, since Run and SetValue look up by name alone. The
    // first entry stays.
    if (Find(entry.name)) {
        Log::Warning("DebugConsole: a second entry \"" + entry.name + "\" is not listed");
        return;
    }
    if (entry.get) entry.edit = entry.get();
    entries.push_back(std::move(entry));
}

void DebugConsole::AddAction(const std::string& category, const std::string& name, std::function<void()> run) {
    // An action has no getter or setter, which is why the refresh loops test get and ValueText
    // gives an empty text.
    Add(Entry{category, name, Kind::Action, std::move(run), {}, {}, {}});
}

void DebugConsole::AddInt(const std::string& category, const std::string& name, std::function<int()> get,
                          std::function<void(int)> set) {
    // The setter closure calls set only for text that parses: "12" calls set(12) and gives true,
    // "12x" gives false and leaves the value alone.
    Add(Entry{category, name, Kind::Int, {}, [get] { return std::to_string(get()); },
              [set](const std::string& text) {
                  int value = 0;
                  if (!ParseInt(text, value)) return false;
                  set(value);
                  return true;
              },
              {}});
}

void DebugConsole::AddFloat(const std::string& category, const std::string& name, std::function<float()> get,
                            std::function<void(float)> set) {
    Add(Entry{category, name, Kind::Float, {}, [get] { return FloatText(get()); },
              [set](const std::string& text) {
                  float value = 0.0f;
                  if (!ParseFloat(text, value)) return false;
                  set(value);
                  return true;
              },
              {}});
}

void DebugConsole::AddBool(const std::string& category, const std::string& name, std::function<bool()> get,
                           std::function<void(bool)> set) {
    Add(Entry{category, name, Kind::Bool, {}, [get] { return get() ? std::string("true") : std::string("false"); },
              [set](const std::string& text) {
                  bool value = false;
                  if (!ParseBool(text, value)) return false;
                  set(value);
                  return true;
              },
              {}});
}

std::vector<std::string> DebugConsole::Categories() const {
    std::vector<std::string> found;
    // Entries of one category need not stand together: A, B, A gives A, B, and OnGUI gathers both
    // A entries under one header.
    for (const Entry& entry : entries)
        if (std::find(found.begin(), found.end(), entry.category) == found.end()) found.push_back(entry.category);
    return found;
}

DebugConsole::Entry* DebugConsole::Find(const std::string& name) {
    for (Entry& entry : entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

const DebugConsole::Entry* DebugConsole::Find(const std::string& name) const {
    for (const Entry& entry : entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

bool DebugConsole::Run(const std::string& name) {
    Entry* entry = Find(name);
    if (!entry || entry->kind != Kind::Action) {
        Log::Warning("DebugConsole: no action \"" + name + "\"");
        return false;
    }
    if (entry->run) entry->run();
    // An action may change values of other entries, so all are read again. Text typed but not yet
    // set is replaced.
    for (Entry& other : entries)
        if (other.get) other.edit = other.get();
    return true;
}

bool DebugConsole::SetValue(const std::string& name, const std::string& text) {
    Entry* entry = Find(name);
    if (!entry || entry->kind == Kind::Action) {
        Log::Warning("DebugConsole: no value \"" + name + "\"");
        return false;
    }
    // The refresh below runs on failure too, so refused text in a field gives way to the current
    // value.
    const bool ok = entry->set && entry->set(text);
    if (!ok) Log::Warning("DebugConsole: \"" + text + "\" is not a value for " + name);
    // A setter may clamp, and a bound may follow another value: show what each holds now.
    for (Entry& other : entries)
        if (other.get) other.edit = other.get();
    return ok;
}

std::string DebugConsole::ValueText(const std::string& name) const {
    const Entry* entry = Find(name);
    return entry && entry->get ? entry->get() : std::string();
}

// A column down the left of the screen: the categories as headers, each value with its field and a set
// button (booleans toggle with one button), each action a button of its own.
void DebugConsole::OnGUI(ImmediateGui& gui) {
    if (!open) return;
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    // A thirtieth of the height but at least 24: a height of 1080 gives rows of 36 and a font of
    // 16, a height of 600 gives 24.
    const float row = std::max(24.0f, height / 30.0f);
    const float left = width * 0.03f;
    const float column = width * 0.7f;
    const int font = static_cast<int>(row * 0.45f);
    float y = row * 0.5f;
    // Hands out the next row's top and leaves a gap of a tenth of a row: with rows of 36, the tops
    // are 18, 57.6 and so on.
    const auto next = [&y, row] {
        const float top = y;
        y += row * 1.1f;
        return top;
    };

    gui.backgroundColor = Color(0.25f, 0.25f, 0.3f, 0.92f);
    if (gui.Button(Rect(left, next(), column, row), "Close console (F1)", font)) {
        SetOpen(false);
        return;
    }
    std::string pending;  // run after the walk: an action may change the entries' values
    for (const std::string& category : Categories()) {
        gui.backgroundColor = Color(0.1f, 0.1f, 0.15f, 0.92f);
        // A button used as a plain header; its click is ignored, as is that of the value names
        // below.
        gui.Button(Rect(left, next(), column, row), category, font);
        for (Entry& entry : entries) {
            if (entry.category != category) continue;
            const float top = next();
            if (entry.kind == Kind::Action) {
                gui.backgroundColor = Color(0.2f, 0.45f, 0.8f, 0.92f);
                if (gui.Button(Rect(left, top, column, row), entry.name, font)) pending = entry.name;
                continue;
            }
            gui.backgroundColor = Color(0.3f, 0.3f, 0.35f, 0.92f);
            if (entry.kind == Kind::Bool) {
                if (gui.Button(Rect(left, top, column, row), entry.name + ": " + entry.edit, font))
                    SetValue(entry.name, entry.edit == "true" ? "false" : "true");
                continue;
            }
            // The column splits into 0.5 for the name, 0.32 for the field, a gap of 0.02 and 0.16
            // for the button.
            gui.Button(Rect(left, top, column * 0.5f, row), entry.name, font);
            gui.TextField(Rect(left + column * 0.5f, top, column * 0.32f, row), entry.edit, font);
            gui.backgroundColor = Color(0.2f, 0.45f, 0.8f, 0.92f);
            // The entry's name makes this label different for each value.
            if (gui.Button(Rect(left + column * 0.84f, top, column * 0.16f, row), "Set##" + entry.name, font)) {
                // A copy, because SetValue takes the text by reference and rewrites the edit text
                // it came from.
                const std::string text = entry.edit;
                SetValue(entry.name, text);
            }
        }
    }
    if (!pending.empty()) Run(pending);
}

#endif
