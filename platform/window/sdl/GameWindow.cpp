/*
 * Opens an SDL window with an OpenGL 3.3 core context and carries frames out to it and input back
 * from it. PumpEvents turns SDL events into touches, key presses and focus changes for the running
 * Engine; Draw collects a draw list and renders it to the back buffer; Present shows it.
 * ReadPixels belongs between Draw and Present, because the back buffer's contents are undefined
 * after a swap. The methods share one State, whose drawable size is refreshed by ApplySize and
 * used for layout, rendering and read-back alike.
 */
#include "platform/window/sdl/GameWindow.h"

// Has to come before the GL header, which declares the newer entry points only when it is defined.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/log/Log.h"
#include "platform/ui/Screen.h"
#include "platform/window/sdl/GlRenderer.h"
#ifdef DIGSITE_DEVELOPER_BUILD
#include "platform/debug/DebugConsole.h"
#include "platform/window/sdl/DeveloperOverlay.h"
#endif

namespace {

// CPU time used by all threads of the process, so only the difference of two readings is of use,
// and it can exceed the wall time between them. 2 s and 500000000 ns give 2500 ms.
double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Returns null so that a failing step in Open can report and leave in one statement. The SDL error
// text is built into the argument before State's destructor makes further SDL calls.
std::unique_ptr<GameWindow> Fail(const std::string& why) {
    std::fprintf(stderr, "window: %s\n", why.c_str());
    Log::Error("Window: " + why);
    return nullptr;
}

// Goes through SDL's key name in lower case, so "Left Shift" is looked up as "left shift". The
// lambda takes unsigned char because tolower is undefined for negative values, which bytes of
// non-ASCII names could otherwise be.
KeyCode KeyOf(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return KeyCodeFromName(name);
}

}  // namespace

// Owns the SDL and OpenGL objects. Open creates it right after the video subsystem starts, so its
// destructor balances that start on every later path, and the null checks let it clean up a window
// that was only half opened.
struct GameWindow::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<GlRenderer> renderer;
#ifdef DIGSITE_DEVELOPER_BUILD
    std::unique_ptr<DeveloperOverlay> overlay;
#endif
    MouseTouches mouse;
    DrawList lastList;
    int drawableWidth = 1;
    int drawableHeight = 1;

    ~State() {
#ifdef DIGSITE_DEVELOPER_BUILD
        overlay.reset();  // needs the context
#endif
        renderer.reset();  // needs the context
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

GameWindow::GameWindow(std::unique_ptr<State> s) : state(std::move(s)) {}
// Defaulted here because State is a complete type only in this file, and unique_ptr needs that to
// delete it.
GameWindow::~GameWindow() = default;

// Keeps the aspect ratio of the size passed in and makes it as large as the display allows,
// growing small sizes too. For 1600 x 900 on a 1920 x 1080 display the height limit is 0.92 * 1080
// - 32 = 961.6 and the width limit allows 1824 / 1.778 = 1026, so the lower one wins and the
// result is 1710 x 962.
void GameWindow::FitSize(int displayWidth, int displayHeight, int& width, int& height) {
    const double aspect = static_cast<double>(std::max(width, 1)) / static_cast<double>(std::max(height, 1));
    // About the title bar's height, and a little air.
    const double high = std::max(180.0, 0.92 * static_cast<double>(displayHeight) - 32.0);
    const double wide = std::max(1.0, 0.95 * static_cast<double>(displayWidth));
    const double scale = std::min(high, wide / aspect);
    height = static_cast<int>(std::lround(scale));
    width = std::max(1, static_cast<int>(std::lround(scale * aspect)));
}

std::unique_ptr<GameWindow> GameWindow::Open(const Settings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(std::string("no display: ") + SDL_GetError());
    auto s = std::make_unique<State>();
    int width = std::max(settings.width, 1), height = std::max(settings.height, 1);
    SDL_Rect usable{};
    // When the display's bounds cannot be read, the requested size stands.
    if (settings.fitToDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0)
        FitSize(usable.w, usable.h, width, height);
    // SDL reads these attributes when it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    s->window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!s->window) return Fail(std::string("no window: ") + SDL_GetError());
    s->context = SDL_GL_CreateContext(s->window);
    if (!s->context) return Fail(std::string("no OpenGL 3.3 core context: ") + SDL_GetError());
    SDL_GL_MakeCurrent(s->window, s->context);
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);
    // The renderer and the overlay both need the context made current above.
    s->renderer = GlRenderer::Create(settings.fontPath);
    if (!s->renderer) return Fail("the renderer did not start (see the log)");
#ifdef DIGSITE_DEVELOPER_BUILD
    s->overlay = DeveloperOverlay::Create(s->window, s->context);  // the game runs without it too
#endif
    std::unique_ptr<GameWindow> window(new GameWindow(std::move(s)));
    // Replaces the 1 x 1 starting size with the real one before the first frame.
    window->ApplySize();
    return window;
}

