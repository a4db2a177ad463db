/*
 * Keeps the screen's size and safe area in a service of the current Engine, which State() looks up
 * for each call. Without an Engine State() gives null: the getters then return the defaults and
 * the setters do nothing.
 */
#include "platform/ui/Screen.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace {

struct ScreenState {
    int width = Screen::defaultWidth;
    int height = Screen::defaultHeight;
    Rect safeArea;
    bool hasSafeArea = false;  // otherwise the whole screen
};

ScreenState* State() {
    return Engine::Exists() ? &Engine::Current().Service<ScreenState>() : nullptr;
}

}  // namespace

int Screen::width() {
    const ScreenState* state = State();
    return state ? state->width : defaultWidth;
}

int Screen::height() {
    const ScreenState* state = State();
    return state ? state->height : defaultHeight;
}

Rect Screen::safeArea() {
    const ScreenState* state = State();
    if (state && state->hasSafeArea) return state->safeArea;
    // Built from the current size, so it follows SetSize; an area given to SetSafeArea stays as it
    // was when the size changes.
    return {0.0f, 0.0f, static_cast<float>(width()), static_cast<float>(height())};
}

void Screen::SetSize(int newWidth, int newHeight) {
    ScreenState* state = State();
    if (!state) return;
    if (newWidth < 1 || newHeight < 1) {
        Log::Warning("Screen: size " + std::to_string(newWidth) + " x " + std::to_string(newHeight) +
                     " is not a screen; using at least 1 x 1");
    }
    // Each side is limited separately: 0 x 500 becomes 1 x 500.
    state->width = newWidth < 1 ? 1 : newWidth;
    state->height = newHeight < 1 ? 1 : newHeight;
}

void Screen::SetSafeArea(Rect area) {
    ScreenState* state = State();
    if (!state) return;
    state->safeArea = area;
    state->hasSafeArea = true;
}
