/*
 * Runs the two remote config fetchers against scripted services and checks that each gives a
 * single true or false report, whether the service answers, fails, hangs or is out of reach. A
 * fetcher begins its work while it is being spawned, so the current service, its replies and the
 * reachability must be set before that. A listener can be added only after the spawn, which is why
 * a report made during creation shows up only in HasReported and Result. Tests of one scenario
 * share the fixture, while the table tests build an engine and a service for each case.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/services/remoteconfig/FirebaseRemoteConfigFetchController.h"
#include "game/services/remoteconfig/RemoteConfigFetchController.h"
#include "platform/engine/GameObject.h"
#include "platform/network/Reachability.h"
#include "platform/vendors/appanalytics/AppAnalyticsRemoteConfigStandIn.h"
#include "platform/vendors/cloud/CloudRemoteConfigStandIn.h"
#include "support/TestEngine.h"

namespace {

// Keeps the reports in order, so the size shows a repeated report and the values show the outcome.
struct ReportListener {
    std::vector<bool> reports;
    void OnFetchCompleted(bool success) { reports.push_back(success); }
    // The delegate is bound to this object, so the listener has to stay alive and in place while
    // it is subscribed.
    Delegate<void(bool)> handler() { return Delegate<void(bool)>(this, &ReportListener::OnFetchCompleted); }
};

class FetchersTest : public ::testing::Test {
protected:
    // Runs before the test body, so the services are current before any spawn; a test may still
    // change a reply or remove a service first.
    FetchersTest() {
        ICloudRemoteConfig::SetCurrent(&cloud);
        IAppAnalyticsRemoteConfig::SetCurrent(&appConfig);
    }
    // Reachability is static. Restoring it here rather than in the offline test also covers a test
    // that stops early at a failed ASSERT.
    ~FetchersTest() override { Reachability::SetInternetReachable(true); }

    // Subscribes only after the spawn, so it suits fetches that answer in a later frame; a report
    // made during creation would not be recorded.
    template <class Fetcher>
    Fetcher& SpawnListened(const char* name) {
        Fetcher& fetcher = engine.Spawn<Fetcher>(name);
        fetcher.FetchCompleted.Add(listener.handler());
        return fetcher;
    }

    TestEngine engine;
    CloudRemoteConfigStandIn cloud;
    AppAnalyticsRemoteConfigStandIn appConfig;
    ReportListener listener;
};

TEST_F(FetchersTest, OfflineBothReportFailureWhileBeingCreatedAndNeverAgain) {
    Reachability::SetInternetReachable(false);
    auto& cloudFetcher = engine.Spawn<RemoteConfigFetchController>("Cloud");
    auto& appFetcher = engine.Spawn<FirebaseRemoteConfigFetchController>("App");

    // Nobody could subscribe in time: the query carries the report.
    EXPECT_TRUE(cloudFetcher.HasReported());
    EXPECT_FALSE(cloudFetcher.Result());
    EXPECT_TRUE(appFetcher.HasReported());
    EXPECT_FALSE(appFetcher.Result());
    cloudFetcher.FetchCompleted.Add(listener.handler());
    appFetcher.FetchCompleted.Add(listener.handler());
    // Six seconds go past the five-second time-out, so a timer left running after the early report
    // would be caught here.
    engine.StepSeconds(6.0);
    EXPECT_TRUE(listener.reports.empty());
    // No call at all: the offline check comes before either service is contacted.
    EXPECT_EQ(cloud.initializeCalls(), 0);
    EXPECT_EQ(appConfig.fetchCalls(), 0);
}

// Table tests make one engine per case, so they stay off the fixture: only one Engine may exist at a time.
TEST(FetchersTable, CloudReportsByOriginOnceAndLogsTheResultLine) {
    struct Case {
        CloudConfigOrigin origin;
        bool expected;
        const char* line;
    };
    // Cached values count as success; only falling back to the defaults reports false.
    const Case cases[] = {
        {CloudConfigOrigin::Remote, true, "New settings loaded this session;."},
        {CloudConfigOrigin::Cached, true,
         "No settings loaded this session; using cached values from a previous session."},
        {CloudConfigOrigin::Default, false, "No settings loaded this session; using default values."},
    };
    for (const Case& c : cases) {
        TestEngine run;
        CloudRemoteConfigStandIn service;
        ICloudRemoteConfig::SetCurrent(&service);
        service.fetchOrigin = c.origin;
        ReportListener heard;
        auto& fetcher = run.Spawn<RemoteConfigFetchController>("Cloud");
        // Set after the spawn but still in time, because the result line is written in a later
        // frame together with the report.
        fetcher.showLogs = true;
        fetcher.FetchCompleted.Add(heard.handler());
        EXPECT_FALSE(fetcher.HasReported()) << "answers come in a later frame, never inside the call";
        run.StepSeconds(1.0);
        ASSERT_EQ(heard.reports.size(), 1u) << static_cast<int>(c.origin);
        EXPECT_EQ(heard.reports[0], c.expected);
        EXPECT_TRUE(run.log().Contains(c.line));
        EXPECT_EQ(service.signInCalls(), 1);
        EXPECT_EQ(service.environmentID(), fetcher.environmentID);
        // The answer must also end the fetcher's subscription to the service.
        EXPECT_EQ(service.fetchListenerCount(), 0u);
        // Seven seconds in total, so the time-out would have passed: it must not add a second
        // report after an answer.
        run.StepSeconds(6.0);
        EXPECT_EQ(heard.reports.size(), 1u);
    }
}

TEST_F(FetchersTest, CloudAlreadySignedInSkipsSignInAndWithoutLogsWritesNoResultLine) {
    cloud.SetSignedIn(true);
    SpawnListened<RemoteConfigFetchController>("Cloud");
    // Three frames are enough here, as there is no sign-in to wait for between initializing and
    // fetching.
    engine.Step(3);
    EXPECT_EQ(listener.reports, std::vector<bool>{true});
    EXPECT_EQ(cloud.signInCalls(), 0);
    EXPECT_EQ(cloud.fetchCalls(), 1);
    // showLogs keeps its initial value in this test; the report arrives all the same, only the
    // line is missing.
    EXPECT_FALSE(engine.log().Contains("New settings loaded this session;."));
}

TEST(FetchersTable, CloudErrorAtAnyStepReportsFalseWithTheErrorInTheLog) {
    // Pointers to the reply members let one loop break each step in turn: three steps by two modes
    // make six runs, and the other two steps keep their default reply.
    StandInReply CloudRemoteConfigStandIn::*steps[] = {&CloudRemoteConfigStandIn::initializeReply,
                                                       &CloudRemoteConfigStandIn::signInReply,
                                                       &CloudRemoteConfigStandIn::fetchReply};
    for (auto step : steps) {
        for (StandInReplyMode mode : {StandInReplyMode::Fail, StandInReplyMode::Throw}) {
            TestEngine run;
            CloudRemoteConfigStandIn service;
            ICloudRemoteConfig::SetCurrent(&service);
            (service.*step) = StandInReply{mode, 0.0f, "server busy"};
            ReportListener heard;
            auto& fetcher = run.Spawn<RemoteConfigFetchController>("Cloud");
            fetcher.FetchCompleted.Add(heard.handler());
            run.Step(4);
            EXPECT_TRUE(fetcher.HasReported());
            // A throw at the very start reports inside the creation, before anyone subscribed.
            EXPECT_LE(heard.reports.size(), 1u);
            EXPECT_FALSE(fetcher.Result());
            // showLogs is not set in this test, so the error text has to be logged regardless of
            // it.
            EXPECT_TRUE(run.log().Contains("server busy"));
        }
    }
}

TEST_F(FetchersTest, CloudThatNeverAnswersReportsFalseAfterFiveSecondsExactlyOnce) {
    // Only the fetch hangs. Initializing and signing in still answer, so the subscription is open
    // when it is counted at 4.9 s.
    cloud.fetchReply.mode = StandInReplyMode::Never;
    auto& fetcher = SpawnListened<RemoteConfigFetchController>("Cloud");
    engine.StepSeconds(4.9);
    EXPECT_FALSE(fetcher.HasReported());
    EXPECT_EQ(cloud.fetchListenerCount(), 1u);
    // 5.1 s in total, just past the limit. The time-out has to report and also drop the
    // subscription, or the service would keep calling a fetcher that is done.
    engine.StepSeconds(0.2);
    EXPECT_EQ(listener.reports, std::vector<bool>{false});
    EXPECT_EQ(cloud.fetchListenerCount(), 0u);
    engine.StepSeconds(10.0);
    EXPECT_EQ(listener.reports.size(), 1u);
}

TEST_F(FetchersTest, CloudAnswerAfterTheTimeOutChangesNothing) {
    // The answer falls due about two seconds after the time-out and well within the 9 s run. It
    // would be a success, so if it got through, a true would follow the false.
    cloud.fetchReply = StandInReply{StandInReplyMode::AfterDelay, 7.0f, {}};
    SpawnListened<RemoteConfigFetchController>("Cloud");
    engine.StepSeconds(9.0);
    EXPECT_EQ(listener.reports, std::vector<bool>{false});
}

TEST_F(FetchersTest, CloudFetcherDestroyedBeforeTheAnswerEndsItsSubscriptionAndReportsNothing) {
    cloud.fetchReply = StandInReply{StandInReplyMode::AfterDelay, 1.0f, {}};
    auto& fetcher = SpawnListened<RemoteConfigFetchController>("Cloud");
    engine.Step(3);
    // The fetch must be open at this point, otherwise a count of 0 after the destruction would
    // prove nothing.
    ASSERT_EQ(cloud.fetchListenerCount(), 1u);
    Destroy(fetcher.gameObject());
    engine.Step();
    EXPECT_EQ(cloud.fetchListenerCount(), 0u);
    // Longer than the 1 s reply delay, so the answer falls due with no fetcher left to hear it.
    engine.StepSeconds(2.0);
    EXPECT_TRUE(listener.reports.empty());
}

TEST_F(FetchersTest, CloudWithoutServiceReportsFalseAtOnce) {
    // Replaces the fixture's service before the spawn. No step follows, so the report has to be
    // made during creation.
    ICloudRemoteConfig::SetCurrent(nullptr);
    auto& fetcher = engine.Spawn<RemoteConfigFetchController>("Cloud");
    EXPECT_TRUE(fetcher.HasReported());
    EXPECT_FALSE(fetcher.Result());
}

TEST_F(FetchersTest, AppFetcherReportsTrueOnceActivatedAndAlwaysAsksTheServer) {
    auto& fetcher = SpawnListened<FirebaseRemoteConfigFetchController>("App");
    EXPECT_FALSE(fetcher.HasReported());
    // The request is already under way when the spawn returns, although nothing has been reported
    // yet.
    EXPECT_EQ(appConfig.GetLastFetchStatus(), RemoteFetchStatus::Pending);
    engine.Step(4);
    EXPECT_EQ(listener.reports, std::vector<bool>{true});
    // An expiration of 0 means no earlier fetch counts as fresh, so the request goes to the
    // server.
    EXPECT_EQ(appConfig.lastCacheExpiration(), 0.0);
    EXPECT_EQ(appConfig.activateCalls(), 1);
    EXPECT_EQ(appConfig.GetLastFetchStatus(), RemoteFetchStatus::Success);
    engine.StepSeconds(6.0);
    EXPECT_EQ(listener.reports.size(), 1u);
}

TEST_F(FetchersTest, AppFetcherFailedFetchStillActivatesAndReportsFalse) {
    appConfig.fetchReply = StandInReply{StandInReplyMode::Fail, 0.0f, "quota exceeded"};
    SpawnListened<FirebaseRemoteConfigFetchController>("App");
    engine.Step(4);
    EXPECT_EQ(listener.reports, std::vector<bool>{false});
    // A failed fetch does not skip the activation, and the activation does not turn the result
    // into a success: the report follows the fetch.
    EXPECT_EQ(appConfig.activateCalls(), 1);
    EXPECT_EQ(appConfig.GetLastFetchStatus(), RemoteFetchStatus::Failure);
    EXPECT_TRUE(engine.log().Contains("quota exceeded"));
}

TEST(FetchersTable, AppFetcherCutsOffAHangAfterFiveSecondsWithFalse) {
    struct Case {
        StandInReply fetch;
        StandInReply activate;
    };
    // The first case hangs in the fetch and the second in the activation, so the limit covers both
    // steps together. The third throws at the start and is still expected to report only at the
    // limit, unlike the cloud fetcher, which reports an error within a few frames.
    const Case cases[] = {
        {{StandInReplyMode::Never, 0.0f, {}}, {}},
        {{}, {StandInReplyMode::AfterDelay, 7.0f, {}}},  // a late activation changes nothing
        {{StandInReplyMode::Throw, 0.0f, "cannot start"}, {}},
    };
    for (const Case& c : cases) {
        TestEngine run;
        AppAnalyticsRemoteConfigStandIn service;
        IAppAnalyticsRemoteConfig::SetCurrent(&service);
        service.fetchReply = c.fetch;
        service.activateReply = c.activate;
        ReportListener heard;
        auto& fetcher = run.Spawn<FirebaseRemoteConfigFetchController>("App");
        fetcher.FetchCompleted.Add(heard.handler());
        run.StepSeconds(4.9);
        EXPECT_TRUE(heard.reports.empty());
        run.StepSeconds(0.2);
        EXPECT_EQ(heard.reports, std::vector<bool>{false});
        // Runs on to 10.1 s, so the activation delayed by 7 s completes within the test and must
        // not add a report.
        run.StepSeconds(5.0);
        EXPECT_EQ(heard.reports.size(), 1u);
    }
}

}  // namespace
