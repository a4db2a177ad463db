#include "app/DevWindow.h"

#ifdef DIGSITE_DEVELOPER_BUILD
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "content/scenes/DeveloperScenes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/window/PngImage.h"
#include "platform/window/sdl/GameWindow.h"

namespace {

// The navigation test scene in a window, paced to 60 frames per second: B, R and A are the rig's keys
// and F1 would open a console the scene does not have. With seconds, it stops then (and takes the shot).
int RunNavigationTestWindow(double seconds, const std::string& screenshotPath) {
    GameWindow::Settings settings;
    settings.title = "digsite: navigation test (B build, R rebuild, A go)";
    settings.vsync = seconds <= 0.0;
    settings.fitToDisplay = seconds <= 0.0;
    auto window = GameWindow::Open(settings);
    if (!window) return 1;
    Engine engine;
    DeveloperScenes::RegisterNavigationTestScene();
    SceneManager::LoadScene(navigationTestSceneBuildIndex);
    const long last = seconds > 0.0 ? std::lround(seconds * 60.0) : -1;
    auto next = std::chrono::steady_clock::now();
    for (long frame = 0; last < 0 || frame < last; ++frame) {
        if (!window->PumpEvents()) break;
        engine.Step(1.0 / 60.0);
        window->Draw();
        if (frame + 1 == last && !screenshotPath.empty()) {
            if (!PngImage::Write(screenshotPath, window->ReadPixels())) return 1;
            std::printf("nav-test: screenshot %s\n", screenshotPath.c_str());
        }
        window->Present();
        if (last < 0) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
    }
    return 0;
}

}  // namespace

DevWindowRunner DevWindow() {
    DevWindowRunner runner;
    runner.navigationTest = RunNavigationTestWindow;
    return runner;
}

#else

DevWindowRunner DevWindow() {
    return {};
}

#endif
