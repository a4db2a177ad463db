#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/CallbackList.h"
#include "platform/math/Color.h"

enum class AdFormat {
    Banner = 0,
    Interstitial = 1,
    Rewarded = 2,
};

// The service's own name of a format: "BANNER", "INTER", "REWARDED".
const char* AdFormatLabel(AdFormat format);

// Where a banner sits, in the mediation service's own numbering.
enum class AdBannerPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

// Whether the service's consent dialog applies where the user is.
enum class AdConsentDialogState {
    Unknown = 0,
    Applies = 1,
    DoesNotApply = 2,
};

struct AdNetworkResponse {
    std::string networkName;
    long long latencyMillis = 0;
};

struct AdWaterfallInfo {
    std::string name;
    std::string testName;
    long long latencyMillis = 0;
    std::vector<AdNetworkResponse> networkResponses;  // one per mediated network asked, in order
};

// What the service tells about one advertisement; for a paid impression also what it earned.
struct AdInfo {
    std::string adUnitId;
    AdFormat format = AdFormat::Rewarded;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeId;
    std::string dspName;
    double revenue = 0.0;          // US dollars
    std::string revenuePrecision;  // "exact", "estimated", "publisher_defined" or "undefined"
    AdWaterfallInfo waterfall;

    std::string ToText() const;  // one line for traces
};

struct AdError {
    int code = -1;
    std::string codeName = "Unspecified";
    std::string message;
};

struct AdReward {
    std::string label;
    int amount = 0;
};

// The notifications of one format. Every one is raised on the main thread, never inside the call that
// caused it; the first argument is the ad unit id.
struct AdFormatNotifications {
    CallbackList<const std::string&, const AdInfo&> loaded;
    CallbackList<const std::string&, const AdError&> loadFailed;
    CallbackList<const std::string&, const AdInfo&> displayed;
    CallbackList<const std::string&, const AdError&, const AdInfo&> displayFailed;
    CallbackList<const std::string&, const AdInfo&> clicked;
    CallbackList<const std::string&, const AdInfo&> hidden;
    CallbackList<const std::string&, const AdInfo&> revenuePaid;
    CallbackList<const std::string&, const std::string&, const AdInfo&> reviewCreativeIdGenerated;
    CallbackList<const std::string&, const AdInfo&> expanded;                         // banner only
    CallbackList<const std::string&, const AdInfo&> collapsed;                        // banner only
    CallbackList<const std::string&, const AdReward&, const AdInfo&> receivedReward;  // rewarded only
};

struct AdMediationNotifications {
    CallbackList<> sdkInitialized;
    CallbackList<> consentDialogDismissed;
    AdFormatNotifications banner;
    AdFormatNotifications interstitial;
    AdFormatNotifications rewarded;

    AdFormatNotifications& Of(AdFormat format);
};

// The ad-mediation service as the SDK drives it: set up, initialise once, then load and show
// advertisements by ad unit id and hear back through the notifications. Main thread only.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    // The service of this run, or nullptr when the build has none. Set by the host; a stand-in that is
    // destroyed while current stops being current.
    static IAdMediation* Current();
    static void SetCurrent(IAdMediation* service);

    // Shared so a subscriber can tell whether the service is still there (AdMediationSubscriptions).
    virtual std::shared_ptr<AdMediationNotifications> Notifications() = 0;

    // Before InitializeSdk.
    virtual void SetSdkKey(const std::string& sdkKey) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetHasUserConsent(bool hasUserConsent) = 0;  // false: no personalised advertising
    virtual void SetDoNotSell(bool doNotSell) = 0;
    // Raises sdkInitialized once the service is ready; subscribe first.
    virtual void InitializeSdk() = 0;
    virtual bool IsInitialized() const = 0;
    virtual AdConsentDialogState GetConsentDialogState() const = 0;
    virtual std::string CountryCode() const = 0;
    virtual void ShowMediationDebugger() = 0;

    // A banner loads as soon as it is created and shows only once asked to.
    virtual void CreateBanner(const std::string& adUnitId, AdBannerPosition position) = 0;
    virtual void SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;

    // Full-screen formats: a loaded advertisement is ready until it is shown.
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) = 0;
    virtual void ShowInterstitial(const std::string& adUnitId, const std::string& placement,
                                  const std::string& customData) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::string& placement,
                                const std::string& customData) = 0;
};
