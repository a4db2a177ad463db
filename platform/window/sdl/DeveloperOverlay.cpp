/*
 * Runs one Dear ImGui context on top of the window's OpenGL context. Events go in through
 * HandleEvent, then Draw asks the registered panels to issue their controls, turns them into small
 * ImGui windows and renders them. The two meet in drewLastFrame: Draw sets it, and HandleEvent
 * claims input only while it is set. Panels work in drawable pixels while ImGui works in window
 * units, so positions and font sizes are scaled on the way.
 */
#include "platform/window/sdl/DeveloperOverlay.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>
#include <imgui_stdlib.h>

#include <string>

#include "platform/log/Log.h"
#include "platform/ui/ImmediateGui.h"

namespace {

// ImGui's default font is 13 pixels high; controls ask for theirs in screen pixels.
constexpr float imguiFontPixels = 13.0f;

// One ImGui window per control, sized to it, so the overlay only takes the mouse over its controls.
class ImGuiControls final : public ImmediateGui {
public:
    ImGuiControls(float pixelsToWindow) : scale(pixelsToWindow) {}

    bool Button(const Rect& rect, const std::string& caption, int fontSize) override {
        bool clicked = false;
        if (Begin(rect, fontSize)) {
            ImGui::PushStyleColor(ImGuiCol_Button, Colour(backgroundColor, 1.0f));
            ImGui::PushStyleColor(ImGuiCol_ButtonHovered, Colour(backgroundColor, 1.25f));
            ImGui::PushStyleColor(ImGuiCol_ButtonActive, Colour(backgroundColor, 0.8f));
            clicked = ImGui::Button(caption.c_str(), ImGui::GetContentRegionAvail());
            ImGui::PopStyleColor(3);
        }
        ImGui::End();
        return clicked;
    }

    void TextField(const Rect& rect, std::string& text, int fontSize) override {
        if (Begin(rect, fontSize)) {
            ImGui::PushStyleColor(ImGuiCol_FrameBg, Colour(backgroundColor, 0.6f));
            ImGui::SetNextItemWidth(-1.0f);
            ImGui::InputText("##field", &text);
            ImGui::PopStyleColor();
        }
        ImGui::End();
    }

private:
    // ImGui wants End called even when this returns false, so both controls call it outside their
    // if. The id comes from the call order, so a text field keeps its focus between frames as long
    // as the panels issue the same controls in the same order.
    bool Begin(const Rect& rect, int fontSize) {
        ImGui::SetNextWindowPos(ImVec2(rect.x * scale, rect.y * scale));
        ImGui::SetNextWindowSize(ImVec2(rect.width * scale, rect.height * scale));
        const std::string id = "##control" + std::to_string(next++);
        const bool open = ImGui::Begin(id.c_str(), nullptr,
                                       ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                           ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
        // Font size 26 at scale 0.5 gives 26 * 0.5 / 13 = 1, ImGui's default size.
        ImGui::SetWindowFontScale(static_cast<float>(fontSize) * scale / imguiFontPixels);
        return open;
    }

    // The light factor changes the colour channels and leaves alpha alone: 0.8 at light 1.25
    // becomes 1.0.
    static ImVec4 Colour(const Color& colour, float light) {
        return ImVec4(colour.r * light, colour.g * light, colour.b * light, colour.a);
    }

    float scale;
    int next = 0;
};

}  // namespace

std::unique_ptr<DeveloperOverlay> DeveloperOverlay::Create(SDL_Window* window, void* glContext) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini next to the game
    if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
        Log::Error("Window: the developer overlay did not start");
        ImGui::DestroyContext();
        return nullptr;
    }
    return std::unique_ptr<DeveloperOverlay>(new DeveloperOverlay(window));
}

DeveloperOverlay::~DeveloperOverlay() {
    // The backends go first because their shutdown still uses the ImGui context.
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DeveloperOverlay::HandleEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    // With no frame drawn, the WantCapture flags are left over from an older one, so they are not
    // consulted. ImGui still got the event above, which keeps its input state current.
    if (!drewLastFrame) return false;
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return io.WantCaptureKeyboard;
        default:
            return false;
    }
}

void DeveloperOverlay::Draw(int drawableWidth, int drawableHeight) {
    drewLastFrame = !ImmediateGuiPanels::Current().empty();
    if (!drewLastFrame) return;
    int windowWidth = drawableWidth;
    int windowHeight = drawableHeight;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    (void)windowHeight;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    // A window 1280 units wide with 2560 drawable pixels gives 0.5. The controls object is new
    // each frame, which restarts its ids at 0.
    ImGuiControls controls(static_cast<float>(windowWidth) / static_cast<float>(std::max(drawableWidth, 1)));
    ImmediateGuiPanels::DrawAll(controls);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}
