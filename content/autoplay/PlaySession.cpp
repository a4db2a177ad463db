#include "content/autoplay/PlaySession.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>
#include <system_error>

#include "content/autoplay/AutoplayConsentAnswer.h"
#include "content/autoplay/AutoplayDriver.h"
#include "content/autoplay/PlayStatistics.h"
#include "content/data/GameTuning.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/StartScene.h"
#include "content/scenes/VendorStandIns.h"
#include "content/sdk/SdkSettingsFile.h"
#include "game/framework/save/SaveController.h"
#include "game/framework/save/SaveManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/storage/DataDirectoryLock.h"
#include "platform/storage/KeyValueStore.h"

PlaySession::PlaySession(PlaySessionSettings sessionSettings) : settings(std::move(sessionSettings)) {}

PlaySession::~PlaySession() {
    Close();
    if (KeyValueStore::Current() == store.get()) KeyValueStore::SetCurrent(nullptr);
    store.reset();
    lock.reset();
    if (!temporaryDir.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(temporaryDir, ignored);
    }
}

bool PlaySession::Fail(const std::string& text) {
    errorText = text;
    Log::Error("PlaySession: " + text);
    return false;
}

bool PlaySession::Start(const std::function<bool()>& duringStart) {
    if (engine_) return Fail("Start called twice");
    if (Engine::Exists()) return Fail("another Engine is running; one session at a time");
    const std::filesystem::path contentDir =
        settings.contentDir.empty() ? GameTuning::DefaultDirectory() : settings.contentDir;
    // Load logged which file and field is wrong.
    if (!GameTuning::Load(contentDir))
        return Fail("the tuning in " + contentDir.string() + " cannot be read");

    // Without a folder of its own, a session in memory still needs one for the files the stand-ins write;
    // a fresh one per session, so runs side by side never share it.
    std::string dataDir = settings.dataDir;
    if (dataDir.empty() && settings.inMemoryStore) {
        std::string pattern = (std::filesystem::temp_directory_path() / "digsite-session-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return Fail("cannot make a temporary data directory");
        dataDir = temporaryDir = pattern;
    }
    if (dataDir.empty()) return Fail("no data directory given for the store");
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    if (error) return Fail("cannot create the data directory " + dataDir + ": " + error.message());
    if (settings.inMemoryStore) {
        store = KeyValueStore::InMemory();
    } else {
        std::string lockError;
        lock = DataDirectoryLock::Acquire(dataDir, lockError);
        if (!lock) return Fail(lockError);
        storeFile = (std::filesystem::path(dataDir) / "store.sqlite").string();
        store = KeyValueStore::Open(storeFile);
        if (!store) return Fail("cannot open the store " + storeFile);
    }
    existed = store->HasKey(SaveManager::saveKey);
    // A bad file is logged and the placeholders are used: the game still starts.
    SdkSettingsFile::Load(settings.sdkSettingsFile);

    engine_ = std::make_unique<Engine>();
    KeyValueStore::SetCurrent(store.get());
    Application::SetPersistentDataPath(dataDir);
    RegisterStartScene();
    RegisterLoadingScene();
    RegisterGameScene();
    stats = std::make_unique<PlayStatistics>();
    VendorStandIns::SetPlayerPresent(settings.playerPresent);
    // The consent dialog comes before the game scene; the autoplay answers it as a player would.
    auto consentAnswer = settings.autoplay ? std::make_unique<AutoplayConsentAnswer>() : nullptr;
    SceneManager::LoadScene(startSceneBuildIndex);
    while (SceneManager::GetActiveScene().buildIndex() != gameSceneBuildIndex && frames < maxStartFrames) {
        Step();
        if (duringStart && !duringStart()) return Fail("the start was stopped before the game scene");
        // A start this long waits on the network (the SDK's back end), which answers in real time:
        // racing frames past it would spend the start's budget before any answer could come.
        if (frames > realTimeStartAfterFrames && !duringStart)
            std::this_thread::sleep_for(std::chrono::duration<double>(frameSeconds));
    }
    if (consentAnswer) consentTaps = consentAnswer->taps();
    consentAnswer.reset();
    if (SceneManager::GetActiveScene().buildIndex() != gameSceneBuildIndex)
        return Fail("the game scene was not reached within " + std::to_string(maxStartFrames) + " frames");
    Step();  // the game scene's objects start in the frame after its activation
    if (!SaveManager::Instance) return Fail("the game scene has no SaveManager");
    outcome = SaveManager::Instance->GetLoadOutcome();
    keptAside = SaveManager::Instance->KeptAsideUnder();
    inGame = true;
    if (settings.autoplay) autoplay = std::make_unique<AutoplayDriver>();
    return true;
}

namespace {

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

}  // namespace

double PlaySession::Step() {
    if (!engine_) return 0.0;
    const double cpuBegin = ThreadCpuMs();
    const auto begin = std::chrono::steady_clock::now();
    engine_->Step(frameSeconds);
    if (stats) stats->Sample();
    const auto end = std::chrono::steady_clock::now();
    lastCpuMs = ThreadCpuMs() - cpuBegin;
    ++frames;
    const double ms = std::chrono::duration<double, std::milli>(end - begin).count();
    if (inGame) {
        if (ms > slowFrameMs) ++slowWallFrames;
        if (lastCpuMs > slowFrameMs) ++slowThreadFrames;
    }
    return ms;
}

void PlaySession::SaveNow() {
    if (!engine_) return;
    if (SaveController* saves = SaveController::Instance.Get()) saves->Save();
}

std::string PlaySession::unsavedReason() const {
    if (engine_ && inGame && SaveManager::Instance) return SaveManager::Instance->UnsavedReason();
    return closedUnsavedReason;
}

void PlaySession::Close() {
    if (!engine_) return;
    if (inGame) SaveNow();
    if (inGame && SaveManager::Instance) closedUnsavedReason = SaveManager::Instance->UnsavedReason();
    if (stats) stats->Freeze();
    // The driver lets go of the Engine's input before it goes; the counters stay for the summary.
    autoplay.reset();
    engine_.reset();
    inGame = false;
}
