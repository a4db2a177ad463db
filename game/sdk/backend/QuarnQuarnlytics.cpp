/*
 * Connects the hub to the analytics backend. Awake registers this component's handlers with the
 * hub, and InitializeAsync gathers device and build facts and opens a session. The ids from that
 * reply go with later events, attribution reports and remote configuration requests. MaySend
 * guards those three, so they are dropped, not queued, until a session has been opened
 * successfully. Remote values are kept from the last successful refresh and read from memory.
 */
#include "game/sdk/backend/QuarnQuarnlytics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "game/sdk/hub/Quarn.h"
#include "game/sdk/hub/QuarnConfigObject.h"
#include "game/sdk/hub/QuarnDictionaryText.h"
#include "platform/engine/Application.h"
#include "platform/log/Log.h"
#include "platform/vendors/advertisingid/IAdvertisingId.h"
#include "platform/vendors/device/DeviceInfo.h"

namespace {

// For log lines: an absent text is printed as the word null.
std::string Text(const QuarnText& text) {
    return text.value_or("null");
}

// The type inside the any follows the JSON value, and a caller has to cast to exactly that type: 3
// becomes std::int64_t, 3.0 becomes double, and a JSON null becomes an empty any.
std::any JsonToValue(const nlohmann::ordered_json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>();
    // Tested before is_number, which is also true for integers and would turn them into doubles.
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number()) return value.get<double>();
    if (value.is_null()) return {};
    // Objects and arrays are left over here. Writing and parsing them again changes ordered_json
    // into plain nlohmann::json, so that is the type the caller gets, with object keys sorted.
    return nlohmann::json::parse(value.dump());
}

}  // namespace

// [SECTION] Registration

bool QuarnQuarnlytics::Enabled() const {
    const auto& settings = Quarn::registry().QuarnConfigObject;
    return !Application::isEditor() && settings && settings->quarnlytics_isEnabled();
}

// Needs a finished session exchange without errors. Enabled is asked again on each call, so
// switching the setting off also stops a running session from sending.
bool QuarnQuarnlytics::MaySend() const {
    return _initialized && !_initializedWithErrors && Enabled();
}

void QuarnQuarnlytics::Awake() {
    // When disabled nothing is registered, and the hub does not reach this component at all. Past
    // this check the config object is known to exist, which the dereference below relies on.
    if (!Enabled()) return;
    const QuarnConfigObject& settings = *Quarn::registry().QuarnConfigObject;
    // The timeout is rounded to whole seconds and is at least 1: 2.5 becomes 3, and 0.2 rounds to
    // 0 and is raised to 1.
    QuarnlyticsApi::SetEndpoints({settings.quarnlytics_apiHost(), settings.quarnlytics_eventsHost(),
                                  settings.quarnlytics_caFile(),
                                  std::max(1, static_cast<int>(std::lround(settings.quarnlytics_eventTimeout())))});

    QuarnRegistry& hub = Quarn::registry();
    // The hub keeps the handlers below, so they capture a Ref and not this. Once the component is
    // gone they do nothing, or return an empty Routine or the caller's default value.
    const Ref<QuarnQuarnlytics> self(this);
    hub.ActionsAnalyticsInitAsync.push_back([self](QuarnInitializationArguments arguments) {
        return self ? self->InitializeAsync(std::move(arguments)) : Routine();
    });
    hub.ActionsAnalyticsLevelStart.push_back([self](int level) {
        if (self) self->LevelStart(level);
    });
    hub.ActionsAnalyticsLevelComplete.push_back([self](int level) {
        if (self) self->LevelComplete(level);
    });
    hub.ActionsAnalyticsLevelFail.push_back([self](int level) {
        if (self) self->LevelFail(level);
    });
    hub.ActionsAnalyticsCustomEvent.push_back([self](const std::string& key, float value) {
        if (self) self->CustomEvent(key, value);
    });
    hub.ActionsAnalyticsCustomEventDictionary.push_back([self](const std::string& key, const QuarnDictionary& map) {
        if (self) self->CustomEvent(key, map);
    });
    // The handlers above are appended to lists and share them with others; from here on single
    // slots are assigned, which replaces whatever they held before.
    hub.FunctionRemoteConfigsRefresh = [self] { return self ? self->RefreshRemoteConfigs() : Routine(); };
    hub.FunctionRemoteConfigsGet = [self](const std::string& key, const std::any& defaultValue) {
        return self ? self->GetRemoteConfig(key, defaultValue) : defaultValue;
    };
    hub.Quarnlytics.ActionQuarnlyticsOnAttributionChangedAdjust = [self](const QuarnAdjustAttribution& attribution) {
        if (self) self->OnAttributionChangedAdjust(attribution);
    };
    hub.Quarnlytics.ActionQuarnlyticsOnAttributionChangedAppsflyer =
        [self](const std::string& key, const std::string& value, const std::string& type) {
            if (self) self->OnAttributionChangedAppsflyer(key, value, type);
        };
    hub.Quarnlytics.ActionQuarnlyticsOnAdRevenueEarnedIronsource = [self](const QuarnAdRevenue& revenue) {
        if (self) self->OnAdRevenueEarnedIronsource(revenue);
    };
    hub.Quarnlytics.ActionQuarnlyticsOnAdRevenueEarnedMax = [self](const QuarnAdRevenue& revenue) {
        if (self) self->OnAdRevenueEarnedMax(revenue);
    };
}