// Mouse events arrive in window units while drawing uses drawable pixels, and the two differ on
// high-density displays, so the mouse is given both sizes.
void GameWindow::ApplySize() {
    int width = 1, height = 1;
    SDL_GetWindowSize(state->window, &width, &height);
    SDL_GL_GetDrawableSize(state->window, &state->drawableWidth, &state->drawableHeight);
    state->mouse.SetWindowSize(Vector2(width, height), Vector2(state->drawableWidth, state->drawableHeight));
    // The interface lays out against Screen, so anchors follow the new size; the safe area follows the
    // whole screen until someone sets one.
    if (Engine::Exists()) Screen::SetSize(state->drawableWidth, state->drawableHeight);
}

// Returns false once a quit event has been seen, but still drains the rest of the queue.
bool GameWindow::PumpEvents() {
    if (Engine::Exists() &&
        (Screen::width() != state->drawableWidth || Screen::height() != state->drawableHeight))
        Screen::SetSize(state->drawableWidth, state->drawableHeight);  // a new Engine starts at its default
    SDL_Event event;
    bool open = true;
    while (SDL_PollEvent(&event)) {
#ifdef DIGSITE_DEVELOPER_BUILD
        // F1, and only F1, opens the debug console (and closes it); the game never sees the key.
        if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && event.key.keysym.sym == SDLK_F1) {
            // Key repeat is ignored so that holding the key does not flip the console back and
            // forth.
            if (event.type == SDL_KEYDOWN && !event.key.repeat && Engine::Exists()) DebugConsole::ToggleCurrent();
            continue;
        }
        if (state->overlay && state->overlay->HandleEvent(event)) continue;
#endif
        switch (event.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_WINDOWEVENT:
                // SDL sends this event for size changes made by the user and by the program alike.
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ApplySize();
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // The button may be released outside the window's focus, where no release
                    // event would end the touch.
                    state->mouse.Cancel();
                    if (Engine::Exists()) Application::SetFocus(false);
                }
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && Engine::Exists())
                    Application::SetFocus(true);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT)
                    state->mouse.Press(Vector2(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                state->mouse.Move(Vector2(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT)
                    state->mouse.Release(Vector2(event.button.x, event.button.y));
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                // Repeats are dropped, so a held key queues one key down until it is released.
                if (event.key.repeat || !Engine::Exists()) break;
                const KeyCode key = KeyOf(event.key.keysym.sym);
                if (key == KeyCode::None) break;
                if (event.type == SDL_KEYDOWN)
                    InputSystem::Current().QueueKeyDown(key);
                else
                    InputSystem::Current().QueueKeyUp(key);
                break;
            }
            default:
                break;
        }
    }
    return open;
}

// The wall time is split into collecting and rendering, with the overlay counted as rendering;
// cpuMs spans both.
GameWindow::DrawCost GameWindow::Draw() {
    DrawCost cost;
    const double cpuStart = ProcessCpuMs();
    auto start = std::chrono::steady_clock::now();
    state->lastList = DrawList::Collect(state->drawableWidth, state->drawableHeight);
    cost.collectMs = MillisecondsSince(start);
    start = std::chrono::steady_clock::now();
    state->renderer->Render(state->lastList, state->drawableWidth, state->drawableHeight);
#ifdef DIGSITE_DEVELOPER_BUILD
    if (state->overlay) state->overlay->Draw(state->drawableWidth, state->drawableHeight);
#endif
    // Waits for the GPU to finish, so renderMs includes its work and not just the time to submit
    // commands.
    glFinish();
    cost.renderMs = MillisecondsSince(start);
    cost.cpuMs = ProcessCpuMs() - cpuStart;
    return cost;
}

// Reads the back buffer at the drawable size, so the context must be current.
RgbaImage GameWindow::ReadPixels() const {
    RgbaImage image;
    image.width = state->drawableWidth;
    image.height = state->drawableHeight;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    std::vector<std::uint8_t> bottomFirst(image.pixels.size());
    // Rows are packed without padding, which the row offsets below rely on.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    // OpenGL returns the bottom row first and RgbaImage wants the top one: with height 3, row 0 is
    // copied from row 2 and row 2 from row 0.
    for (int y = 0; y < image.height; ++y)
        std::copy_n(&bottomFirst[(image.height - 1 - y) * row], row, image.at(0, y));
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;  // the frame is opaque
    return image;
}

void GameWindow::Present() {
    SDL_GL_SwapWindow(state->window);
}

// The reference stays valid as long as the window does, but the next Draw replaces the list behind
// it.
const DrawList& GameWindow::lastDrawList() const {
    return state->lastList;
}

int GameWindow::drawableWidth() const {
    return state->drawableWidth;
}

int GameWindow::drawableHeight() const {
    return state->drawableHeight;
}

std::string GameWindow::rendererName() const {
    // glGetString returns null on an error, such as having no current context, and constructing a
    // string from null is undefined; hence the "?" fallback.
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(name ? name : "?") + ", OpenGL " + (version ? version : "?");
}
