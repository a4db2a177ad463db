// The whole boot as the game runs it: the hub's pipeline with every provider, the back end switched on
// by the hub section of the SDK settings file and answered by a local HTTPS server, into the game scene.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "content/autoplay/PlaySession.h"
#include "content/scenes/GameScene.h"
#include "content/sdk/SdkSettingsFile.h"
#include "game/sdk/hub/Quarn.h"
#include "platform/engine/SceneManager.h"
#include "support/TempFolder.h"
#include "support/TestHttpsServer.h"

namespace {

TEST(HubBoot, TheHubBootsIntoTheGameSceneWithEveryProviderAndTheBackEndFromTheSettingsFile) {
    TestHttpsServer server;
    // The replies have to be in place before the session starts, because the boot itself makes
    // these requests. The offer set here is the value the remote config lookup must return further
    // down.
    server.SetReply("/v1/newSession", {200, R"({"gaid":"g","buid":"b","deid":"d","geid":"e","seid":"s","seno":1})"});
    server.SetReply("/v1/handleRemoteConfig", {200, R"({"t":false,"rc":{"offer":"gold"}})"});
    TempFolder folder("digsite-hubboot");
    // Both hosts name the local server, so session and event traffic end there, and the authority
    // file comes from that same server. The developer key is a marker text that the log is
    // searched for at the end.
    const nlohmann::json sdkSettings = {
        {"hub",
         {{"quarnlytics_isEnabled", true},
          {"quarnlytics_gameId", "game-boot"},
          {"quarnlytics_apiHost", server.host()},
          {"quarnlytics_eventsHost", server.host()},
          {"quarnlytics_caFile", server.authorityFile()},
          {"appsflyer_devKey", "secret-dev-key-from-the-file"}}}};
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the session reads it.
    std::ofstream(folder / "sdk.json") << sdkSettings.dump();

    LogCapture log;
    PlaySessionSettings settings;
    settings.dataDir = (folder / "data").string();
    settings.inMemoryStore = true;
    settings.sdkSettingsFile = (folder / "sdk.json").string();
    {
        // The session has a block of its own so that it is destroyed before the last log check,
        // while the log capture lives on.
        PlaySession session(settings);
        ASSERT_TRUE(session.Start()) << session.error();
        EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), gameSceneBuildIndex);

        const QuarnRegistry& hub = Quarn::registry();
        EXPECT_TRUE(hub.QuarnConfigObject);
        EXPECT_TRUE(hub.FuncPrivacyGdprPopup && hub.FuncPrivacyGetConsentByDpsTemplateIdOrName &&
                    hub.FuncPrivacyGetUserId && hub.FuncPrivacyGetCcpaFlag);
        EXPECT_EQ(hub.ActionsAnalyticsInit.size(), 1u);       // game analytics
        EXPECT_EQ(hub.ActionsAnalyticsInitAsync.size(), 2u);  // the back end, app analytics
        EXPECT_EQ(hub.ActionsSocialsInit.size(), 1u);
        EXPECT_TRUE(hub.ActionAttributionInit && hub.ActionAttributionAdRevenueEventMaxSdk);
        EXPECT_TRUE(hub.ActionMediationInitAsync && hub.ActionMediationShowRewarded);
        EXPECT_TRUE(hub.FunctionRemoteConfigsRefresh && hub.FunctionRemoteConfigsGet);
        EXPECT_TRUE(hub.Quarnlytics.ActionQuarnlyticsOnAdRevenueEarnedMax);

        std::set<std::string> children;
        const Transform& hubObject = Quarn::Instance().transform();
        // Names go into a set, so the checks don't depend on the order in which the providers were
        // attached.
        for (std::size_t i = 0; i < hubObject.childCount(); ++i) children.insert(hubObject.GetChild(i).gameObject().name);
        for (const char* provider : {"QuarnUsercentrics", "QuarnQuarnlytics", "QuarnGameAnalytics", "QuarnFirebase",
                                     "QuarnFacebookSDK", "QuarnAppsFlyer", "QuarnMaxSdk", "ConsentService"})
            EXPECT_TRUE(children.count(provider)) << provider;

        // The second argument differs from the server's offer, so a lookup that handed it back
        // would fail here.
        EXPECT_EQ(Quarn::REMOTECONFIG_Get<std::string>("offer", "value"), "gold");
        std::set<std::string> paths;
        for (const auto& request : server.requests()) paths.insert(request.path);
        EXPECT_TRUE(paths.count("/v1/newSession"));
        EXPECT_TRUE(paths.count("/v1/handleRemoteConfig"));
        for (const auto& request : server.requests()) {
            // This loop checks nothing when no such request was made, which is why the path is
            // required above. The id in the body shows that the settings file's value reached the
            // back end.
            if (request.path == "/v1/newSession") {
                EXPECT_EQ(nlohmann::json::parse(request.body)["game_id"], "game-boot");
            }
        }
        EXPECT_TRUE(log.Contains("QuarnInitializerOnSdkInitializationEnd"));
    }
    EXPECT_FALSE(log.Contains("secret-dev-key-from-the-file"));
    // The loaded sections are static and would otherwise still be there for a later test in the
    // same process.
    SdkSettingsFile::Clear();
}

}  // namespace
