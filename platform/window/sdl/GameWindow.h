#pragma once
#include <memory>
#include <string>

#include "platform/window/DrawList.h"
#include "platform/window/MouseTouches.h"
#include "platform/window/PngImage.h"

// An SDL2 window with an OpenGL 3.3 core context that draws the running Engine's scene and interface
// and turns the mouse into touches. The host calls PumpEvents before each engine step and Draw and
// Present after it. Only the host (app/) uses it; game code never sees it.
class GameWindow {
public:
    struct Settings {
        int width = 720;  // logical window size; the drawable may be larger on high-density displays
        int height = 1280;
        // Instead of width x height: the largest window of that aspect (a phone held upright) that fits
        // the display's usable height, title bar included.
        bool fitToDisplay = false;
        bool vsync = true;
        std::string title = "digsite";
        std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    };

    // Time spent in the last Draw: collecting the draw list, issuing it and waiting for the GPU.
    struct DrawCost {
        double collectMs = 0.0;
        double renderMs = 0.0;  // glFinish included, so a software renderer's work is counted
        double cpuMs = 0.0;     // processor time of the whole process meanwhile (renderer threads too)
    };

    // The size that fits a display of usable size displayWidth x displayHeight: aspect width / height
    // kept, a margin left for the title bar and the panel, never below 180 pixels high.
    static void FitSize(int displayWidth, int displayHeight, int& width, int& height);

    // nullptr (reason on stderr and in the log) when there is no display or no OpenGL 3.3 context.
    static std::unique_ptr<GameWindow> Open(const Settings& settings);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Window and input events into the Engine's input and Screen; false once the window was closed.
    bool PumpEvents();
    // Draws the current state into the back buffer.
    DrawCost Draw();
    // The back buffer as drawn by the last Draw (call before Present), rows top first.
    RgbaImage ReadPixels() const;
    void Present();
    // What the last Draw showed.
    const DrawList& lastDrawList() const;

    int drawableWidth() const;
    int drawableHeight() const;
    std::string rendererName() const;

private:
    struct State;
    explicit GameWindow(std::unique_ptr<State> state);
    void ApplySize();

    std::unique_ptr<State> state;
};
