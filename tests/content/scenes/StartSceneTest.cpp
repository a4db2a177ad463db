#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/autoplay/PlaySession.h"
#include "content/scenes/VendorStandIns.h"
#include "game/sdk/legacy/QuarnSdk.h"
#include "game/sdk/legacy/QuarnSdkBase.h"
#include "game/sdk/legacy/QuarnSdkLogger.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/log/Log.h"
#include "platform/vendors/AnalyticsEventFile.h"
#include "platform/vendors/admediation/AdMediationStandIn.h"

namespace {

// The name keeps the tests' directories apart within one process, and the process id keeps
// separate processes apart.
struct TempDataDir {
    std::filesystem::path path;
    explicit TempDataDir(const std::string& name)
        : path(std::filesystem::temp_directory_path() /
               ("digsite-startscene-" + name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path);
        // The directory has to exist up front, because the secrets test writes its files there
        // before a session runs; an ofstream does not create directories.
        std::filesystem::create_directories(path);
    }
    ~TempDataDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// A file that cannot be opened gives an empty string, so the searches for expected events then
// fail instead of throwing.
std::string FileText(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Looks at direct children only and returns the first with that name, or null; a match deeper down
// is not found.
GameObject* ChildNamed(const Transform& parent, const std::string& name) {
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        if (parent.GetChild(i).gameObject().name == name) return &parent.GetChild(i).gameObject();
    }
    return nullptr;
}

}  // namespace

// Through the start-up, loading and game scenes the facade relays the SDK's events, so a rewarded
// advertisement asked for in the game scene completes; the SDK's objects outlive the start-up scene.
TEST(StartScene, TheFacadeRelaysIntoTheGameSceneWhereARewardedShowCompletes) {
    TempDataDir data("relay");
    LogCapture log;
    PlaySessionSettings settings;
    settings.dataDir = data.path.string();
    PlaySession session(settings);
    ASSERT_TRUE(session.Start()) << session.error();
    for (int i = 0; i < 30; ++i) session.Step();

    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Game");
    EXPECT_EQ(QuarnSdk::additiveSceneCount(), 1);
    // Exactly one line per scene: 0 would mean the event was not relayed, 2 that the facade was
    // subscribed twice.
    EXPECT_EQ(log.Count("QuarnSdk.OnSceneLoaded Start"), 1);
    EXPECT_EQ(log.Count("QuarnSdk.OnSceneLoaded Loading"), 1);
    EXPECT_EQ(log.Count("QuarnSdk.OnSceneLoaded Game"), 1);
    ASSERT_TRUE(QuarnSdkBase::Instance().IsInitialized());
    // The game scene is active by now, so finding the SDK's objects under this transform shows
    // they were not lost with the start scene.
    const Transform& base = QuarnSdkBase::Instance().transform();
    for (const char* name : {"QuarnSdk", "Adjust", "GameAnalytics"})
        EXPECT_NE(ChildNamed(base, name), nullptr) << name;
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_EQ(Application::vSyncCount(), 0);
#ifdef DIGSITE_DEVELOPER_BUILD
    GameObject* debugView = ChildNamed(base, "QuarnSdkDebugView");
    ASSERT_NE(debugView, nullptr);
    EXPECT_FALSE(debugView->activeSelf()) << "the content's settings keep it hidden";
#endif

    bool ready = false;
    // No step runs between the call and the check, so the answer has to arrive within the call
    // itself.
    QuarnSdk::REWARDED_HasRewarded([&] { ready = true; }, {});
    EXPECT_TRUE(ready);
    int shown = 0;
    int failed = 0;
    // The counters separate one success from a repeated callback, and a failure reported beside a
    // success would show as well.
    QuarnSdk::REWARDED_ShowRewarded([&] { ++shown; }, [&](const AdError*) { ++failed; });
    session.Step();
    session.Step();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(VendorStandIns::Ensure().adMediation().log.Count("ShowRewardedAd"), 1);
}

// Real values come from the settings file outside the repository; none of its keys or tokens reaches a
// log line, the SDK log or the analytics event log, which holds what each service got.
TEST(StartScene, SdkSettingsFileGivesTheRealValuesAndNoSecretIsLogged) {
    TempDataDir data("secrets");
    const std::filesystem::path settingsFile = data.path / "sdk-settings.json";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the session reads it. The key and both tokens contain the word SECRET, so one search covers
    // all three.
    std::ofstream(settingsFile) << R"({"QuarnSdkData": {
        "max_debugViewEnabled": true,
        "max_appLovinSdkKey": "SECRET-MEDIATION-KEY-41", "adjust_appToken": "SECRET-APP-TOKEN-42",
        "adjust_eventFirstLaunchToken": "SECRET-EVENT-TOKEN-43", "android_ratingUri": "market://details?id=$0",
        "max_adUnitAndroidBanner": "real-banner", "max_adUnitAndroidInterstitial": "real-interstitial",
        "max_adUnitAndroidRewarded": "real-rewarded"}, "hub": {"ignored": "by the legacy SDK"}})";
    // Consent is read from the data directory, so this file too must be in place before Start.
    std::ofstream(data.path / VendorStandIns::settingsFileName)
        << R"({"sdkConsent": {"consents": {"pJ5yQa1Bu": true, "tB_6oKr4w": true}}})";

    LogCapture log;
    PlaySessionSettings settings;
    settings.dataDir = data.path.string();
    settings.sdkSettingsFile = settingsFile.string();
    PlaySession session(settings);
    ASSERT_TRUE(session.Start()) << session.error();
    for (int i = 0; i < 30; ++i) session.Step();

    VendorStandIns& standIns = VendorStandIns::Ensure();
    // Shows that the file's value did reach the mediation service; otherwise the absence of SECRET
    // from the logs would prove nothing.
    EXPECT_EQ(standIns.adMediation().sdkKey(), "SECRET-MEDIATION-KEY-41");
    EXPECT_TRUE(standIns.adMediation().hasUserConsent());
    // These calls give the services something to record, as the event file is searched for an
    // entry from each service named below. Empty callbacks are passed because the outcome is not
    // under test here.
    QuarnSdk::REWARDED_ShowRewarded({}, {});
    QuarnSdk::RATING_Rate();
    QuarnSdk::METADATA_GetAdjustId();
    for (int i = 0; i < 5; ++i) session.Step();
