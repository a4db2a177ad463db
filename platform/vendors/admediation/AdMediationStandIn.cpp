/*
 * Plays an advertising service from scripts: calls are recorded in the log, and the answers come
 * back later as notifications. Interstitial and rewarded calls share StartLoad, IsReady and Show,
 * while banners load through StartLoad too but keep their own created and shown flags. What is
 * known about an advertisement lives in units, keyed by its id, and an answer looks its unit up
 * again when it arrives instead of holding a reference. Delayed answers go through StandInDelivery
 * with alive as their guard. Loads are accepted only once initialisation has been reported, and a
 * show needs a finished load of the same format.
 */
#include "platform/vendors/admediation/AdMediationStandIn.h"

#include <stdexcept>
#include <utility>

namespace {

// Spells a position for CreateBanner's log entry. A value outside the enumerators falls through
// the switch to "Unknown", so the caller still gets a valid string.
const char* PositionName(AdBannerPosition position) {
    switch (position) {
        case AdBannerPosition::TopLeft:
            return "TopLeft";
        case AdBannerPosition::TopCenter:
            return "TopCenter";
        case AdBannerPosition::TopRight:
            return "TopRight";
        case AdBannerPosition::Centered:
            return "Centered";
        case AdBannerPosition::CenterLeft:
            return "CenterLeft";
        case AdBannerPosition::CenterRight:
            return "CenterRight";
        case AdBannerPosition::BottomLeft:
            return "BottomLeft";
        case AdBannerPosition::BottomCenter:
            return "BottomCenter";
        case AdBannerPosition::BottomRight:
            return "BottomRight";
    }
    return "Unknown";
}

// AtOnce ignores any delaySeconds left in the reply: with delaySeconds 3 it gives 0, while
// AfterDelay and Fail give 3.
float Delay(const StandInReply& reply) {
    return reply.mode == StandInReplyMode::AtOnce ? 0.0f : reply.delaySeconds;
}

// Keeps a scripted display failure from being reported with an empty message.
std::string ErrorText(const StandInReply& reply) {
    return reply.error.empty() ? "stand-in failure" : reply.error;
}

}  // namespace

// The notification lists are made once and kept for the object's lifetime, so Notifications() is
// never null and AdMediationSubscriptions can recognise the service by this pointer.
AdMediationStandIn::AdMediationStandIn() : notifications(std::make_shared<AdMediationNotifications>()) {}

// Steps down only if this object is still the current service; another one installed in the
// meantime stays in place.
AdMediationStandIn::~AdMediationStandIn() {
    if (IAdMediation::Current() == this) IAdMediation::SetCurrent(nullptr);
}

AdUnitScript& AdMediationStandIn::Script(AdFormat format) {
    // as_const picks the const overload; without it this method would call itself forever. Casting
    // the const away is allowed because this overload only runs on a non-const object.
    return const_cast<AdUnitScript&>(std::as_const(*this).Script(format));
}

const AdUnitScript& AdMediationStandIn::Script(AdFormat format) const {
    switch (format) {
        case AdFormat::Banner:
            return banner;
        case AdFormat::Interstitial:
            return interstitial;
        case AdFormat::Rewarded:
            // Rewarded leaves the switch for the return below, which also covers a value outside
            // the enumerators, so a script is returned in every case.
            break;
    }
    return rewarded;
}

// Builds one flat log entry: service and call come first, then the arguments in the order given,
// since ordered_json keeps insertion order. An argument must not be named "service" or "call", or
// it would overwrite that field.
void AdMediationStandIn::Call(const char* name, nlohmann::ordered_json arguments) const {
    nlohmann::ordered_json call;
    call["service"] = "admediation";
    call["call"] = name;
    for (auto& [argument, value] : arguments.items()) call[argument] = std::move(value);
    log.Record(std::move(call));
}

void AdMediationStandIn::SetSdkKey(const std::string& sdkKey) {
    Call("SetSdkKey");  // the key itself stays out of every log
    key = sdkKey;
}