// [SECTION] Session

void QuarnQuarnlytics::CollectFacts() {
    const DeviceFacts& device = DeviceInfo::Current();
    // Starts from empty facts, so nothing from an earlier session, such as an advertising id, is
    // carried into this one.
    facts = {};
    // Reads the config without a check; InitializeAsync calls this only after Enabled has
    // confirmed that it exists.
    facts.gameId = Quarn::registry().QuarnConfigObject->quarnlytics_gameId();
    facts.platform = Application::platform();
    facts.buildVersion = Application::version();
    facts.companyName = Application::companyName();
    facts.productName = Application::productName();
    facts.identifier = Application::identifier();
    facts.buildGuid = Application::buildGUID();
    facts.engineVersion = Application::engineVersion();
    facts.deviceUniqueIdentifier = device.deviceUniqueIdentifier;
    facts.installerName = Application::installerName();
    facts.systemLanguage = Application::systemLanguage();
    facts.deviceModel = device.deviceModel;
    facts.deviceName = device.deviceName;
    facts.operatingSystem = device.operatingSystem;
    facts.systemMemorySize = device.systemMemorySize;
    facts.processorCount = device.processorCount;
    facts.processorFrequency = device.processorFrequency;
    facts.processorType = device.processorType;
    facts.graphicsDeviceName = device.graphicsDeviceName;
    facts.graphicsDeviceType = device.graphicsDeviceType;
    facts.graphicsDeviceVendor = device.graphicsDeviceVendor;
    facts.graphicsDeviceVersion = device.graphicsDeviceVersion;
    facts.graphicsMemorySize = device.graphicsMemorySize;
    facts.graphicsMultiThreaded = device.graphicsMultiThreaded;
    facts.graphicsShaderLevel = device.graphicsShaderLevel;
    // Without consent the device's advertising id stays unread and the tracking flag as it defaults.
    facts.advertisingId.reset();
    facts.advertisingTrackingEnabled = true;
    if (!_hasConsent) return;
    IAdvertisingId* service = IAdvertisingId::Current();
    std::optional<AdvertisingIdInfo> info;
    // A failed read is logged and leaves info empty, so the session still opens, just without an
    // advertising id.
    try {
        if (service) info = service->GetAdvertisingIdInfo();
    } catch (const std::exception& error) {
        Log::Warning(name() + ".InitializeAsync the advertising id cannot be read: " + error.what());
    }
    // Three outcomes: limited tracking gives flag false and no id, an unlimited reading gives flag
    // true and the id if it is not empty, and no reading at all gives flag true and no id.
    const bool limitAdTracking = info && info->limitAdTrackingEnabled;
    facts.advertisingTrackingEnabled = !limitAdTracking;
    if (info && !limitAdTracking && !info->id.empty()) facts.advertisingId = info->id;
}

