#pragma once
#include <memory>

union SDL_Event;
struct SDL_Window;

// The developer panels of the running Engine (ImmediateGuiPanels) drawn with Dear ImGui over the game
// in the window. Developer builds only. With no panel registered it draws nothing and takes no input.
// What it implements: buttons, one-line text fields, the panels' background colour and font sizes. What
// it does not: any other control, or panels from a second Engine at the same time.
class DeveloperOverlay {
public:
    // nullptr (logged) when Dear ImGui could not start on this context.
    static std::unique_ptr<DeveloperOverlay> Create(SDL_Window* window, void* glContext);
    ~DeveloperOverlay();
    DeveloperOverlay(const DeveloperOverlay&) = delete;
    DeveloperOverlay& operator=(const DeveloperOverlay&) = delete;

    // Feeds an event to the overlay; true when the overlay takes it (the game must not see it then).
    bool HandleEvent(const SDL_Event& event);
    // Draws the panels over what was rendered; screen pixels are drawable pixels.
    void Draw(int drawableWidth, int drawableHeight);

private:
    explicit DeveloperOverlay(SDL_Window* window) : window(window) {}
    SDL_Window* window;
    bool drewLastFrame = false;
};