void AdMediationStandIn::SetUserId(const std::string& userId) {
    // The entry shows that an id was set but not which one.
    Call("SetUserId");
    user = userId;
}

void AdMediationStandIn::SetHasUserConsent(bool hasUserConsent) {
    Call("SetHasUserConsent", {{"hasUserConsent", hasUserConsent}});
    userConsent = hasUserConsent;
}

void AdMediationStandIn::SetDoNotSell(bool doNotSell) {
    Call("SetDoNotSell", {{"doNotSell", doNotSell}});
    notSelling = doNotSell;
}

void AdMediationStandIn::InitializeSdk() {
    Call("InitializeSdk");
    // One start is enough: a repeated call is logged but raises no second sdkInitialized.
    if (initializing || initialized) return;
    initializing = true;
    switch (initializeReply.mode) {
        // Initializing stays true here, so later calls return early and loads keep being refused.
        case StandInReplyMode::Never:
        case StandInReplyMode::Fail:
            return;
        case StandInReplyMode::Throw:
            throw std::runtime_error(initializeReply.error);
        case StandInReplyMode::AtOnce:
        case StandInReplyMode::AfterDelay:
            break;
    }
    auto report = [this] {
        // Both flags change before the notification, so a handler that loads an advertisement
        // straight away is not refused by StartLoad.
        initializing = false;
        initialized = true;
        notifications->sdkInitialized.Invoke();
    };
    // Runs before InitializeSdk returns and ignores the delay, even for AfterDelay.
    if (initializeInsideTheCall) {
        report();
        return;
    }
    StandInDelivery::Deliver(alive, Delay(initializeReply), std::move(report));
}

bool AdMediationStandIn::IsInitialized() const {
    Call("IsInitialized", {{"initialized", initialized}});
    return initialized;
}

AdConsentDialogState AdMediationStandIn::GetConsentDialogState() const {
    Call("GetConsentDialogState", {{"state", static_cast<int>(consentDialogState)}});
    return consentDialogState;
}

std::string AdMediationStandIn::CountryCode() const {
    Call("CountryCode");
    return countryCode;
}

void AdMediationStandIn::ShowMediationDebugger() {
    Call("ShowMediationDebugger");
}

// Reads the format's script at the moment of the call, so a changed revenue or networkName appears
// in the next info built, not in one already captured.
AdInfo AdMediationStandIn::InfoFor(const std::string& adUnitId, AdFormat format,
                                   const std::string& placement) const {
    const AdUnitScript& script = Script(format);
    AdInfo info;
    info.adUnitId = adUnitId;
    info.format = format;
    info.networkName = script.networkName;
    info.networkPlacement = std::string("standin-") + AdFormatLabel(format);
    info.placement = placement;
    info.creativeId = "standin-creative";
    info.revenue = script.revenue;
    info.revenuePrecision = "exact";
    info.waterfall.name = "Default Waterfall";
    info.waterfall.latencyMillis = 120;
    info.waterfall.networkResponses.push_back({script.networkName, 120});
    return info;
}