Routine QuarnQuarnlytics::InitializeAsync(QuarnInitializationArguments arguments) {
    // Cleared first, so MaySend holds back events while a session is being opened again, and the
    // wait at the end does not stop on an old result.
    _initialized = false;
    if (!Enabled()) co_return;
    Log::Info(name() + ".InitializeAsync start");
    // Must come before CollectFacts, which uses _hasConsent to decide whether to read the
    // advertising id.
    _hasConsent = arguments.Consent(consentName);
    CollectFacts();

    // The reply can arrive after the component is gone, so both callbacks go through the Ref and
    // return if it is empty.
    const Ref<QuarnQuarnlytics> self(this);
    const Routine exchange = QuarnlyticsApi::NewSession(
        facts,
        [self](const QuarnlyticsResponseNewSession& reply) {
            QuarnQuarnlytics* client = self.Get();
            if (!client) return;
            Log::Info(client->name() + ".InitializeAsync NewSession GaID: " + Text(reply.GaID) +
                      " , BuID: " + Text(reply.BuID) + " , DeID: " + Text(reply.DeID) + " , GeID: " +
                      Text(reply.GeID) + " , SeID: " + Text(reply.SeID) + " , SeNo: " + std::to_string(reply.SeNo));
            client->_gaid = reply.GaID;
            client->_buid = reply.BuID;
            client->_deid = reply.DeID;
            client->_geid = reply.GeID;
            client->_seid = reply.SeID;
            client->_seno = reply.SeNo;
            // Set after the ids are stored, since this is what opens MaySend. Clearing the error
            // flag lets a later successful attempt recover from a failed one.
            client->_initialized = true;
            client->_initializedWithErrors = false;
        },
        [self](const QuarnlyticsResponse& failure) {
            QuarnQuarnlytics* client = self.Get();
            if (!client) return;
            Log::Warning(client->name() + ".InitializeAsync NewSession Error: " + Text(failure.Error));
            // A failure also counts as initialized, or the loop below would wait for ever. The
            // error flag beside it is what keeps MaySend false.
            client->_initialized = true;
            client->_initializedWithErrors = true;
        });
    // The exchange is awaited first; the loop then polls every 0.1 s until one of the two
    // callbacks has set _initialized.
    co_await exchange;
    while (!_initialized) co_await WaitForSeconds(0.1f);
    Log::Info(name() + ".InitializeAsync end");
}

// [SECTION] Events and reports

void QuarnQuarnlytics::LevelStart(int level) {
    // The level travels as a float under the key value, the same form the float overload of
    // CustomEvent uses: level 3 is sent as 3.0.
    CustomEvent("q_level_start", QuarnDictionary{{"value", static_cast<float>(level)}});
}

void QuarnQuarnlytics::LevelComplete(int level) {
    CustomEvent("q_level_complete", QuarnDictionary{{"value", static_cast<float>(level)}});
}

void QuarnQuarnlytics::LevelFail(int level) {
    CustomEvent("q_level_fail", QuarnDictionary{{"value", static_cast<float>(level)}});
}

void QuarnQuarnlytics::CustomEvent(const std::string& key, float value) {
    // NaN stands for an event without a value: it is sent with an empty dictionary, while 0 is
    // sent as a real value.
    if (std::isnan(value)) {
        CustomEvent(key, QuarnDictionary{});
    } else {
        CustomEvent(key, QuarnDictionary{{"value", value}});
    }
}

