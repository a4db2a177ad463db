// The game-analytics, app-analytics and social providers, booted through the hub with the consent
// provider and the stand-ins, as the boot scene runs them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/sdk/consent/QuarnUsercentrics.h"
#include "game/sdk/hub/Quarn.h"
#include "game/sdk/wrappers/QuarnFacebookSDK.h"
#include "game/sdk/wrappers/QuarnFirebase.h"
#include "game/sdk/wrappers/QuarnGameAnalytics.h"
#include "platform/engine/Time.h"
#include "platform/vendors/appanalytics/AppAnalyticsStandIn.h"
#include "platform/vendors/consent/ConsentStandIn.h"
#include "platform/vendors/gameanalytics/GameAnalyticsStandIn.h"
#include "platform/vendors/social/SocialStandIn.h"
#include "support/HubBoot.h"
#include "support/TestEngine.h"

namespace {

// Puts a scripted service behind each of the four providers and boots them through the hub. A test
// changes the services first and calls Boot afterwards, because consent and start-up replies are
// used while the pipeline runs.
class WrappersTest : public ::testing::Test {
protected:
    // The services become current before any provider exists, so each provider meets its scripted
    // service from the start.
    WrappersTest() {
        consent.writeToFile = gameAnalytics.writeToFile = appAnalytics.writeToFile = social.writeToFile = false;
        IConsentService::SetCurrent(&consent);
        IGameAnalytics::SetCurrent(&gameAnalytics);
        IAppAnalytics::SetCurrent(&appAnalytics);
        ISocialSdk::SetCurrent(&social);
    }
    // Clears the global pointers while the service members are still alive; they are destroyed
    // after this body.
    ~WrappersTest() override {
        IConsentService::SetCurrent(nullptr);
        IGameAnalytics::SetCurrent(nullptr);
        IAppAnalytics::SetCurrent(nullptr);
        ISocialSdk::SetCurrent(nullptr);
    }

    // Boots the hub with every provider of this folder and steps until the pipeline has ended.
    void Boot(float dependencyTimeout = 10.0f) {
        auto settings = std::make_shared<QuarnConfigObject>();
        settings->ApplyJson({{"firebase_dependencyTimeout", dependencyTimeout}}, "test");
        // The hub's boot calls this function to fill its initializer object, so the provider
        // references below are set only once Boot has run.
        RegisterHubBoot(
            [this](GameObject& initializer) {
                AddProvider<QuarnUsercentrics>(initializer, "Usercentrics");
                gameAnalyticsProvider = &AddProvider<QuarnGameAnalytics>(initializer, "GameAnalytics");
                firebase = &AddProvider<QuarnFirebase>(initializer, "Firebase");
                facebook = &AddProvider<QuarnFacebookSDK>(initializer, "FacebookSDK");
            },
            settings);
        // Waits for the log line that ends the hub's start. The limit is 900 frames, 15 seconds at
        // 60 frames a second, which is more than the default dependency timeout of 10 seconds.
        for (int frame = 0; frame < 60 * 15 && !engine.log().Contains("Quarn (singleton).Start end"); ++frame)
            engine.Step();
        // A fatal failure here leaves Boot only; the calling test goes on with its own checks.
        ASSERT_TRUE(engine.log().Contains("Quarn (singleton).Start end"));
        engine.Step();  // the social SDK's start answers in the next frame
    }

