#pragma once
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Rect.h"

// An immediate-mode overlay for developer panels: a panel describes its controls anew each frame and
// learns at once which one was clicked. A window host draws it (Dear ImGui, developer builds only);
// tests drive it with a recording implementation. Rectangles are in screen pixels from the top left
// corner, y down, the way such panels lay themselves out in fractions of the screen.
class ImmediateGui {
public:
    virtual ~ImmediateGui() = default;

    // Colour behind the controls that follow.
    Color backgroundColor{1.0f, 1.0f, 1.0f, 1.0f};

    // Whether the button was clicked this frame.
    virtual bool Button(const Rect& rect, const std::string& caption, int fontSize) = 0;
    // A one-line text field that edits text in place.
    virtual void TextField(const Rect& rect, std::string& text, int fontSize) = 0;
};

// Something that draws itself on the overlay while it is registered: a component (held by a Ref) that
// registers in OnEnable and leaves in OnDisable.
class IImmediateGuiPanel {
public:
    virtual ~IImmediateGuiPanel() = default;
    virtual void OnGUI(ImmediateGui& gui) = 0;
};

// The panels of the running Engine, in registration order. Main thread only.
class ImmediateGuiPanels {
public:
    ImmediateGuiPanels() = delete;

    static void Add(IImmediateGuiPanel& panel);
    static void Remove(IImmediateGuiPanel& panel);
    // The live ones; empty without an Engine.
    static std::vector<IImmediateGuiPanel*> Current();
    // Lets every live panel describe itself on gui.
    static void DrawAll(ImmediateGui& gui);
};