void QuarnQuarnlytics::CustomEvent(const std::string& key, const QuarnDictionary& parameters) {
    // The level events, the float overload and the ad revenue reports all end up here, so this one
    // check covers them.
    if (!MaySend()) return;
    Log::Info(name() + ".CustomEvent key: " + key + " , value: " + QuarnDictionaryText(parameters));
    StartRoutine(CustomEventSequence(key, parameters));
}

// Takes its arguments by value because the routine can go on after the caller has returned, when
// references to the caller's strings would be dangling.
Routine QuarnQuarnlytics::CustomEventSequence(std::string key, QuarnDictionary parameters) {
    // Made before the dictionary is moved into the request, because the callbacks still need it
    // for their log lines.
    const std::string text = QuarnDictionaryText(parameters);
    // The callbacks only log, so a copy of the name is enough and they need no reference to the
    // component.
    const std::string objectName = name();
    const Routine exchange = QuarnlyticsApi::CustomEvent(
        _gaid, _seid, key, std::move(parameters),
        [objectName, key, text](const QuarnlyticsResponseCustomEvent&) {
            Log::Info(objectName + ".CustomEvent success key: " + key + " , value: " + text);
        },
        [objectName, key, text](const QuarnlyticsResponse& failure) {
            Log::Warning(objectName + ".CustomEvent error key: " + key + " , value: " + text +
                         " , error: " + Text(failure.Error));
        });
    co_await exchange;
}

// The common exit for both attribution sources, with the same check and the same start of a
// routine as CustomEvent.
void QuarnQuarnlytics::HandleAttribution(const QuarnDictionary& parameters) {
    if (!MaySend()) return;
    Log::Info(name() + ".HandleAttribution value: " + QuarnDictionaryText(parameters));
    StartRoutine(HandleAttributionSequence(parameters));
}

// Follows the pattern of CustomEventSequence, with copies of the arguments and the text made
// before the move, but the request also carries _buid and _deid.
Routine QuarnQuarnlytics::HandleAttributionSequence(QuarnDictionary parameters) {
    const std::string text = QuarnDictionaryText(parameters);
    const std::string objectName = name();
    const Routine exchange = QuarnlyticsApi::HandleAttribution(
        _gaid, _buid, _deid, _seid, std::move(parameters),
        [objectName, text](const QuarnlyticsResponseHandleAttribution&) {
            Log::Info(objectName + ".HandleAttribution success value: " + text);
        },
        [objectName, text](const QuarnlyticsResponse& failure) {
            Log::Warning(objectName + ".HandleAttribution error value: " + text + " , error: " + Text(failure.Error));
        });
    co_await exchange;
}

namespace {

// The members both ad revenue events have in common. A key changed here changes in both events.
QuarnDictionary RevenueMembers(const QuarnAdRevenue& revenue) {
    return {{"platform", revenue.platform},
            {"adType", revenue.adType},
            {"adUnitId", revenue.adUnitId},
            {"placement", revenue.placement},
            {"revenue", revenue.revenue},
            {"precision", revenue.precision},
            {"network", revenue.network},
            {"networkPlacement", revenue.networkPlacement},
            {"dspName", revenue.dspName},
            {"creativeId", revenue.creativeId}};
}

}  // namespace

void QuarnQuarnlytics::OnAdRevenueEarnedIronsource(const QuarnAdRevenue& revenue) {
    CustomEvent("q_ad_revenue_ironsource", RevenueMembers(revenue));
}

void QuarnQuarnlytics::OnAdRevenueEarnedMax(const QuarnAdRevenue& revenue) {
    QuarnDictionary members = RevenueMembers(revenue);
    // The latencies per network become a dictionary of their own, nested under one key, so network
    // names cannot collide with the other members.
    QuarnDictionary latencies;
    for (const auto& [network, latency] : revenue.latencyNetwork) latencies.emplace_back(network, latency);
    members.emplace_back("waterfallName", revenue.waterfallName);
    members.emplace_back("testName", revenue.testName);
    members.emplace_back("latency", revenue.latency);
    members.emplace_back("latencyNetwork", std::move(latencies));
    CustomEvent("q_ad_revenue_max", members);
}

