#pragma once
#include <string>

class Engine;

// `digsite play`: the game on a fixed 60 fps step for a given game time, as fast as the machine allows.
struct PlayOptions {
    static constexpr double maxMinutes = 7.0 * 24.0 * 60.0;  // a week of game time

    double minutes = 5.0;         // game minutes to run; 0 or less: until the observer stops the run
    bool autoplay = false;        // the autoplay driver plays; without it nothing touches the screen
    std::string dataDir;          // the save's folder; empty: the per-user default
    std::string contentDir;       // the tuning's folder; empty: the source tree's content/data
    std::string sdkSettingsFile;  // --sdk-settings: the SDK's real settings; empty: $DIGSITE_SDK_SETTINGS
    bool window = false;          // draw in a window (app/WindowPlay.h)
    std::string screenshotPath;   // with a window: write the last frame of --minutes as a PNG and stop
    bool verbose = false;         // the game's developer log lines on the console too
    // With screenshotPath: also a frame every this many game seconds, as <stem>-1<ext>, <stem>-2<ext>...
    double screenshotEverySeconds = 0.0;
};

// A host that watches every frame (a window that draws it, a screenshot taker).
class FrameObserver {
public:
    virtual ~FrameObserver() = default;
    // After each frame of play, with the frame's wall-clock cost; false ends the run (saved as usual).
    virtual bool AfterFrame(Engine& engine, double frameMs) = 0;
    // After each frame of the start (boot and loading scenes, before play is counted); false stops it.
    virtual bool DuringStart(Engine&) { return true; }
};

// Runs the game: one line per game minute (level, money, stack, ingots sold, frame cost), a summary at
// the end, and the save left in the data folder so the next run goes on from it. observer may be
// nullptr. Exit code: 0; 1 when the game could not start (the data folder in use by another game among
// the reasons) or when the store refused the last writes, so progress since the last completed save is
// not stored (the summary says why, and never "saved to").
int RunPlay(const PlayOptions& options, FrameObserver* observer);

// Parses the arguments after "play"; false (with the message printed) on a mistake. help is set for
// --help / -h.
bool ParsePlayArguments(int argc, char** argv, int first, PlayOptions& options, bool& help);
void PrintPlayUsage();