void AdMediationStandIn::StartLoad(const std::string& adUnitId, AdFormat format) {
    Unit& unit = units[adUnitId];
    unit.format = format;
    // A load under way or an advertisement already loaded makes a further load do nothing, with no
    // second notification.
    if (unit.loading || unit.ready) return;
    std::string refusal;
    if (!initialized) refusal = "the SDK is not initialised";
    // Checked last, so an empty id is the reason reported even when the SDK is not initialised
    // either.
    if (adUnitId.empty()) refusal = "the ad unit id is empty";
    if (!refusal.empty()) {
        // A refusal leaves loading false, so the caller can try again later.
        StandInDelivery::Deliver(alive, 0.0f, [this, adUnitId, format, refusal] {
            notifications->Of(format).loadFailed.Invoke(adUnitId, AdError{-1, "Unspecified", refusal});
        });
        return;
    }
    // With a reply of Never this stays true and later loads of the unit are ignored; for a banner,
    // creating or destroying it resets the flag.
    unit.loading = true;
    const int generation = unit.generation;
    StandInDelivery::Answer(
        alive, Script(format).load, [this, adUnitId, format, generation](const std::string& error) {
            Unit& loaded = units[adUnitId];
            // Drops the answer to a load whose banner was created again or destroyed since. For
            // example, a load started at generation 1 is ignored once DestroyBanner has moved the
            // unit to 2.
            if (loaded.generation != generation) return;
            // Cleared before either notification, so a loadFailed handler can start the next load
            // from inside its call.
            loaded.loading = false;
            if (!error.empty()) {
                notifications->Of(format).loadFailed.Invoke(adUnitId, AdError{204, "NoFill", error});
                return;
            }
            loaded.ready = true;
            const AdInfo info = InfoFor(adUnitId, format);
            notifications->Of(format).loaded.Invoke(adUnitId, info);
            // The unit is looked up afresh because a loaded handler may have shown, hidden or
            // destroyed the banner; only one shown at this point pays.
            if (format == AdFormat::Banner && units[adUnitId].bannerShown)
                notifications->banner.revenuePaid.Invoke(adUnitId, info);
        });
}

bool AdMediationStandIn::IsReady(const std::string& adUnitId, AdFormat format, const char* callName) {
    // find, not the index operator, so that asking about an unknown id adds no unit. The format
    // must match as well: a loaded interstitial is not ready as a rewarded advertisement.
    const auto unit = units.find(adUnitId);
    const bool ready = unit != units.end() && unit->second.format == format && unit->second.ready;
    Call(callName, {{"adUnitId", adUnitId}, {"ready", ready}});
    return ready;
}

void AdMediationStandIn::Show(const std::string& adUnitId, AdFormat format, const std::string& placement,
                              const std::string& customData, const char* callName) {
    Call(callName, {{"adUnitId", adUnitId}, {"placement", placement}, {"customData", customData}});
    Unit& unit = units[adUnitId];
    const AdInfo info = InfoFor(adUnitId, format, placement);
    if (unit.showing) return;  // this advertisement is on its way to the screen already
    if (!unit.ready || unit.format != format) {
        StandInDelivery::Deliver(alive, 0.0f, [this, adUnitId, format, info] {
            notifications->Of(format).displayFailed.Invoke(
                adUnitId, AdError{-23, "NotReady", "no advertisement is ready"}, info);
        });
        return;
    }
    const AdUnitScript script = Script(format);  // as it stands when the show is asked for
    // Thrown before showing is set, so the advertisement stays ready and can be shown again.
    if (script.show.mode == StandInReplyMode::Throw) throw std::runtime_error(script.show.error);
    unit.showing = true;
    // Showing stays true, so further shows of this unit are ignored.
    if (script.show.mode == StandInReplyMode::Never) return;
    const int generation = unit.generation;
    StandInDelivery::Deliver(alive, Delay(script.show), [this, adUnitId, format, info, script, generation] {
        Unit& shown = units[adUnitId];
        if (shown.generation != generation) return;
        // Both flags are cleared before any notification, so a hidden or displayFailed handler can
        // load the next advertisement at once; with ready still set, StartLoad would ignore it.
        shown.showing = false;
        shown.ready = false;
        AdFormatNotifications& events = notifications->Of(format);
        if (script.show.mode == StandInReplyMode::Fail) {
            events.displayFailed.Invoke(adUnitId, AdError{-1, "DisplayFailed", ErrorText(script.show)}, info);
            return;
        }
        events.displayed.Invoke(adUnitId, info);
        events.revenuePaid.Invoke(adUnitId, info);
        if (format == AdFormat::Rewarded && !script.closeRightAway)
            events.receivedReward.Invoke(adUnitId, script.reward, info);
        events.hidden.Invoke(adUnitId, info);
    });
}