// Goes out as an attribution report and not as a custom event, so it is sent with the additional
// ids.
void QuarnQuarnlytics::OnAttributionChangedAdjust(const QuarnAdjustAttribution& attribution) {
    HandleAttribution({{"trackerToken", attribution.trackerToken},
                       {"trackerName", attribution.trackerName},
                       {"network", attribution.network},
                       {"campaign", attribution.campaign},
                       {"adgroup", attribution.adgroup},
                       {"creative", attribution.creative},
                       {"clickLabel", attribution.clickLabel},
                       {"adid", attribution.adid},
                       {"costType", attribution.costType},
                       {"costAmount", attribution.costAmount},
                       {"costCurrency", attribution.costCurrency},
                       {"fbInstallReferrer", attribution.fbInstallReferrer}});
}

void QuarnQuarnlytics::OnAttributionChangedAppsflyer(const std::string&, const std::string& value,
                                                     const std::string& type) {
    // Begins as plain text and is replaced only if parsing succeeds, since parse throws before the
    // assignment. The text {"a":1} is sent as a JSON object, 12 as a JSON number, and abc stays a
    // string.
    std::any data = value;
    try {
        data = nlohmann::ordered_json::parse(value);
    } catch (const nlohmann::ordered_json::parse_error&) {
        // Not JSON text: it goes as the text it is.
    }
    // The key, the unnamed first parameter, is not part of the report; only value and type are
    // sent.
    HandleAttribution({{"value", std::move(data)}, {"type", type}});
}

// [SECTION] Remote configuration

Routine QuarnQuarnlytics::RefreshRemoteConfigs() {
    // Without a usable session the routine ends at once, and the values fetched earlier stay in
    // place.
    if (!MaySend()) co_return;
    Log::Info(name() + ".RefreshRemoteConfigs");
    const Ref<QuarnQuarnlytics> self(this);
    // The platform and build version come from the facts collected when the session was opened,
    // not from a new reading.
    const Routine exchange = QuarnlyticsApi::HandleRemoteConfig(
        _gaid, _buid, _deid, _geid, _seid, _seno, facts.platform, facts.buildVersion,
        [self](const QuarnlyticsResponseHandleRemoteConfig& reply) {
            QuarnQuarnlytics* client = self.Get();
            if (!client) return;
            const std::string rcText = reply.Rc ? reply.Rc->dump() : "null";
            Log::Info(client->name() + ".RefreshRemoteConfigs success T: " + (reply.T ? "True" : "False") +
                      " , ExID: " + Text(reply.ExID) + " , ExIDX: " + Text(reply.ExIDX) + " , Rc: " + rcText);
            // All four are replaced together. A reply without Rc therefore clears the stored
            // values, and GetRemoteConfig returns defaults again.
            client->_t = reply.T;
            client->_exid = reply.ExID;
            client->_exidx = reply.ExIDX;
            client->_rc = reply.Rc;
        },
        [self](const QuarnlyticsResponse& failure) {
            // A failed refresh is only logged, so the values of the last successful one remain in
            // use.
            if (QuarnQuarnlytics* client = self.Get())
                Log::Warning(client->name() + ".RefreshRemoteConfigs error error: " + Text(failure.Error));
        });
    co_await exchange;
}

// Answers from the stored reply and sends no request, so before the first successful refresh the
// result is the default.
std::any QuarnQuarnlytics::GetRemoteConfig(const std::string& key, const std::any& defaultValue) const {
    if (!_rc) return defaultValue;
    const auto found = _rc->find(key);
    // Also covers a reply that is not a JSON object, for which find returns end().
    if (found == _rc->end()) return defaultValue;
    // The default is for absent keys only: a key that is present with a JSON null gives an empty
    // any.
    return JsonToValue(*found);
}
