/*
 * Plays the game in a window by giving RunPlay an observer that handles events, draws, measures
 * and presents each frame. RunPlay gets no frame limit, so the observer alone decides when to
 * stop: at the screenshot's frame, or when the window closes. Screenshot runs go unpaced at a
 * fixed size; other runs are held to 60 frames per second. When no window opens, a normal run goes
 * on headless and a screenshot run fails.
 */
#include "app/WindowPlay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "app/Play.h"
#include "content/autoplay/FrameTimeHistogram.h"
#include "platform/mesh/Mesh.h"
#include "platform/window/sdl/GameWindow.h"

namespace {

// Keeps references to the window and the options, so both must outlive it.
class WindowObserver final : public FrameObserver {
public:
    WindowObserver(GameWindow& window, const PlayOptions& options) : window(window), options(options) {
        if (options.screenshotPath.empty()) return;
        // At least 1, because 0 means no last frame: half a minute gives 1800, and --minutes 0
        // shoots the first frame.
        lastFrame = std::max<long>(1, std::lround(options.minutes * 60.0 * 60.0));
        if (options.screenshotEverySeconds > 0.0)
            shotEvery = std::max<long>(1, std::lround(options.screenshotEverySeconds * 60.0));
    }

    bool AfterFrame(Engine&, double frameMs) override {
        ++frames;
        if (!window.PumpEvents()) return false;
        const GameWindow::DrawCost cost = window.Draw();
        stepCosts.Add(frameMs);
        drawCosts.Add(cost.collectMs + cost.renderMs);
        collectCosts.Add(cost.collectMs);
        cpuCosts.Add(cost.cpuMs);
        // Shots are taken after Draw() and before Present(), while the drawn picture is still
        // there to read. The last frame ends the run without being presented, and gets no numbered
        // shot even when one falls due.
        if (frames == lastFrame) {
            written = TakeScreenshot(options.screenshotPath);
            return false;
        }
        // With a shot every 2 seconds shotEvery is 120, so frames 120 and 240 give shots 1 and 2.
        // A failed write stops the run with written still false.
        if (shotEvery > 0 && frames % shotEvery == 0 && !TakeScreenshot(NumberedPath(frames / shotEvery)))
            return false;
        const auto swapStart = std::chrono::steady_clock::now();
        window.Present();
        swapCosts.Add(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - swapStart).count());
        if (lastFrame == 0) Pace();
        return true;
    }

    // The boot and loading scenes are shown (the consent dialog may wait for the player there) but not
    // counted: the screenshot's frame and the costs belong to play.
    bool DuringStart(Engine&) override {
        if (!window.PumpEvents()) return false;
        window.Draw();
        window.Present();
        if (lastFrame == 0) Pace();
        return true;
    }

    // Stays false too when the window is closed before the last frame.
    bool screenshotWritten() const { return written; }

    void PrintCost() const {
        std::printf(
            "window: %ld frames at %d x %d; drawing median %.2f ms, 99th percentile %.2f ms; "
            "of it collecting median %.2f ms; processor time while drawing median %.2f ms; swap median %.2f "
            "ms; "
            "engine step median %.2f ms\n",
            frames, window.drawableWidth(), window.drawableHeight(), drawCosts.Quantile(0.5),
            drawCosts.Quantile(0.99), collectCosts.Quantile(0.5), cpuCosts.Quantile(0.5),
            swapCosts.Quantile(0.5), stepCosts.Quantile(0.5));
    }

private:
    // The shot's path beside the last frame's: frame.png gives frame-1.png, frame-2.png...
    std::string NumberedPath(long shot) const {
        // Only the file name changes: shot 3 of out/frame.png goes to out/frame-3.png.
        const std::filesystem::path last(options.screenshotPath);
        std::filesystem::path numbered = last;
        numbered.replace_filename(last.stem().string() + "-" + std::to_string(shot) +
                                  last.extension().string());
        return numbered.string();
    }

    bool TakeScreenshot(const std::string& path) {
        const RgbaImage image = window.ReadPixels();
        if (!PngImage::Write(path, image)) {
            std::fprintf(stderr, "window: the screenshot could not be written to %s\n", path.c_str());
            return false;
        }
        std::printf("window: screenshot %s (%d x %d) after %ld frames\n", path.c_str(), image.width,
                    image.height, frames);
        const DrawList& list = window.lastDrawList();
        std::size_t triangles = 0;
        // A mesh shared by several solids counts once for each, as it is drawn that often.
        for (const DrawList::Solid& solid : list.solids)
            if (solid.mesh) triangles += solid.mesh->triangleCount();
        std::printf("window: last frame %zu solids (%zu mesh triangles), %zu interface elements\n",
                    list.solids.size(), triangles, list.elements.size());
        for (const DrawList::Element& element : list.elements) {
            if (element.kind == DrawList::Element::Kind::Text && !element.worldSpace)
                std::printf("window: text \"%s\" \"%s\"\n", element.name.c_str(), element.text.c_str());
        }
        return true;
    }

    // 60 frames per second of wall time, as the game expects on a phone.
    void Pace() {
        using Clock = std::chrono::steady_clock;
        const auto step = std::chrono::microseconds(16667);
        // Starts the schedule on the first call, and again once it is more than four steps (about
        // 67 ms) late, so a long stall is not followed by a burst of unpaced frames. Smaller
        // delays are caught up.
        if (nextFrame == Clock::time_point{} || Clock::now() - nextFrame > step * 4) nextFrame = Clock::now();
        nextFrame += step;
        std::this_thread::sleep_until(nextFrame);
    }

    GameWindow& window;
    const PlayOptions& options;
    long frames = 0;
    long lastFrame = 0;  // 0: until the window closes
    long shotEvery = 0;  // frames between the numbered shots; 0: the last frame only
    bool written = false;
    // Bounded however long the window stays open.
    FrameTimeHistogram stepCosts, drawCosts, collectCosts, cpuCosts, swapCosts;
    std::chrono::steady_clock::time_point nextFrame{};
};

}  // namespace

int RunWindowPlay(const PlayOptions& options) {
    GameWindow::Settings settings;
    const bool screenshot = !options.screenshotPath.empty();
    settings.vsync = !screenshot;
    // A screenshot is always the phone's 720 x 1280, so pictures and frame costs compare between machines.
    settings.fitToDisplay = !screenshot;
    auto window = GameWindow::Open(settings);
    if (!window) {
        // Headless play has no pixels to read, so it cannot stand in for a screenshot run. For a
        // normal run it keeps the caller's own --minutes.
        if (screenshot) return 1;
        std::printf("window: none could be opened, playing headless instead\n");
        return RunPlay(options, nullptr);
    }
    std::printf("window: %s\n", window->rendererName().c_str());

    PlayOptions run = options;
    run.minutes = 0.0;  // the observer ends the run: at the screenshot, or when the window closes
    // Gets the original options, not run: with run's 0 minutes the screenshot would be taken at
    // frame 1.
    WindowObserver observer(*window, options);
    const int result = RunPlay(run, &observer);
    observer.PrintCost();
    if (result != 0) return result;
    // The game may have run and saved well, but a requested picture that was not written still
    // makes the result 1.
    return screenshot && !observer.screenshotWritten() ? 1 : 0;
}