void AdMediationStandIn::CreateBanner(const std::string& adUnitId, AdBannerPosition position) {
    Call("CreateBanner", {{"adUnitId", adUnitId}, {"position", PositionName(position)}});
    // A banner created again is a new one: whatever the old one was doing is dropped.
    Unit& unit = units[adUnitId];
    const int generation = unit.generation + 1;
    // Resets every flag, since a leftover loading or ready would make StartLoad below return
    // without loading. The generation is put back one higher.
    unit = Unit{};
    unit.format = AdFormat::Banner;
    unit.generation = generation;
    unit.bannerCreated = true;
    StartLoad(adUnitId, AdFormat::Banner);
}

void AdMediationStandIn::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                                 const std::string& value) {
    Call("SetBannerExtraParameter", {{"adUnitId", adUnitId}, {"key", key}, {"value", value}});
}

void AdMediationStandIn::SetBannerBackgroundColor(const std::string& adUnitId, Color color) {
    Call("SetBannerBackgroundColor",
         {{"adUnitId", adUnitId},
          {"color", nlohmann::ordered_json::array({color.r, color.g, color.b, color.a})}});
}

void AdMediationStandIn::ShowBanner(const std::string& adUnitId) {
    Call("ShowBanner", {{"adUnitId", adUnitId}});
    Unit& unit = units[adUnitId];
    // Needs CreateBanner first, and showing a banner already shown pays nothing more.
    if (!unit.bannerCreated || unit.bannerShown) return;
    unit.bannerShown = true;
    // Not loaded yet: the load's answer finds bannerShown set and pays the impression then, so it
    // is paid once either way.
    if (!unit.ready) return;
    const AdInfo info = InfoFor(adUnitId, AdFormat::Banner);
    const int generation = unit.generation;
    StandInDelivery::Deliver(alive, 0.0f, [this, adUnitId, info, generation] {
        if (units[adUnitId].generation == generation)
            notifications->banner.revenuePaid.Invoke(adUnitId, info);
    });
}

void AdMediationStandIn::HideBanner(const std::string& adUnitId) {
    Call("HideBanner", {{"adUnitId", adUnitId}});
    // The banner stays created and loaded, so showing it again needs no new load and pays another
    // impression.
    units[adUnitId].bannerShown = false;
}

void AdMediationStandIn::DestroyBanner(const std::string& adUnitId) {
    Call("DestroyBanner", {{"adUnitId", adUnitId}});
    // The entry is reset, not erased, to keep its generation counting. Created at 1 and destroyed
    // at 2, the next banner gets 3; after an erase it would get 1 again and accept a late answer
    // meant for the first.
    Unit& unit = units[adUnitId];
    const int generation = unit.generation + 1;
    unit = Unit{};
    unit.format = AdFormat::Banner;
    unit.generation = generation;
}

// True only for a banner both shown and loaded; one shown while still loading does not count.
bool AdMediationStandIn::IsBannerShowing(const std::string& adUnitId) const {
    const auto unit = units.find(adUnitId);
    return unit != units.end() && unit->second.bannerShown && unit->second.ready;
}

void AdMediationStandIn::LoadInterstitial(const std::string& adUnitId) {
    Call("LoadInterstitial", {{"adUnitId", adUnitId}});
    StartLoad(adUnitId, AdFormat::Interstitial);
}

bool AdMediationStandIn::IsInterstitialReady(const std::string& adUnitId) {
    return IsReady(adUnitId, AdFormat::Interstitial, "IsInterstitialReady");
}

void AdMediationStandIn::ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                          const std::string& customData) {
    Show(adUnitId, AdFormat::Interstitial, placement, customData, "ShowInterstitial");
}

void AdMediationStandIn::LoadRewardedAd(const std::string& adUnitId) {
    Call("LoadRewardedAd", {{"adUnitId", adUnitId}});
    StartLoad(adUnitId, AdFormat::Rewarded);
}

bool AdMediationStandIn::IsRewardedAdReady(const std::string& adUnitId) {
    return IsReady(adUnitId, AdFormat::Rewarded, "IsRewardedAdReady");
}

void AdMediationStandIn::ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                        const std::string& customData) {
    Show(adUnitId, AdFormat::Rewarded, placement, customData, "ShowRewardedAd");
}
