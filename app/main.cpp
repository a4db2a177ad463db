// digsite: starts the engine, runs the start-up and loading scenes into the game scene, loads or creates the
// save in the data directory and prints where it is and what it holds. `digsite play ...` runs the game
// for a while (see app/Play.h).
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "BuildSettings.h"
#include "app/DataDirectory.h"
#include "app/DevCommands.h"
#include "app/DevWindow.h"
#include "app/Play.h"
#include "app/WindowPlay.h"
#include "content/autoplay/PlaySession.h"
#include "content/data/GameTuning.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/StartScene.h"
#include "content/sdk/SdkSettingsFile.h"
#include "game/framework/save/SaveManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/storage/DataDirectoryLock.h"
#include "platform/storage/KeyValueStore.h"

namespace {

// On the default route nothing of the engine exists until the arguments, tuning, data directory,
// lock and store have all succeeded. The engine is then stepped by hand at a fixed step until the
// game scene is active, and the save is reported while that engine is still alive. Exit code 2
// means a misused command line, 1 a failed start or a save that is not stored. The dev and play
// subcommands branch off first and return their own runners' codes.
constexpr double frameStep = 1.0 / 60.0;
// The SDK's bounded waits (about 60 s at most) and the loading scene (about 9 s); far more is a fault.
constexpr int maxStartFrames = 60 * 90;

void PrintUsage() {
    std::fprintf(stderr,
                 "usage: digsite [--data-dir DIR] [--content-dir DIR] [--sdk-settings FILE] [--verbose]\n");
    PrintPlayUsage();
    if (BuildSettings::developerBuild) PrintDevUsage();
    std::fprintf(stderr, "build: %s\n",
                 BuildSettings::developerBuild ? "developer (developer features on)"
                                               : "player (developer features off)");
}

// The default branch takes every outcome not named above it, so a new LoadOutcome value would be
// reported as a first run until it gets its own case.
std::string LoadText(const SaveManager& saves) {
    switch (saves.GetLoadOutcome()) {
        case SaveManager::LoadOutcome::Loaded:
            return "loaded";
        case SaveManager::LoadOutcome::LoadedWithSkippedParts:
            return "loaded with unreadable parts skipped; the stored save is kept under " +
                   saves.KeptAsideUnder();
        case SaveManager::LoadOutcome::Unreadable:
            // An empty KeptAsideUnder() is what tells an empty stored save from an unreadable one
            // that was set aside.
            return saves.KeptAsideUnder().empty()
                       ? "new game; the stored save was empty"
                       : "new game; the stored save could not be read and is kept under " +
                             saves.KeptAsideUnder();
        default:
            return "first run, new record written";
    }
}

void PrintSummary(const std::string& storePath, const SaveManager& saves) {
    const SaveState& s = saves.state;
    std::printf("save: key \"%s\" in %s (%s)\n", SaveManager::saveKey, storePath.c_str(),
                LoadText(saves).c_str());
    std::printf("level counter %d, level id %d, first play %s\n", s.levelCounter, s.lastLevelID,
                s.isFirstPlay ? "yes" : "no");
    std::printf("money %d, junk %zu, gate keys %d\n", s.currentCurrencyAmount,
                s.playerCollectedJunkIds.size(), s.currentGateKeyAmount);
    std::printf("player stack %zu items, workers %zu, buildings %zu, town objects %zu, level objects %zu\n",
                s.playerStackData.size(), s.workerIDStackDataEntries.size(), s.buildingSaveDatas.size(),
                s.townObjectsSaveData.size(), s.levelObjectsSaveData.levelSavableObjects.size());
    std::printf("upgrades %zu types, treasures %zu, tutorials %zu, revealed buildings %zu\n",
                s.upgradeTypeUpgradeDataEntries.size(), s.collectedTreasures.size(),
                s.completedTutorials.size(), s.revealedBuildings.size());
    std::printf("play time %.1f s, haptics %s\n", s.timeSinceFirstPlay, s.isHapticOn ? "on" : "off");
}

}  // namespace

