#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/framework/save/SaveManager.h"
#include "platform/engine/Engine.h"

class AutoplayConsentAnswer;
class AutoplayDriver;
class DataDirectoryLock;
class KeyValueStore;
class PlayStatistics;

// How a run of the game is set up: where its save lives, where its tuning is read, and whether the
// autoplay driver plays it.
struct PlaySessionSettings {
    // The store file "store.sqlite" and the stand-ins' files live here (created when missing, locked for
    // the session: one game per folder); empty with an in-memory store: a fresh folder under the
    // system's temp directory, removed with the session.
    std::string dataDir;
    std::filesystem::path contentDir;  // the tuning files; empty: the source tree's content/data
    bool autoplay = false;
    bool inMemoryStore = false;  // no store file (benchmarks): every run starts from a fresh save
    bool playerPresent = false;  // a person watches (the window): the consent dialog waits for a tap
    // The SDK's settings file outside the repository (SdkSettingsFile); empty: the content's placeholders.
    std::string sdkSettingsFile;
};

// One run of the whole game on a fixed 60 fps step, for the `digsite play` host, the tests and the
// benchmarks: reads the tuning, opens the store, makes the Engine, registers the three scenes and goes
// through the start-up and loading scenes into the game scene. Step() runs one frame and reports its
// wall-clock cost. Close() (also run by the destructor) writes a last save cycle so the next run goes on
// from here, then tears the Engine down before the store goes. Main thread only; one at a time, since
// the Engine is one per process.
class PlaySession {
public:
    static constexpr double frameSeconds = 1.0 / 60.0;
    // The SDK's start-up waits at most about 60 s (consent 30 s, then the analytics and mediation
    // services' bounds) and the loading scene about 9 s more; beyond that is a fault.
    static constexpr int maxStartFrames = 60 * 90;
    // Past this many frames a headless start goes on in real time (see Start).
    static constexpr int realTimeStartAfterFrames = 60 * 10;

    explicit PlaySession(PlaySessionSettings settings);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // Everything up to the first frame of the game scene. False (with the reason logged and kept in
    // error()) when the tuning, the data folder (in use by another game), the store or the scenes fail.
    // duringStart, when given, runs after each frame of it (a window draws the boot and loading scenes
    // and takes the player's taps); false from it stops the start.
    bool Start(const std::function<bool()>& duringStart = {});
    // One frame of frameSeconds; the wall-clock milliseconds it took.
    double Step();
    // The main thread's CPU time of the last Step, in milliseconds: the frame's own cost without the
    // time the machine gave to other processes meanwhile.
    double lastFrameCpuMs() const { return lastCpuMs; }
    // A save cycle now, written to the store.
    void SaveNow();
    // SaveNow, then the Engine goes; the store stays open until the session goes.
    void Close();

    bool started() const { return engine_ != nullptr && inGame; }
    const std::string& error() const { return errorText; }
    const std::string& storePath() const { return storeFile; }
    bool saveExisted() const { return existed; }  // the store held a save when the session started
    // How the game scene's SaveManager read the save, and where it kept a damaged one aside.
    SaveManager::LoadOutcome loadOutcome() const { return outcome; }
    const std::string& keptAsideUnder() const { return keptAside; }
    // Why the progress since the last completed write is not stored (the store refused the writes);
    // empty while the last write completed. Read at Close, and live before it.
    std::string unsavedReason() const;
    // Frames since the game scene opened that cost more than slowFrameMs, on the wall clock and on the
    // main thread's CPU clock (the second leaves out what other processes took meanwhile).
    static constexpr double slowFrameMs = 5.0;
    long long slowFrames() const { return slowWallFrames; }
    long long slowCpuFrames() const { return slowThreadFrames; }
    double gameSeconds() const { return frames * frameSeconds; }
    long long frameCount() const { return frames; }

    Engine* engine() const { return engine_.get(); }
    AutoplayDriver* driver() const { return autoplay.get(); }
    int consentDialogTaps() const { return consentTaps; }  // the autoplay's answers to the consent dialog
    const PlayStatistics& statistics() const { return *stats; }

private:
    bool Fail(const std::string& text);

    PlaySessionSettings settings;
    std::unique_ptr<DataDirectoryLock> lock;  // held while the store is open
    std::unique_ptr<KeyValueStore> store;
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<PlayStatistics> stats;
    std::unique_ptr<AutoplayDriver> autoplay;
    int consentTaps = 0;
    std::string errorText;
    std::string storeFile;
    std::string temporaryDir;  // made for an in-memory session, removed with it
    std::string keptAside;
    std::string closedUnsavedReason;
    SaveManager::LoadOutcome outcome = SaveManager::LoadOutcome::NoStore;
    bool existed = false;
    bool inGame = false;
    long long frames = 0;
    long long slowWallFrames = 0;
    long long slowThreadFrames = 0;
    double lastCpuMs = 0.0;
};