    ConsentStandIn consent;
    GameAnalyticsStandIn gameAnalytics;
    AppAnalyticsStandIn appAnalytics;
    SocialStandIn social;
    // Declared after the services, so it is destroyed before them, together with the components
    // that use them.
    TestEngine engine;
    Ref<QuarnGameAnalytics> gameAnalyticsProvider;
    Ref<QuarnFirebase> firebase;
    Ref<QuarnFacebookSDK> facebook;
};

TEST_F(WrappersTest, WithConsentEachServiceCollectsUnderTheUsersId) {
    Boot();
    EXPECT_TRUE(gameAnalytics.initialized());
    EXPECT_TRUE(gameAnalytics.submissionEnabled());
    // The id travels from the consent service through the hub to the analytics services, so it
    // must equal the consent controller's id.
    EXPECT_EQ(gameAnalytics.customId(), consent.controllerId);
    EXPECT_TRUE(firebase->initialized());
    EXPECT_TRUE(appAnalytics.collectionEnabled());
    EXPECT_EQ(appAnalytics.UserProperty("allow_personalized_ads"), "YES");
    EXPECT_EQ(appAnalytics.userId(), consent.controllerId);
    EXPECT_TRUE(social.autoLogAppEvents());
    EXPECT_TRUE(social.advertiserIdCollection());
    // An empty list means that no limit on data use was asked for; the opt-out test below expects
    // an entry instead.
    EXPECT_TRUE(social.dataProcessingOptions().empty());
    EXPECT_EQ(social.activations(), 1);
    EXPECT_TRUE(engine.log().Contains("Firebase.InitializeAsync end"));

    // False reports that the game is no longer shown and must stop the game's time; true brings
    // the scale back to 1.
    social.SimulateHide(false);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    social.SimulateHide(true);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(WrappersTest, OptedOutOfTheSaleOfDataNothingIsCollectedAndTheSocialSdkLimitsDataUse) {
    // Opting out of the sale of data stops both analytics services even though the consents
    // themselves were given.
    consent.uspOptedOut = true;
    Boot();
    EXPECT_FALSE(gameAnalytics.submissionEnabled());
    EXPECT_EQ(gameAnalytics.customId(), "");
    EXPECT_FALSE(appAnalytics.collectionEnabled());
    EXPECT_EQ(appAnalytics.UserProperty("allow_personalized_ads"), "NO");
    EXPECT_EQ(appAnalytics.userId(), "");
    EXPECT_EQ(social.dataProcessingOptions(), (std::vector<std::string>{"LDU"}));
    EXPECT_TRUE(social.autoLogAppEvents());  // the social consent itself was given

    // Drops what start-up recorded, so the empty lists below speak about the level event alone.
    gameAnalytics.ClearEvents();
    appAnalytics.ClearEvents();
    Quarn::ANALYTICS_LevelStart(2);
    EXPECT_TRUE(gameAnalytics.events().empty());
    EXPECT_TRUE(appAnalytics.events().empty());
}

TEST_F(WrappersTest, RefusedConsentSwitchesEachServiceOff) {
    // The consents themselves are refused here, so the social SDK's own logging goes off too,
    // unlike in the opt-out case.
    consent.returningConsents = false;
    Boot();
    EXPECT_FALSE(gameAnalytics.submissionEnabled());
    EXPECT_FALSE(appAnalytics.collectionEnabled());
    EXPECT_FALSE(social.autoLogAppEvents());
    EXPECT_FALSE(social.advertiserIdCollection());
}

TEST_F(WrappersTest, EventsReachBothAnalyticsServicesAsTheirKindsWant) {
    Boot();
    gameAnalytics.ClearEvents();
    appAnalytics.ClearEvents();
    Quarn::ANALYTICS_LevelComplete(5);
    // Not-a-number stands for "no value". The name reaches game analytics unchanged, while for app
    // analytics the space, the colon and the hyphen each become an underscore: Gate_Open_key_3.
    Quarn::ANALYTICS_CustomEvent("Gate Open:key-3", std::numeric_limits<float>::quiet_NaN());
    // Mixes the value types a caller can pass. Numbers and strings go through, the boolean becomes
    // the text "True", and the empty value and the nested dictionary are left out.
    Quarn::ANALYTICS_CustomEvent("dig", QuarnDictionary{{"depth", 2.5f},
                                                       {"tool", std::string("shovel")},
                                                       {"count", 3},
                                                       {"gold", true},
                                                       {"none", std::any()},
                                                       {"nested", QuarnDictionary{}}});
    // None of these entries can be sent, yet the event itself still goes out, without parameters.
    Quarn::ANALYTICS_CustomEvent("odd", QuarnDictionary{{"nested", QuarnDictionary{}}, {"none", std::any()}});
    // An empty dictionary sends nothing, unlike the one above whose entries were all dropped.
    Quarn::ANALYTICS_CustomEvent("empty", QuarnDictionary{});

    const auto& game = gameAnalytics.events();
    // Two of the five calls: the level end and the event with a single number. Events with a
    // dictionary do not go to game analytics.
    ASSERT_EQ(game.size(), 2u);
    EXPECT_EQ(game[0]["status"], "Complete");
    EXPECT_EQ(game[0]["progression01"], "5");
    EXPECT_EQ(game[1]["eventId"], "Gate Open:key-3");
    EXPECT_FALSE(game[1].contains("value"));  // NaN: a design event without a value

    const auto& app = appAnalytics.events();
    // Four of the five calls, all but the one with the empty dictionary.
    ASSERT_EQ(app.size(), 4u);
    EXPECT_EQ(app[0]["name"], "quarn_level_end");
    EXPECT_EQ(app[0]["parameters"]["level"], "5");
    EXPECT_EQ(app[1]["name"], "Gate_Open_key_3");
    EXPECT_EQ(app[2]["name"], "dig");
    // Compared as text, so the remaining parameters must also keep the order in which they were
    // given.
    EXPECT_EQ(app[2]["parameters"].dump(), R"({"depth":2.5,"tool":"shovel","count":3,"gold":"True"})");
    EXPECT_EQ(app[3]["name"], "odd");
    EXPECT_TRUE(app[3]["parameters"].empty());
}

TEST_F(WrappersTest, AFailedOrHangingDependencyCheckLeavesAppAnalyticsSilentAndTheStageGoesOn) {
    appAnalytics.dependencyStatus = AppAnalyticsDependencyStatus::UnavailableMissing;
    // Boot itself checks that the pipeline reached its end, which is how this test sees that a
    // failed provider does not stop the stage.
    Boot();
    EXPECT_FALSE(firebase->initialized());
    EXPECT_TRUE(engine.log().Contains("Firebase.InitializeAsync dependency status: UnavailableMissing"));
    EXPECT_TRUE(engine.log().Contains("Firebase.InitializeAsync end with error!"));
    appAnalytics.ClearEvents();
    Quarn::ANALYTICS_LevelStart(1);
    // The event was sent after the failed start, so the provider must drop it rather than pass it
    // to a service that is not ready.
    EXPECT_TRUE(appAnalytics.events().empty());
}

TEST_F(WrappersTest, ADependencyCheckThatNeverEndsIsWaitedForOnlyUpToTheTimeOut) {
    appAnalytics.dependencyReply.mode = StandInReplyMode::Never;
    // The check never answers, so the pipeline can end only if the provider gives up after the
    // half second set here.
    Boot(0.5f);
    EXPECT_FALSE(firebase->initialized());
    EXPECT_TRUE(engine.log().Contains("Firebase.InitializeAsync the dependency check did not end within 0.5 s"));
}

TEST_F(WrappersTest, ASocialSdkThatFailsToStartIsLoggedAndLeft) {
    social.initializeReply.mode = StandInReplyMode::Fail;
    Boot();
    EXPECT_TRUE(engine.log().Contains("FacebookSDK.Initialize the social SDK failed to initialize"));
    // Activation belongs to a successful start, so a failed one must leave the count at zero.
    EXPECT_EQ(social.activations(), 0);
}

}  // namespace