int main(int argc, char** argv) {
    // argc is tested first because argv[1] is null when there are no arguments. Subcommands count
    // only in first place: "digsite --verbose play" reaches the option loop below and is refused
    // as an unknown argument. The 2 is the index where the subcommand's own arguments begin.
    if (argc > 1 && std::string(argv[1]) == "dev") return RunDev(argc, argv, 2, DevWindow());
    if (argc > 1 && std::string(argv[1]) == "play") {
        PlayOptions options;
        bool help = false;
        // Help comes back through its own flag, so asking for it exits with 0 while a parse
        // failure exits with 2.
        if (!ParsePlayArguments(argc, argv, 2, options, help)) {
            PrintPlayUsage();
            return 2;
        }
        if (help) {
            PrintPlayUsage();
            return 0;
        }
        Log::SetConsoleLevel(options.verbose ? LogLevel::Info : LogLevel::Warning);
        return options.window ? RunWindowPlay(options) : RunPlay(options, nullptr);
    }
    std::string dataDir;
    std::filesystem::path contentDir = GameTuning::DefaultDirectory();
    std::string sdkSettings;
    bool verbose = false;
    // Arguments take effect from left to right: a repeated option overwrites the earlier value,
    // and --help returns as soon as it is met, so "--help --bogus" exits with 0 but "--bogus
    // --help" with 2.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // This one check keeps each argv[++i] below in range. For "digsite --data-dir", argc is 2
        // and i is 1, so i + 1 >= argc and the run stops here. The value itself is not examined:
        // "--data-dir --verbose" names a directory called "--verbose".
        if ((arg == "--data-dir" || arg == "--content-dir" || arg == "--sdk-settings") && i + 1 >= argc) {
            std::fprintf(stderr, "digsite: %s needs a value\n", arg.c_str());
            PrintUsage();
            return 2;
        }
        if (arg == "--data-dir") {
            dataDir = argv[++i];
        } else if (arg == "--content-dir") {
            contentDir = argv[++i];
        } else if (arg == "--sdk-settings") {
            sdkSettings = argv[++i];
        } else if (arg == "--verbose") {
            verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            PrintUsage();
            return 0;
        } else {
            std::fprintf(stderr, "digsite: unknown argument \"%s\"\n", arg.c_str());
            PrintUsage();
            return 2;
        }
    }

    Log::SetConsoleLevel(verbose ? LogLevel::Info : LogLevel::Warning);
    // An explicit empty value, --data-dir "", also ends up with the default folder.
    if (dataDir.empty()) {
        std::string error;
        const std::optional<std::string> folder = DefaultDataDirectory(error);
        if (!folder) {
            std::fprintf(stderr, "digsite: %s\n", error.c_str());
            return 1;
        }
        dataDir = *folder;
    }

    // No start with half-read tuning: Load logged which file and field is wrong.
    if (!GameTuning::Load(contentDir)) return 1;
    // A bad SDK settings file is logged and the placeholders are used: the game still starts.
    SdkSettingsFile::Load(SdkSettingsFile::ChoosePath(sdkSettings));

    // The error_code overload reports failure without throwing, and a directory that already
    // exists is no error. The folder has to exist before the lock and the store are opened in it.
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) {
        std::fprintf(stderr, "digsite: cannot create the data directory %s: %s\n", dataDir.c_str(),
                     error.message().c_str());
        return 1;
    }
    // One game per data folder, held until the process ends; a second one changes nothing.
    std::string lockError;
    // Keep this in a named variable of main. Locals are destroyed in reverse order, so the store
    // declared below closes before the lock is released.
    const auto lock = DataDirectoryLock::Acquire(dataDir, lockError);
    if (!lock) {
        std::fprintf(stderr, "digsite: %s\n", lockError.c_str());
        return 1;
    }
    const std::string storePath = (std::filesystem::path(dataDir) / "store.sqlite").string();
    auto store = KeyValueStore::Open(storePath);
    if (!store) return 1;  // Open logged why

    int result = 0;
    {
        // The inner block ends the engine's life before the current store is cleared, so anything
        // torn down with the engine still finds a store.
        Engine engine;
        KeyValueStore::SetCurrent(store.get());
        Application::SetPersistentDataPath(dataDir);
        RegisterStartScene();
        RegisterLoadingScene();
        RegisterGameScene();
        // The scene is requested by build index, so the three registrations come first.
        SceneManager::LoadScene(startSceneBuildIndex);
        int frames = 0;
        // Reaching the limit of 5400 frames (90 s of game time) also ends the loop, which is why
        // the active scene is tested again afterwards.
        while (SceneManager::GetActiveScene().buildIndex() != gameSceneBuildIndex &&
               frames < maxStartFrames) {
            engine.Step(frameStep);
            ++frames;
            // A start this long waits on the network, which answers in real time (see PlaySession).
            if (frames > PlaySession::realTimeStartAfterFrames)
                std::this_thread::sleep_for(std::chrono::duration<double>(frameStep));
        }
        engine.Step(frameStep);  // the game scene's objects start in the frame after its activation

        if (SceneManager::GetActiveScene().buildIndex() != gameSceneBuildIndex) {
            std::fprintf(stderr, "digsite: the game scene was not reached within %d frames\n",
                         maxStartFrames);
            result = 1;
        } else if (SaveManager::Instance) {
            PrintSummary(storePath, *SaveManager::Instance);
            // The summary is printed even when the save could not be stored; the exit code then
            // tells a calling script about it.
            if (const std::string& unsaved = SaveManager::Instance->UnsavedReason(); !unsaved.empty()) {
                std::fprintf(stderr, "digsite: the save is not stored: %s\n", unsaved.c_str());
                result = 1;
            }
        } else {
            std::fprintf(stderr, "digsite: the game scene has no SaveManager\n");
            result = 1;
        }
    }
    // The current store is a raw pointer to what the local variable owns, so it is cleared before
    // the return destroys the store.
    KeyValueStore::SetCurrent(nullptr);
    return result;
}