#ifdef DIGSITE_DEVELOPER_BUILD
    GameObject* debugView = ChildNamed(QuarnSdkBase::Instance().transform(), "QuarnSdkDebugView");
    ASSERT_NE(debugView, nullptr);
    EXPECT_TRUE(debugView->activeSelf());
#endif
    // Kept in a local string while the session is still up, so the check does not depend on the
    // logger after Close.
    const std::string sdkLog = QuarnSdkLogger::GetLogText();
    session.Close();

    const std::string events = FileText(data.path / AnalyticsEventFile::fileName);
    for (const char* service :
         {"admediation", "attribution", "advertisingid", "gameanalytics", "appanalytics", "storerating"})
        EXPECT_NE(events.find(std::string("\"service\":\"") + service + "\""), std::string::npos) << service;
    // The ad unit id comes from the settings file, so this entry also ties the recorded call to
    // the values given there.
    EXPECT_NE(events.find(R"("call":"ShowRewardedAd","adUnitId":"real-rewarded")"), std::string::npos);
    EXPECT_NE(events.find(R"("call":"TrackEvent")"), std::string::npos) << "the first launch";
    EXPECT_FALSE(sdkLog.empty());
    // Both texts go through the same search, and a failure prints the text so the leaking line can
    // be found.
    for (const std::string& text : {events, sdkLog})
        EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
    EXPECT_EQ(log.CountContaining("SECRET"), 0);
    // Makes sure the capture did see the settings being loaded, so the zero count above is not
    // that of an empty log.
    EXPECT_GE(log.CountContaining("sdk-settings.json"), 1) << "the file that was used is named";
}
