/*
 * Runs the QuarnQuarnlytics client against a local HTTPS server and checks the requests it sends,
 * the lines it logs and the remote values that reach the hub. MakeClient publishes the settings
 * and adds the client, OpenSession runs its session routine to the end, and the ids in the session
 * reply then go out with later events, reports and refreshes. The server keeps the requests it
 * receives, and the tests read them back by path. A reply has to be set before the request it is
 * meant for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "game/sdk/backend/QuarnQuarnlytics.h"
#include "game/sdk/hub/Quarn.h"
#include "game/sdk/hub/QuarnConfigObject.h"
#include "platform/engine/Application.h"
#include "platform/vendors/advertisingid/AdvertisingIdStandIn.h"
#include "platform/vendors/device/DeviceInfo.h"
#include "support/TestHttpsServer.h"

namespace {

using Json = nlohmann::ordered_json;

// Runs the client's routines the way the hub's pipeline does.
class Runner final : public Behaviour {};

class QuarnlyticsTest : public ::testing::Test {
protected:
    // Gives each test a session that succeeds; a test that needs another reply sets it again for
    // the same path before opening the session.
    QuarnlyticsTest() { server.SetReply("/v1/newSession", {200, SessionReply()}); }
    // Prints the engine's log when a test has failed. The members are destroyed after this body
    // has run, so the engine can still be read here.
    ~QuarnlyticsTest() override {
        if (HasFailure())
            for (const LogEntry& line : engine.log().entries()) std::printf("log: %s\n", line.text.c_str());
    }

    // The sequence number is a JSON number here, while the ids are strings; the client later sends
    // it back as the string "7".
    static std::string SessionReply() {
        return R"({"gaid":"g-1","buid":"b-2","deid":"d-3","geid":"e-4","seid":"s-5","seno":7})";
    }

    // The client on a scene object, registered with the hub under these settings.
    QuarnQuarnlytics& MakeClient(bool enabled = true, double eventTimeout = 10.0) {
        auto asset = std::make_shared<QuarnConfigObject>();
        // Both hosts name the same server, so session, event and report requests end up in one
        // list.
        asset->ApplyJson({{"quarnlytics_isEnabled", enabled},
                          {"quarnlytics_gameId", "game-42"},
                          {"quarnlytics_apiHost", server.host()},
                          {"quarnlytics_eventsHost", server.host()},
                          {"quarnlytics_caFile", server.authorityFile()},
                          {"quarnlytics_eventTimeout", eventTimeout}},
                         "test");
        // Published before the component is added, so that the client finds its settings whenever
        // it first reads them.
        Quarn::registry().QuarnConfigObject = asset;
        return GameObject::Create("Quarnlytics").AddComponent<QuarnQuarnlytics>();
    }

    // The consent function gives the same answer for any id. It holds its own copy of the flag, so
    // it can be called after this function has returned.
    static QuarnInitializationArguments Arguments(bool consent) {
        QuarnInitializationArguments arguments;
        arguments.funcPrivacyGetConsentByDpsTemplateIdOrName = [consent](const std::string&) { return consent; };
        return arguments;
    }

    // Runs the session as the analytics stage would and waits for it to end.
    bool OpenSession(QuarnQuarnlytics& client, bool consent = false) {
        // True means that the routine ended in time, not that the session was opened: a refused
        // session also ends the routine. maySend tells the two apart.
        const RoutineHandle session = runner.StartRoutine(client.InitializeAsync(Arguments(consent)));
        return StepUntil(engine, [&] { return !session.IsRunning(); });
    }

    // Returns copies of the requests whose path matches exactly, in the server's order, so the
    // result does not change when more requests arrive.
    std::vector<TestHttpsRequest> RequestsTo(const std::string& path) const {
        std::vector<TestHttpsRequest> found;
        for (const TestHttpsRequest& request : server.requests())
            if (request.path == path) found.push_back(request);
        return found;
    }

    // Waits until the server has seen count requests on path.
    std::vector<TestHttpsRequest> AwaitRequests(const std::string& path, std::size_t count) {
        // The result of the wait is ignored and the list can be shorter or longer than count, so
        // callers check its size before they use it.
        StepUntil(engine, [&] { return RequestsTo(path).size() >= count; });
        return RequestsTo(path);
    }

    // The engine is declared first because the runner is spawned in it; it is also destroyed last,
    // after the server.
    TestEngine engine;
    TestHttpsServer server;
    Runner& runner = engine.Spawn<Runner>("Runner");
};

TEST_F(QuarnlyticsTest, SessionBodyCarriesTheFactsInOrderAndNoAdvertisingIdWithoutConsent) {
    QuarnQuarnlytics& client = MakeClient();
    ASSERT_TRUE(OpenSession(client, false));
    ASSERT_TRUE(client.maySend());
    EXPECT_TRUE(engine.log().Contains(
        "Quarnlytics.InitializeAsync NewSession GaID: g-1 , BuID: b-2 , DeID: d-3 , GeID: e-4 , SeID: s-5 , SeNo: 7"));
    EXPECT_EQ(engine.log().Count("Quarnlytics.InitializeAsync end"), 1);

    const auto sessions = RequestsTo("/v1/newSession");
    ASSERT_EQ(sessions.size(), 1u);
    EXPECT_EQ(sessions[0].headers.find("Content-Type")->second, "application/json");
    EXPECT_EQ(sessions[0].headers.find("Accept")->second, "application/json");
    // The ordered JSON type keeps members in the order they were sent. The default nlohmann type
    // would sort them by name, and the check of the order below would mean nothing.
    const Json body = Json::parse(sessions[0].body);
    const std::vector<std::string> order = {
        "event_data", "game_id", "platform", "build_version", "company_name", "product_name", "identifier",
        "build_guid", "engine_version", "device_unique_identifier", "advertising_tracking_enabled",
        "advertising_id", "installer_name", "system_language", "device_model", "device_name",
        "operating_system", "system_memory_size", "processor_count", "processor_frequency", "processor_type",
        "graphics_device_name", "graphics_device_type", "graphics_device_vendor", "graphics_device_version",
        "graphics_memory_size", "graphics_multi_threaded", "graphics_shader_level"};
    std::vector<std::string> keys;
    for (const auto& member : body.items()) keys.push_back(member.key());
    EXPECT_EQ(keys, order);
    // The expected facts are read from the machine that runs the test, so the checks do not depend
    // on one kind of device.
    const DeviceFacts& device = DeviceInfo::Current();
    EXPECT_EQ(body["event_data"], "{}");
    EXPECT_EQ(body["game_id"], "game-42");
    EXPECT_EQ(body["platform"], Application::platform());
    EXPECT_EQ(body["build_version"], Application::version());
    // Refusing consent leaves tracking reported as "true"; it is the missing id that reflects the
    // refusal. The limit flag turns this member to "false" in the next test.
    EXPECT_EQ(body["advertising_tracking_enabled"], "true");
    EXPECT_TRUE(body["advertising_id"].is_null());
    // Numbers and flags travel as strings, so a memory size of 4096 would arrive as "4096".
    EXPECT_EQ(body["system_memory_size"], std::to_string(device.systemMemorySize));
    EXPECT_EQ(body["graphics_multi_threaded"], device.graphicsMultiThreaded ? "true" : "false");
    EXPECT_EQ(body["graphics_shader_level"], std::to_string(device.graphicsShaderLevel));
    // Covers the members not compared above: a number or a bare true or false in any of them fails
    // here, with the member's name.
    for (const auto& member : body.items())
        EXPECT_TRUE(member.value().is_string() || member.value().is_null()) << member.key();
}

// With consent the advertising-id service is asked; what it answers decides the two members.
struct AdvertisingCase {
    const char* what;
    bool consent;
    bool limitAdTracking;
    const char* failure;
    // Text and not a bool, since the body carries the flag as a string.
    const char* trackingEnabled;
    const char* advertisingId;  // nullptr: JSON null
};

TEST_F(QuarnlyticsTest, TheAdvertisingIdIsSentOnlyWithConsentAndWithoutTheLimitFlag) {
    // An id is expected in one case out of four. A missing service looks the same in the body as a
    // refused consent: tracking "true" and no id.
    const AdvertisingCase cases[] = {
        {"no consent", false, false, "", "true", nullptr},
        {"consent", true, false, "", "true", "6f1c9a52-3d7e-4b08-a5c4-92e0d7b31f6a"},
        {"consent, tracking limited", true, true, "", "false", nullptr},
        {"consent, service missing", true, false, "not connected", "true", nullptr},
    };
    for (const AdvertisingCase& c : cases) {
        SCOPED_TRACE(c.what);
        AdvertisingIdStandIn advertising;
        advertising.log.writeToFile = false;
        advertising.info.limitAdTrackingEnabled = c.limitAdTracking;
        advertising.failure = c.failure;
        IAdvertisingId::SetCurrent(&advertising);
        // The server keeps the requests of earlier cases, so each case counts from here and reads
        // the newest request.
        const std::size_t before = RequestsTo("/v1/newSession").size();
        QuarnQuarnlytics& client = MakeClient();
        ASSERT_TRUE(OpenSession(client, c.consent));
        const auto sessions = RequestsTo("/v1/newSession");
        ASSERT_EQ(sessions.size(), before + 1);
        const Json body = Json::parse(sessions.back().body);
        EXPECT_EQ(body["advertising_tracking_enabled"], c.trackingEnabled);
        // A null pointer cannot be compared as text with a JSON value, so the case without an id
        // asks the JSON whether it is null.
        if (c.advertisingId) {
            EXPECT_EQ(body["advertising_id"], c.advertisingId);
        } else {
            EXPECT_TRUE(body["advertising_id"].is_null());
        }
        // Without consent the service is not even asked. With consent it is asked once, also when
        // it fails, so there is no second try.
        EXPECT_EQ(advertising.log.calls().size(), c.consent ? 1u : 0u);
        IAdvertisingId::SetCurrent(nullptr);
        Destroy(client.gameObject());
        // Gives the destroyed client a frame to go before the next case makes its own.
        engine.Step();
    }
}

TEST_F(QuarnlyticsTest, RefreshSendsTheSessionIdsAndTheRemoteValuesReachTheHub) {
    server.SetReply("/v1/handleRemoteConfig",
                    {200, R"({"t":true,"exid":"x1","exidx":"x2","rc":{"offer":"gold","level_cap":12,"ratio":0.5}})"});
    QuarnQuarnlytics& client = MakeClient();
    EXPECT_EQ(Quarn::REMOTECONFIG_Get<std::string>("offer", "value"), "value");  // nothing arrived yet
    ASSERT_TRUE(OpenSession(client));
    // The refresh is started through the hub's function and not on the client, which also shows
    // that the client registered it.
    const RoutineHandle refresh = runner.StartRoutine(Quarn::registry().FunctionRemoteConfigsRefresh());
    ASSERT_TRUE(StepUntil(engine, [&] { return !refresh.IsRunning(); }));

    const auto refreshes = RequestsTo("/v1/handleRemoteConfig");
    ASSERT_EQ(refreshes.size(), 1u);
    // Compared as raw text, so the order of the members counts as well as their values.
    EXPECT_EQ(refreshes[0].body, R"({"gaid":"g-1","buid":"b-2","deid":"d-3","geid":"e-4","seid":"s-5","seno":"7",)"
                                 R"("platform":")" + Application::platform() + R"(","build_version":")" +
                                     Application::version() + R"("})");
    EXPECT_TRUE(engine.log().Contains(
        R"(Quarnlytics.RefreshRemoteConfigs success T: True , ExID: x1 , ExIDX: x2 , Rc: {"offer":"gold")"));

    EXPECT_EQ(Quarn::REMOTECONFIG_Get<std::string>("offer", "value"), "gold");
    EXPECT_EQ(Quarn::REMOTECONFIG_Get<int>("level_cap", 1), 12);
    EXPECT_DOUBLE_EQ(Quarn::REMOTECONFIG_Get<double>("ratio", 1.0), 0.5);
    EXPECT_EQ(Quarn::REMOTECONFIG_Get<std::string>("missing", "value"), "value");
    // A remote value of another type than asked for must not end its caller.
    EXPECT_EQ(Quarn::REMOTECONFIG_Get<std::string>("level_cap", "value"), "value");
    // The remote ratio is 0.5. Asked for as an int it gives the caller's default 3, not a value
    // cut down to 0.
    EXPECT_EQ(Quarn::REMOTECONFIG_Get<int>("ratio", 3), 3);
    // One line for each of the two reads with the wrong type. The missing key and the read before
    // the refresh fall back to the default without a line.
    EXPECT_EQ(engine.log().CountContaining("REMOTECONFIG_Get key: "), 2);
}

TEST_F(QuarnlyticsTest, EventsAndReportsAreEncodedMemberByMember) {
    QuarnQuarnlytics& client = MakeClient();
    ASSERT_TRUE(OpenSession(client));

    client.LevelStart(3);
    // JSON has no way to write NaN, so the value is left out and the event still goes out, with
    // empty data.
    client.CustomEvent("nan_event", std::numeric_limits<float>::quiet_NaN());
    // One value of each kind the encoder has to tell apart. The count is too large for 32 bits,
    // and the empty std::any stands for null.
    client.CustomEvent("mixed", QuarnDictionary{{"name", std::string("dig")},
                                                {"ratio", 0.1f},
                                                {"whole", 2.0},
                                                {"count", std::int64_t{9000000000}},
                                                {"on", true},
                                                {"none", std::any()},
                                                {"nested", QuarnDictionary{{"a", 1}}}});
    QuarnAdRevenue revenue;
    revenue.platform = "MAX";
    revenue.revenue = 0.0125;
    revenue.network = "net";
    revenue.latency = 120;
    revenue.latencyNetwork = {{"netA", 40}, {"netB", 80}};
    client.OnAdRevenueEarnedMax(revenue);
    const auto events = AwaitRequests("/v1/customEvent", 4);
    ASSERT_EQ(events.size(), 4u);
    // Keyed by event name, so the checks do not rely on the order in which the requests reach the
    // server.
    std::map<std::string, Json> byName;
    for (const auto& event : events) {
        const Json body = Json::parse(event.body);
        ASSERT_EQ(body.size(), 4u);
        EXPECT_EQ(body.begin().key(), "gaid");
        EXPECT_EQ(body["gaid"], "g-1");
        EXPECT_EQ(body["seid"], "s-5");
        byName[body["event_name"]] = body;
    }
    // The event data is a string that holds JSON, not a nested object. The level number 3 is sent
    // as a float, hence 3.0.
    EXPECT_EQ(byName["q_level_start"]["event_data"], R"({"value":3.0})");
    EXPECT_EQ(byName["nan_event"]["event_data"], "{}");
    // The float 0.1f comes out as 0.1 and not as the longer digits it would have as a double, and
    // the whole double keeps its ".0".
    EXPECT_EQ(byName["mixed"]["event_data"],
              R"({"name":"dig","ratio":0.1,"whole":2.0,"count":9000000000,"on":true,"none":null,"nested":{"a":1}})");
    EXPECT_EQ(byName["q_ad_revenue_max"]["event_data"],
              R"({"platform":"MAX","adType":"","adUnitId":"","placement":"","revenue":0.0125,"precision":"",)"
              R"("network":"net","networkPlacement":"","dspName":"","creativeId":"","waterfallName":"",)"
              R"("testName":"","latency":120,"latencyNetwork":{"netA":40,"netB":80}})");
    // Success is logged once the reply is back, which can be some frames after the server has seen
    // the request, so this has to wait.
    EXPECT_TRUE(StepUntil(engine, [&] {
        return engine.log().Contains(R"(Quarnlytics.CustomEvent success key: q_level_start , value: {"value":3.0})");
    }));

    // The first report's value is itself JSON and is embedded as an object; the second's is plain
    // text and becomes a JSON string.
    client.OnAttributionChangedAppsflyer("q_attribution_onConversionDataSuccess", R"({"af_status":"Organic"})",
                                         "onConversionDataSuccess");
    client.OnAttributionChangedAppsflyer("q_attribution_onConversionDataFail", "timeout", "onConversionDataFail");
    QuarnAdjustAttribution adjust;
    adjust.trackerToken = "tt";
    adjust.costAmount = 1.5;
    client.OnAttributionChangedAdjust(adjust);
    const auto reports = AwaitRequests("/v1/handleAttribution", 3);
    ASSERT_EQ(reports.size(), 3u);
    std::vector<std::string> data;
    for (const auto& report : reports) {
        const Json body = Json::parse(report.body);
        std::vector<std::string> keys;
        for (const auto& member : body.items()) keys.push_back(member.key());
        // Unlike an event, a report carries buid and deid and has no event name.
        EXPECT_EQ(keys, (std::vector<std::string>{"gaid", "buid", "deid", "seid", "event_data"}));
        data.push_back(body["event_data"]);
    }
    // Sorting replaces the unknown order of arrival by a fixed one: "trackerToken" comes before
    // "value", and of the two values the one opening with a quote comes before the one opening
    // with a brace.
    std::sort(data.begin(), data.end());
    EXPECT_EQ(data[0], R"({"trackerToken":"tt","trackerName":"","network":"","campaign":"","adgroup":"",)"
                       R"("creative":"","clickLabel":"","adid":"","costType":"","costAmount":1.5,)"
                       R"("costCurrency":"","fbInstallReferrer":""})");
    EXPECT_EQ(data[1], R"({"value":"timeout","type":"onConversionDataFail"})");
    EXPECT_EQ(data[2], R"({"value":{"af_status":"Organic"},"type":"onConversionDataSuccess"})");
}

TEST_F(QuarnlyticsTest, EventsBeforeTheSessionAnsweredAreDroppedNotQueued) {
    server.SetReply("/v1/newSession", {200, SessionReply(), 0.3});
    QuarnQuarnlytics& client = MakeClient();
    const RoutineHandle session = runner.StartRoutine(client.InitializeAsync(Arguments(true)));
    // Called while the session's reply is still held back for 0.3 seconds, so the client has no
    // ids to send yet.
    client.LevelStart(1);
    ASSERT_TRUE(StepUntil(engine, [&] { return !session.IsRunning(); }));
    StepUntil(engine, [] { return false; }, 0.3);  // time for anything sent to arrive
    EXPECT_TRUE(RequestsTo("/v1/customEvent").empty());
}

// A session that fails, however it fails, leaves the client silent for the run.
struct FailedSession {
    const char* what;
    TestHttpsReply reply;
    // Part of the log line expected for this failure.
    const char* logged;
};

TEST_F(QuarnlyticsTest, AFailedSessionEndsTheWaitAndDropsEveryLaterEvent) {
    // The replies fail at three stages: the HTTP status, the parsing of the text, and the reading
    // of a member, where "seven" stands in place of a number. The last two share one message.
    const FailedSession cases[] = {
        {"an error status", {500, R"({"error":"down"})"}, "NewSession Error: HTTP 500"},
        {"a reply that is not JSON", {200, "<html>busy</html>"}, "NewSession Error: the reply cannot be read"},
        {"a member of the wrong kind", {200, R"({"seno":"seven"})"}, "NewSession Error: the reply cannot be read"},
    };
    for (const FailedSession& failed : cases) {
        SCOPED_TRACE(failed.what);
        server.SetReply("/v1/newSession", failed.reply);
        QuarnQuarnlytics& client = MakeClient();
        ASSERT_TRUE(OpenSession(client));
        EXPECT_FALSE(client.maySend());
        EXPECT_TRUE(engine.log().Contains(failed.logged));
        client.LevelComplete(2);
        client.HandleAttribution({{"k", 1}});
        const RoutineHandle refresh = runner.StartRoutine(client.RefreshRemoteConfigs());
        // The routine ends within StartRoutine itself, so the handle is already finished without a
        // step of the engine.
        EXPECT_FALSE(refresh.IsRunning());  // nothing to wait for
        StepUntil(engine, [] { return false; }, 0.2);  // time for anything sent to arrive
        Destroy(client.gameObject());
        engine.Step();
    }
    // Checked once after the loop, since the server's list covers the three cases together.
    EXPECT_TRUE(RequestsTo("/v1/customEvent").empty());
    EXPECT_TRUE(RequestsTo("/v1/handleAttribution").empty());
    EXPECT_TRUE(RequestsTo("/v1/handleRemoteConfig").empty());
}

TEST_F(QuarnlyticsTest, ASessionReplyWithItsErrorMemberSetStillCountsAsSuccess) {
    // The status decides and not the error member. The ids left out of the reply are logged as
    // null.
    server.SetReply("/v1/newSession", {200, R"({"error":"soft warning","gaid":"g-9"})"});
    QuarnQuarnlytics& client = MakeClient();
    ASSERT_TRUE(OpenSession(client));
    EXPECT_TRUE(client.maySend());
    EXPECT_TRUE(engine.log().Contains("NewSession GaID: g-9 , BuID: null"));
}

TEST_F(QuarnlyticsTest, AnEventHostThatHangsIsCutOffByTheEventTimeOut) {
    server.SetReply("/v1/customEvent", {200, "{}", 5.0});
    QuarnQuarnlytics& client = MakeClient(true, 0.5);
    ASSERT_TRUE(OpenSession(client));
    client.CustomEvent("slow", 1.0f);
    // The wait of 4 seconds is shorter than the server's delay of 5, so the line can only come
    // from the client's own limit of 0.5 seconds.
    ASSERT_TRUE(StepUntil(engine, [&] { return engine.log().Contains("CustomEvent error key: slow"); }, 4.0));
    EXPECT_TRUE(engine.log().Contains(R"(Quarnlytics.CustomEvent error key: slow , value: {"value":1.0} , error: Timeout)"));
}

TEST_F(QuarnlyticsTest, SwitchedOffTheClientRegistersNothingAndSendsNothing) {
    QuarnQuarnlytics& client = MakeClient(false);
    const QuarnRegistry& hub = Quarn::registry();
    EXPECT_TRUE(hub.ActionsAnalyticsInitAsync.empty());
    EXPECT_TRUE(hub.ActionsAnalyticsLevelStart.empty());
    EXPECT_FALSE(hub.FunctionRemoteConfigsRefresh);
    EXPECT_FALSE(hub.Quarnlytics.ActionQuarnlyticsOnAdRevenueEarnedMax);
    // The session routine can still be run and ends by itself, so a caller waiting for it is not
    // held up.
    ASSERT_TRUE(OpenSession(client));
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
